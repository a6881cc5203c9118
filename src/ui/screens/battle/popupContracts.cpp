/*
 * Checks that a popup's or tutorial's root carries the view it is named for and that the view's
 * template handles are set, adding one line of text per miss. Check picks the view type from the
 * name, fetches that component and hands it to the matching checkers, which also cover anchors,
 * list lengths and the touch-catching background. The lines go behind whatever the caller's list
 * already holds, and nothing is repaired here. A new popup needs both an entry in HasContract and
 * a branch in Check.
 */
#include "ui/screens/battle/popupContracts.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/CareerItem.h"
#include "ui/screens/battle/CareerTeachView.h"
#include "ui/screens/battle/ShuijingSkillView.h"
#include "ui/screens/battle/SwitchCareerItem.h"
#include "ui/screens/battle/SwitchCareerView.h"
#include "ui/screens/battle/SwitchZhujueItem.h"
#include "ui/screens/battle/SwitchZhujueView.h"

namespace popupcontracts {

namespace {

// One table row: a field's name and a test of that handle. The test takes the view as its argument
// instead of holding one, so a static table can serve every view of type V.
template <class V> struct Field {
    const char *name;
    std::function<bool(const V &)> isSet;
};

// The name in a miss is spelled from the member itself and so follows a rename; the name
// registered in popupComponents.cpp is a separate string and has to be changed by hand.
#define QUILLON_POPUP_FIELD(V, f)                                                                                      \
    Field<V> {                                                                                                         \
#f, [](const V &v) { return v.f.Get() != nullptr; }                                                            \
    }

// The prefix brings its own dot: "item1." and btn give "field item1.btn is not set".
template <class V>
void CheckFields(const V &view, const std::vector<Field<V>> &fields, const std::string &prefix,
                 std::vector<std::string> &out) {
    for (const Field<V> &field : fields)
        if (!field.isSet(view))
            out.push_back("field " + prefix + field.name + " is not set");
}

// A popup body is placed from the lower-left corner of a canvas-wide parent.
void CheckBody(const engine::RectTransform *body, const std::string &field, std::vector<std::string> &out) {
    // An unset handle already has its line from the field checks, so a second one is not added
    // here.
    if (!body)
        return;
    // SwitchZhujueView places its container with an uncentred CanvasPoint, which counts from this
    // corner; with anchors at the centre the same numbers would land half a parent further up and
    // to the right.
    if (body->anchorMin != engine::Vector2{0.0f, 0.0f} || body->anchorMax != engine::Vector2{0.0f, 0.0f})
        out.push_back("field " + field + " is not anchored bottom-left");
}

void CheckItem(const CareerItem *item, const std::string &where, std::vector<std::string> &out) {
    if (!item)
        return;
    static const std::vector<Field<CareerItem>> fields = {
        QUILLON_POPUP_FIELD(CareerItem, btn),          QUILLON_POPUP_FIELD(CareerItem, icon),
        QUILLON_POPUP_FIELD(CareerItem, iconCantCall), QUILLON_POPUP_FIELD(CareerItem, cantUseImage),
        QUILLON_POPUP_FIELD(CareerItem, turntoImage),  QUILLON_POPUP_FIELD(CareerItem, isCurrentImage),
        QUILLON_POPUP_FIELD(CareerItem, jingshiText),  QUILLON_POPUP_FIELD(CareerItem, cantUseJingshiText)};
    CheckFields(*item, fields, where + ".", out);
}

void CheckCrystal(const ShuijingSkillView &view, std::vector<std::string> &out) {
    static const std::vector<Field<ShuijingSkillView>> fields = {
        QUILLON_POPUP_FIELD(ShuijingSkillView, talentBtn1), QUILLON_POPUP_FIELD(ShuijingSkillView, talentBtn2),
        QUILLON_POPUP_FIELD(ShuijingSkillView, cost1),      QUILLON_POPUP_FIELD(ShuijingSkillView, cost2),
        QUILLON_POPUP_FIELD(ShuijingSkillView, lock1),      QUILLON_POPUP_FIELD(ShuijingSkillView, lock2),
        QUILLON_POPUP_FIELD(ShuijingSkillView, container)};
    CheckFields(view, fields, "", out);
    for (const auto &[name, list] : {std::pair{"talent1ImageList", &view.talent1ImageList},
                                     std::pair{"talent2ImageList", &view.talent2ImageList}}) {
        // Length and entries are tested apart: a list of two whose second entry is unset gives a
        // line for the count and another for [1].
        if (list->size() != ShuijingSkillView::kLevels)
            out.push_back(std::string("field ") + name + " has " + std::to_string(list->size()) + " marks, not 3");
        for (size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i].Get())
                out.push_back(std::string("field ") + name + "[" + std::to_string(i) + "] is not set");
    }
    CheckBody(view.container.Get(), "container", out);
}

// V is either of the two career popups; their items are left to Check, because the two differ in
// item type and in number.
template <class V> void CheckPopup(const V &view, std::vector<std::string> &out) {
    if (!view.container.Get())
        out.push_back("field container is not set");
    CheckBody(view.container.Get(), "container", out);
}

void CheckTeach(const CareerTeachView &view, std::vector<std::string> &out) {
    static const std::vector<Field<CareerTeachView>> fields = {
        QUILLON_POPUP_FIELD(CareerTeachView, callSwitchBtn),
        QUILLON_POPUP_FIELD(CareerTeachView, callSwitchTransform),
        QUILLON_POPUP_FIELD(CareerTeachView, callMasterBtn),
        QUILLON_POPUP_FIELD(CareerTeachView, masterCost),
        QUILLON_POPUP_FIELD(CareerTeachView, longqishiCost),
        QUILLON_POPUP_FIELD(CareerTeachView, tip),
        QUILLON_POPUP_FIELD(CareerTeachView, bg)};
    CheckFields(view, fields, "", out);
    if (const HButton *highlight = view.callSwitchBtn.Get())
        CheckBody(engine::RectTransform::Of(highlight->transform()), "callSwitchBtn", out);
    if (const engine::Transform *mock = view.callSwitchTransform.Get())
        CheckBody(engine::RectTransform::Of(mock), "callSwitchTransform", out);
    // The background takes every touch meant for the bars below.
    if (const engine::Image *bg = view.bg.Get(); bg && !bg->raycastTarget)
        out.push_back("field bg is no raycast target");
}

#undef QUILLON_POPUP_FIELD

// Names come from the lesson table, so a lesson added there is covered by HasContract and by the
// last branch of Check without a change here.
bool IsTeach(std::string_view viewName) {
    for (const CareerTeachView::Lesson &lesson : CareerTeachView::kLessons)
        if (viewName == lesson.viewName)
            return true;
    return false;
}

} // namespace

