/*
 * Tests the templates of the shop, settings and language views, and for the shop also compares its
 * cards with the article table. Check chooses a routine by view name and passes it to
 * contractchecks::CheckView; the routine appends its messages to the caller's list. Missing
 * references are reported by the Require calls, so the small helpers skip null pointers and look
 * only at the structure around a reference that is set. The shop check depends on
 * ShopArticleConfig::dataMap being loaded beforehand, since an empty table would make each card
 * look unknown.
 */
#include "ui/screens/meta/shopContracts.h"

#include <set>

#include "data/ShopArticleConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/contractChecks.h"
#include "ui/screens/meta/LanguageView.h"
#include "ui/screens/meta/SettingView.h"
#include "ui/screens/meta/ShopArticleItem.h"
#include "ui/screens/meta/ShopView.h"

namespace shopcontracts {

namespace {

// The overlay's collect button is the button on its own object.
void NeedCollectButton(const engine::GameObject *panel, std::vector<std::string> &out) {
    // A null panel is passed over because the callers already list baoxiang among their required
    // fields; one gap then gives one message.
    if (panel && !panel->GetComponent<HButton>())
        out.push_back("field baoxiang has no HButton (the collect button)");
}

// A mark the code finds as the button's first child.
void NeedFirstChild(const HButton *button, const std::string &field, bool withImage, std::vector<std::string> &out) {
    if (!button)
        return;
    // The child count has to be tested first, since GetChild(0) is reached only when a first child
    // exists. With withImage false, any first child satisfies the check.
    if (button->transform()->childCount() == 0)
        out.push_back("field " + field + " has no first child (its mark)");
    else if (withImage && !button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
        out.push_back("field " + field + ": its first child has no Image (its mark)");
}

void CheckCard(const ShopArticleItem &card, std::vector<std::string> &out) {
    // The prefix tells the cards apart in the report: for an object named Gem1, a bad id 7 reads
    // "card Gem1.shopItemId 7 has no row in config/shop_article".
    const std::string where = "card " + card.gameObject()->name() + ".";
    contractchecks::Require({QUILLON_FIELD(card, nameText), QUILLON_FIELD(card, nameZuanshiImage),
                             QUILLON_FIELD(card, nameZuanshiText), QUILLON_FIELD(card, nameJinbiImage),
                             QUILLON_FIELD(card, nameJinbiText), QUILLON_FIELD(card, getNumberText),
                             QUILLON_FIELD(card, zuanshiImage), QUILLON_FIELD(card, zuanshiPayText),
                             QUILLON_FIELD(card, payText), QUILLON_FIELD(card, icon),
                             QUILLON_FIELD(card, xunzhangBaoxiangImage), QUILLON_FIELD(card, tianfushiBaoxiangImage)},
                            out, where);
    // This covers one direction, from card to table row; CheckShop covers the other, from row to
    // card.
    if (!ShopArticleConfig::dataMap.Find(card.shopItemId))
        out.push_back(where + "shopItemId " + std::to_string(card.shopItemId) + " has no row in config/shop_article");
}

void CheckShop(const ShopView &view, std::vector<std::string> &out) {
    contractchecks::Require(
        {QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, zuanshiText), QUILLON_FIELD(view, jinbiText),
         QUILLON_FIELD(view, starText), QUILLON_FIELD(view, baoxiang), QUILLON_FIELD(view, realBaoxiang),
         QUILLON_FIELD(view, realXunzhangBaoxiang), QUILLON_FIELD(view, line), QUILLON_FIELD(view, jinbi_Jiangli_Text),
         QUILLON_FIELD(view, zuanshi_Jiangli_Text), QUILLON_FIELD(view, scroll)},
        out);
    // The expected number comes from ShopView itself, so the check follows when kIcons changes.
    contractchecks::RequireList(view.iconList, "iconList", ShopView::kIcons, out);
    contractchecks::RequireList(view.jinbiList, "jinbiList", 1, out);
    contractchecks::RequireList(view.zuanshiList, "zuanshiList", 1, out);
    NeedCollectButton(view.baoxiang.Get(), out);
    // A reopened shop must not show an earlier purchase's overlay.
    bool hidden = false;
    // The null test on obj keeps an empty entry from matching a baoxiang that is null as well.
    for (const auto &obj : view.hidens)
        hidden = hidden || (obj.Get() && obj.Get() == view.baoxiang.Get());
    // If baoxiang itself is not set, Require has reported it above, and a second message about
    // hidens would add nothing.
    if (view.baoxiang.Get() && !hidden)
        out.push_back("field hidens does not hold baoxiang");
    // Collects the ids that have a card for the comparison below. Being a set, it counts cards
    // with the same id once.
    std::set<int> slots;
    for (const ShopArticleItem *card : view.gameObject()->GetComponentsInChildren<ShopArticleItem>(true)) {
        CheckCard(*card, out);
        slots.insert(card->shopItemId);
    }
    // Needs the finished set, so it runs after the card loop. With rows 1, 2 and 3 and cards for 1
    // and 3, it reports "article 2 of config/shop_article has no card".
    for (const auto &[slot, row] : ShopArticleConfig::dataMap)
        if (!slots.count(slot))
            out.push_back("article " + std::to_string(slot) + " of config/shop_article has no card");
}

void CheckSettings(const SettingView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, languageBtn), QUILLON_FIELD(view, yunBtn),
                             QUILLON_FIELD(view, chengjiuBtn), QUILLON_FIELD(view, lianshuBtn),
                             QUILLON_FIELD(view, tuiteBtn), QUILLON_FIELD(view, sendEmailBtn),
                             QUILLON_FIELD(view, renyuanBtn), QUILLON_FIELD(view, myEmailBtn),
                             QUILLON_FIELD(view, musicBtn), QUILLON_FIELD(view, soundBtn)},
                            out);
    contractchecks::Require({QUILLON_FIELD(view, music_open), QUILLON_FIELD(view, music_close),
                             QUILLON_FIELD(view, sound_open), QUILLON_FIELD(view, sound_close),
                             QUILLON_FIELD(view, zuanshiText), QUILLON_FIELD(view, baoxiang),
                             QUILLON_FIELD(view, zuanshi_Jiangli_Text)},
                            out);
    contractchecks::RequireList(view.zuanshiList, "zuanshiList", 1, out);
    NeedCollectButton(view.baoxiang.Get(), out);
    // These four buttons need a first child as their mark, but it may be of any kind, unlike the
    // language buttons, whose mark must have an Image.
    NeedFirstChild(view.yunBtn.Get(), "yunBtn", false, out);
    NeedFirstChild(view.chengjiuBtn.Get(), "chengjiuBtn", false, out);
    NeedFirstChild(view.musicBtn.Get(), "musicBtn", false, out);
    NeedFirstChild(view.soundBtn.Get(), "soundBtn", false, out);
}

