/*
 * Checks the templates of the character screen and the new-character showcase, and appends what is
 * missing to the caller's list. Check chooses the checker by view name and runs it through
 * contractchecks::CheckView. Each checker first requires the plain fields and then looks at the
 * objects around them: parents, children, sibling components and active state. Those later checks
 * pass over unset fields, which Require has already been given.
 */
#include "ui/screens/meta/charContracts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/contractChecks.h"
#include "ui/screens/meta/CharShowView.h"
#include "ui/screens/meta/CharView.h"

namespace charcontracts {

namespace {

// The magic and physical attack texts sit in their rows, which the screens show one at a time.
void NeedRow(const engine::Text *text, const std::string &field, std::vector<std::string> &out) {
    if (text && !text->transform()->parent())
        out.push_back("field " + field + " has no parent (its row)");
}

// The walk starts at t itself, so a ScrollRect on that very object counts as well. A null t gives
// false.
bool UnderScroll(const engine::Transform *t) {
    for (; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::ScrollRect>())
            return true;
    return false;
}

void CheckCharView(const CharView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, levelNameText),    QUILLON_FIELD(view, levelText),
                             QUILLON_FIELD(view, nameText),         QUILLON_FIELD(view, xunzhangText),
                             QUILLON_FIELD(view, hpText),           QUILLON_FIELD(view, magicText),
                             QUILLON_FIELD(view, physicText),       QUILLON_FIELD(view, magicDefText),
                             QUILLON_FIELD(view, physicDefText),    QUILLON_FIELD(view, attackSpeedText),
                             QUILLON_FIELD(view, critText),         QUILLON_FIELD(view, needJinbiText),
                             QUILLON_FIELD(view, upgradeText),      QUILLON_FIELD(view, buyText),
                             QUILLON_FIELD(view, skillNameText),    QUILLON_FIELD(view, skillDisText),
                             QUILLON_FIELD(view, skillcdText),      QUILLON_FIELD(view, unlockText),
                             QUILLON_FIELD(view, zidongText),       QUILLON_FIELD(view, tipName),
                             QUILLON_FIELD(view, tipContent),       QUILLON_FIELD(view, cItemBtn),
                             QUILLON_FIELD(view, skill1Btn),        QUILLON_FIELD(view, skill2Btn),
                             QUILLON_FIELD(view, skill3Btn),        QUILLON_FIELD(view, okBtn),
                             QUILLON_FIELD(view, upgradeBtn),       QUILLON_FIELD(view, okTipBtn),
                             QUILLON_FIELD(view, containerBtn),     QUILLON_FIELD(view, toShopViewBtn),
                             QUILLON_FIELD(view, bigImage),         QUILLON_FIELD(view, xunzhangIcon),
                             QUILLON_FIELD(view, skill1LockImage),  QUILLON_FIELD(view, skill2LockImage),
                             QUILLON_FIELD(view, skill3LockImage),  QUILLON_FIELD(view, buyZuanshiIcon),
                             QUILLON_FIELD(view, slider),           QUILLON_FIELD(view, lockImage),
                             QUILLON_FIELD(view, discriptionTrans), QUILLON_FIELD(view, tipTransform)},
                            out);
    contractchecks::RequireList(view.tipJinbiList, "tipJinbiList", 1, out);
    contractchecks::RequireList(view.tipXunzhangList, "tipXunzhangList", 1, out);
    // Hiding an attack row means hiding the parent of its text, so a text without a parent would
    // leave the screen with no row to switch.
    NeedRow(view.magicText.Get(), "magicText", out);
    NeedRow(view.physicText.Get(), "physicText", out);
    // The message names the button's game object, not the field, so the two can differ when the
    // object in the template is called something else.
    for (const auto *button : {&view.skill1Btn, &view.skill2Btn, &view.skill3Btn, &view.upgradeBtn})
        if (const HButton *b = button->Get(); b && !b->gameObject()->GetComponent<engine::Image>())
            out.push_back("field " + b->gameObject()->name() + " has no Image (the icon the screen sets)");
    if (const HButton *shop = view.toShopViewBtn.Get()) {
        const engine::Transform *t = shop->transform();
        // The child count is tested before GetChild(0), so a button without children is reported
        // and not indexed.
        if (t->childCount() == 0 || !t->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            out.push_back("field toShopViewBtn: its first child has no Text (its label)");
    }
    if (const HButton *row = view.cItemBtn.Get()) {
        // The row's parent is the roster itself: it needs the layout group, and it or one of its
        // ancestors needs the ScrollRect.
        const engine::Transform *list = row->transform()->parent();
        if (!list || !list->gameObject()->GetComponent<engine::LayoutGroup>())
            out.push_back("field cItemBtn: its parent has no layout group (the roster)");
        // With no parent, list is null and UnderScroll returns false, so a detached row adds both
        // messages.
        if (!UnderScroll(list))
            out.push_back("field cItemBtn: the roster is not inside a ScrollRect");
    }
}

void CheckCharShow(const CharShowView &view, std::vector<std::string> &out) {
    contractchecks::Require(
        {QUILLON_FIELD(view, teachTitle), QUILLON_FIELD(view, teachContent), QUILLON_FIELD(view, nameText),
         QUILLON_FIELD(view, contentText), QUILLON_FIELD(view, hpText), QUILLON_FIELD(view, magicText),
         QUILLON_FIELD(view, physicText), QUILLON_FIELD(view, magicDefText), QUILLON_FIELD(view, physicDefText),
         QUILLON_FIELD(view, attackSpeedText), QUILLON_FIELD(view, critText), QUILLON_FIELD(view, okBtn)},
        out);
    NeedRow(view.magicText.Get(), "magicText", out);
    NeedRow(view.physicText.Get(), "physicText", out);
    // Pictures() pairs a character type with a pointer to a member of the view, and view.*field
    // reads the handle through it. A picture added to that table is checked here with no further
    // change.
    for (const auto &[type, field] : CharShowView::Pictures()) {
        const engine::GameObject *picture = (view.*field).Get();
        // Messages go by the character type because an unset picture has no object name to show;
        // the object's name is added only when there is one.
        const std::string name = "picture of character " + std::to_string(type);
        // A picture must be set and also inactive in the template. One left active would be
        // visible before the screen has chosen which to show.
        if (!picture)
            out.push_back(name + " is not set");
        else if (picture->activeSelf())
            out.push_back(name + " (" + picture->name() + ") is not hidden");
    }
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == CharView::kViewName || viewName == CharShowView::kViewName;
}

// A null root or an unknown view name adds nothing, which looks the same as a view without misses.
// Callers that need to tell these apart have to ask Has and test the root themselves.
void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!root)
        return;
    if (viewName == CharView::kViewName)
        contractchecks::CheckView<CharView>(root, CheckCharView, out);
    else if (viewName == CharShowView::kViewName)
        contractchecks::CheckView<CharShowView>(root, CheckCharShow, out);
}

} // namespace charcontracts