bool HasContract(std::string_view viewName) {
    return viewName == ShuijingSkillView::kViewName || viewName == SwitchCareerView::kViewName ||
           viewName == SwitchZhujueView::kViewName || IsTeach(viewName);
}

// The result says whether the view has a contract, not whether it passed: true comes back with
// misses too, and a pass shows only in out not having grown.
bool Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!HasContract(viewName))
        return false;
    const std::string missing = "the root has no " + std::string(viewName);
    if (viewName == ShuijingSkillView::kViewName) {
        if (const auto *view = root->GetComponent<ShuijingSkillView>())
            CheckCrystal(*view, out);
        else
            out.push_back(missing);
    } else if (viewName == SwitchCareerView::kViewName) {
        if (const auto *view = root->GetComponent<SwitchCareerView>()) {
            CheckPopup(*view, out);
            int n = 0;
            // The handles resolve to one pointer type, so a single loop can number them from 1;
            // the number names both the item and the prefix of its fields.
            for (const auto *item : {view->item1.Get(), view->item2.Get()}) {
                const std::string where = "item" + std::to_string(++n);
                if (!item)
                    out.push_back("field " + where + " is not set");
                CheckItem(item, where, out);
            }
        } else {
            out.push_back(missing);
        }
    } else if (viewName == SwitchZhujueView::kViewName) {
        if (const auto *view = root->GetComponent<SwitchZhujueView>()) {
            CheckPopup(*view, out);
            int n = 0;
            for (const auto *item : {view->item1.Get(), view->item2.Get(), view->item3.Get()}) {
                const std::string where = "item" + std::to_string(++n);
                if (!item)
                    out.push_back("field " + where + " is not set");
                CheckItem(item, where, out);
            }
        } else {
            out.push_back(missing);
        }
    } else if (const auto *view = root->GetComponent<CareerTeachView>()) {
        // Only tutorial names get this far, since HasContract lets nothing else in and the three
        // popups are handled above.
        CheckTeach(*view, out);
    } else {
        out.push_back(missing);
    }
    return true;
}

} // namespace popupcontracts