void CheckLanguage(const LanguageView &view, std::vector<std::string> &out) {
    // Choices() pairs each button's field name with a pointer to the LanguageView member, so a
    // language added to that table is checked here without a further line.
    for (const LanguageView::Choice &choice : LanguageView::Choices()) {
        // Builds the name and is-set pair by hand, because the field is known only through the
        // member pointer choice.button.
        contractchecks::Require({{choice.field, (view.*choice.button).Get() != nullptr}}, out);
        NeedFirstChild((view.*choice.button).Get(), choice.field, true, out);
    }
    contractchecks::Require({QUILLON_FIELD(view, obBtn), QUILLON_FIELD(view, okText)}, out);
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == ShopView::kViewName || viewName == SettingView::kViewName || viewName == LanguageView::kViewName;
}

// Gives no result, so a null root and a view name without a contract both leave out unchanged; a
// caller tells them apart with Has. A new view needs an entry in Has and a branch here.
void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!root)
        return;
    if (viewName == ShopView::kViewName)
        contractchecks::CheckView<ShopView>(root, CheckShop, out);
    else if (viewName == SettingView::kViewName)
        contractchecks::CheckView<SettingView>(root, CheckSettings, out);
    else if (viewName == LanguageView::kViewName)
        contractchecks::CheckView<LanguageView>(root, CheckLanguage, out);
}

} // namespace shopcontracts
