#include "ui/screens/battle/popupContracts.h"

#include <initializer_list>
#include <string>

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
#include "ui/screens/contractChecks.h"

namespace popupcontracts {

namespace {

using contractchecks::Require;

// A popup body is placed from the lower-left corner of a canvas-wide parent.
void CheckBody(const engine::RectTransform *body, const std::string &field, std::vector<std::string> &out) {
    if (!body)
        return;
    if (body->anchorMin != engine::Vector2{0.0f, 0.0f} || body->anchorMax != engine::Vector2{0.0f, 0.0f})
        out.push_back("field " + field + " is not anchored bottom-left");
}

void CheckItem(const CareerItem *item, const std::string &where, std::vector<std::string> &out) {
    if (!item)
        return;
    Require({QUILLON_FIELD(*item, btn), QUILLON_FIELD(*item, icon), QUILLON_FIELD(*item, iconCantCall),
             QUILLON_FIELD(*item, cantUseImage), QUILLON_FIELD(*item, turntoImage),
             QUILLON_FIELD(*item, isCurrentImage), QUILLON_FIELD(*item, jingshiText),
             QUILLON_FIELD(*item, cantUseJingshiText)},
            out, where + ".");
}

void CheckCrystal(const ShuijingSkillView &view, std::vector<std::string> &out) {
    Require({QUILLON_FIELD(view, talentBtn1), QUILLON_FIELD(view, talentBtn2), QUILLON_FIELD(view, cost1),
             QUILLON_FIELD(view, cost2), QUILLON_FIELD(view, lock1), QUILLON_FIELD(view, lock2),
             QUILLON_FIELD(view, container)},
            out);
    contractchecks::RequireList(view.talent1ImageList, "talent1ImageList", ShuijingSkillView::kLevels, out);
    contractchecks::RequireList(view.talent2ImageList, "talent2ImageList", ShuijingSkillView::kLevels, out);
    CheckBody(view.container.Get(), "container", out);
}

template <class V> void CheckPopup(const V &view, std::vector<std::string> &out) {
    Require({QUILLON_FIELD(view, container)}, out);
    CheckBody(view.container.Get(), "container", out);
}

void CheckTeach(const CareerTeachView &view, std::vector<std::string> &out) {
    Require({QUILLON_FIELD(view, callSwitchBtn), QUILLON_FIELD(view, callSwitchTransform),
             QUILLON_FIELD(view, callMasterBtn), QUILLON_FIELD(view, masterCost), QUILLON_FIELD(view, longqishiCost),
             QUILLON_FIELD(view, tip), QUILLON_FIELD(view, bg)},
            out);
    if (const HButton *highlight = view.callSwitchBtn.Get())
        CheckBody(engine::RectTransform::Of(highlight->transform()), "callSwitchBtn", out);
    if (const engine::Transform *mock = view.callSwitchTransform.Get())
        CheckBody(engine::RectTransform::Of(mock), "callSwitchTransform", out);
    // The background takes every touch meant for the bars below.
    if (const engine::Image *bg = view.bg.Get(); bg && !bg->raycastTarget)
        out.push_back("field bg is no raycast target");
}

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

bool Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!HasContract(viewName))
        return false;
    // Each item slot of a career popup, by its field name.
    auto items = [](std::initializer_list<const CareerItem *> list, std::vector<std::string> &lines) {
        int n = 0;
        for (const CareerItem *item : list) {
            const std::string where = "item" + std::to_string(++n);
            if (!item)
                lines.push_back("field " + where + " is not set");
            CheckItem(item, where, lines);
        }
    };
    if (viewName == ShuijingSkillView::kViewName) {
        contractchecks::CheckView<ShuijingSkillView>(root, CheckCrystal, out);
    } else if (viewName == SwitchCareerView::kViewName) {
        contractchecks::CheckView<SwitchCareerView>(
            root,
            [&](const SwitchCareerView &view, std::vector<std::string> &lines) {
                CheckPopup(view, lines);
                items({view.item1.Get(), view.item2.Get()}, lines);
            },
            out);
    } else if (viewName == SwitchZhujueView::kViewName) {
        contractchecks::CheckView<SwitchZhujueView>(
            root,
            [&](const SwitchZhujueView &view, std::vector<std::string> &lines) {
                CheckPopup(view, lines);
                items({view.item1.Get(), view.item2.Get(), view.item3.Get()}, lines);
            },
            out);
    } else if (const auto *view = root->GetComponent<CareerTeachView>()) {
        CheckTeach(*view, out);
    } else {
        out.push_back("the root has no " + std::string(viewName));
    }
    return true;
}

} // namespace popupcontracts
