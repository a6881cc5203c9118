#include "ui/screens/meta/charContracts.h"

#include <utility>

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

template <class H> void Need(const H &handle, const std::string &field, std::vector<std::string> &out) {
    if (!handle.Get())
        out.push_back("field " + field + " is not set");
}

// The magic and physical attack texts sit in their rows, which the screens show one at a time.
void NeedRow(const engine::Text *text, const std::string &field, std::vector<std::string> &out) {
    if (text && !text->transform()->parent())
        out.push_back("field " + field + " has no parent (its row)");
}

bool UnderScroll(const engine::Transform *t) {
    for (; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::ScrollRect>())
            return true;
    return false;
}

void CheckCharView(const CharView &view, std::vector<std::string> &out) {
    const std::pair<const engine::Handle<engine::Text> *, const char *> texts[] = {
        {&view.levelNameText, "levelNameText"},
        {&view.levelText, "levelText"},
        {&view.nameText, "nameText"},
        {&view.xunzhangText, "xunzhangText"},
        {&view.hpText, "hpText"},
        {&view.magicText, "magicText"},
        {&view.physicText, "physicText"},
        {&view.magicDefText, "magicDefText"},
        {&view.physicDefText, "physicDefText"},
        {&view.attackSpeedText, "attackSpeedText"},
        {&view.critText, "critText"},
        {&view.needJinbiText, "needJinbiText"},
        {&view.upgradeText, "upgradeText"},
        {&view.buyText, "buyText"},
        {&view.skillNameText, "skillNameText"},
        {&view.skillDisText, "skillDisText"},
        {&view.skillcdText, "skillcdText"},
        {&view.unlockText, "unlockText"},
        {&view.zidongText, "zidongText"},
        {&view.tipName, "tipName"},
        {&view.tipContent, "tipContent"},
    };
    for (const auto &[text, name] : texts)
        Need(*text, name, out);
    const std::pair<const engine::Handle<HButton> *, const char *> buttons[] = {
        {&view.cItemBtn, "cItemBtn"},
        {&view.skill1Btn, "skill1Btn"},
        {&view.skill2Btn, "skill2Btn"},
        {&view.skill3Btn, "skill3Btn"},
        {&view.okBtn, "okBtn"},
        {&view.upgradeBtn, "upgradeBtn"},
        {&view.okTipBtn, "okTipBtn"},
        {&view.containerBtn, "containerBtn"},
        {&view.toShopViewBtn, "toShopViewBtn"},
    };
    for (const auto &[button, name] : buttons)
        Need(*button, name, out);
    const std::pair<const engine::Handle<engine::Image> *, const char *> images[] = {
        {&view.bigImage, "bigImage"},
        {&view.xunzhangIcon, "xunzhangIcon"},
        {&view.skill1LockImage, "skill1LockImage"},
        {&view.skill2LockImage, "skill2LockImage"},
        {&view.skill3LockImage, "skill3LockImage"},
        {&view.buyZuanshiIcon, "buyZuanshiIcon"},
    };
    for (const auto &[image, name] : images)
        Need(*image, name, out);
    Need(view.slider, "slider", out);
    Need(view.lockImage, "lockImage", out);
    Need(view.discriptionTrans, "discriptionTrans", out);
    Need(view.tipTransform, "tipTransform", out);
    contractchecks::RequireList(view.tipJinbiList, "tipJinbiList", 1, out);
    contractchecks::RequireList(view.tipXunzhangList, "tipXunzhangList", 1, out);
    NeedRow(view.magicText.Get(), "magicText", out);
    NeedRow(view.physicText.Get(), "physicText", out);
    for (const auto *button : {&view.skill1Btn, &view.skill2Btn, &view.skill3Btn, &view.upgradeBtn})
        if (const HButton *b = button->Get(); b && !b->gameObject()->GetComponent<engine::Image>())
            out.push_back("field " + b->gameObject()->name() + " has no Image (the icon the screen sets)");
    if (const HButton *shop = view.toShopViewBtn.Get()) {
        const engine::Transform *t = shop->transform();
        if (t->childCount() == 0 || !t->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            out.push_back("field toShopViewBtn: its first child has no Text (its label)");
    }
    if (const HButton *row = view.cItemBtn.Get()) {
        const engine::Transform *list = row->transform()->parent();
        if (!list || !list->gameObject()->GetComponent<engine::LayoutGroup>())
            out.push_back("field cItemBtn: its parent has no layout group (the roster)");
        if (!UnderScroll(list))
            out.push_back("field cItemBtn: the roster is not inside a ScrollRect");
    }
}

void CheckCharShow(const CharShowView &view, std::vector<std::string> &out) {
    const std::pair<const engine::Handle<engine::Text> *, const char *> texts[] = {
        {&view.teachTitle, "teachTitle"},
        {&view.teachContent, "teachContent"},
        {&view.nameText, "nameText"},
        {&view.contentText, "contentText"},
        {&view.hpText, "hpText"},
        {&view.magicText, "magicText"},
        {&view.physicText, "physicText"},
        {&view.magicDefText, "magicDefText"},
        {&view.physicDefText, "physicDefText"},
        {&view.attackSpeedText, "attackSpeedText"},
        {&view.critText, "critText"},
    };
    for (const auto &[text, name] : texts)
        Need(*text, name, out);
    Need(view.okBtn, "okBtn", out);
    NeedRow(view.magicText.Get(), "magicText", out);
    NeedRow(view.physicText.Get(), "physicText", out);
    for (const auto &[type, field] : CharShowView::Pictures()) {
        const engine::GameObject *picture = (view.*field).Get();
        const std::string name = "picture of character " + std::to_string(type);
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

void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!root)
        return;
    if (viewName == CharView::kViewName)
        contractchecks::CheckView<CharView>(root, CheckCharView, out);
    else if (viewName == CharShowView::kViewName)
        contractchecks::CheckView<CharShowView>(root, CheckCharShow, out);
}

} // namespace charcontracts
