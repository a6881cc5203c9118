#include "ui/screens/meta/shopContracts.h"

#include <set>

#include "data/ShopArticleConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/LanguageView.h"
#include "ui/screens/meta/SettingView.h"
#include "ui/screens/meta/ShopArticleItem.h"
#include "ui/screens/meta/ShopView.h"

namespace shopcontracts {

namespace {

template <class H> void Need(const H &handle, const std::string &field, std::vector<std::string> &out) {
    if (!handle.Get())
        out.push_back("field " + field + " is not set");
}

template <class H>
void NeedList(const std::vector<H> &list, size_t atLeast, const std::string &field, std::vector<std::string> &out) {
    if (list.size() < atLeast)
        out.push_back("field " + field + " has " + std::to_string(list.size()) + " entries, not " +
                      std::to_string(atLeast));
    for (size_t i = 0; i < list.size(); ++i)
        Need(list[i], field + "[" + std::to_string(i) + "]", out);
}

// The overlay's collect button is the button on its own object.
void NeedCollectButton(const engine::GameObject *panel, std::vector<std::string> &out) {
    if (panel && !panel->GetComponent<HButton>())
        out.push_back("field baoxiang has no HButton (the collect button)");
}

// A mark the code finds as the button's first child.
void NeedFirstChild(const HButton *button, const std::string &field, bool withImage, std::vector<std::string> &out) {
    if (!button)
        return;
    if (button->transform()->childCount() == 0)
        out.push_back("field " + field + " has no first child (its mark)");
    else if (withImage && !button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
        out.push_back("field " + field + ": its first child has no Image (its mark)");
}

void CheckCard(const ShopArticleItem &card, std::vector<std::string> &out) {
    const std::string where = "card " + card.gameObject()->name() + ".";
    Need(card.nameText, where + "nameText", out);
    Need(card.nameZuanshiImage, where + "nameZuanshiImage", out);
    Need(card.nameZuanshiText, where + "nameZuanshiText", out);
    Need(card.nameJinbiImage, where + "nameJinbiImage", out);
    Need(card.nameJinbiText, where + "nameJinbiText", out);
    Need(card.getNumberText, where + "getNumberText", out);
    Need(card.zuanshiImage, where + "zuanshiImage", out);
    Need(card.zuanshiPayText, where + "zuanshiPayText", out);
    Need(card.payText, where + "payText", out);
    Need(card.icon, where + "icon", out);
    Need(card.xunzhangBaoxiangImage, where + "xunzhangBaoxiangImage", out);
    Need(card.tianfushiBaoxiangImage, where + "tianfushiBaoxiangImage", out);
    if (!ShopArticleConfig::dataMap.Find(card.shopItemId))
        out.push_back(where + "shopItemId " + std::to_string(card.shopItemId) + " has no row in config/shop_article");
}

void CheckShop(const ShopView &view, std::vector<std::string> &out) {
    Need(view.okBtn, "okBtn", out);
    Need(view.zuanshiText, "zuanshiText", out);
    Need(view.jinbiText, "jinbiText", out);
    Need(view.starText, "starText", out);
    Need(view.baoxiang, "baoxiang", out);
    Need(view.realBaoxiang, "realBaoxiang", out);
    Need(view.realXunzhangBaoxiang, "realXunzhangBaoxiang", out);
    Need(view.line, "line", out);
    Need(view.jinbi_Jiangli_Text, "jinbi_Jiangli_Text", out);
    Need(view.zuanshi_Jiangli_Text, "zuanshi_Jiangli_Text", out);
    Need(view.scroll, "scroll", out);
    NeedList(view.iconList, ShopView::kIcons, "iconList", out);
    NeedList(view.jinbiList, 1, "jinbiList", out);
    NeedList(view.zuanshiList, 1, "zuanshiList", out);
    NeedCollectButton(view.baoxiang.Get(), out);
    // A reopened shop must not show an earlier purchase's overlay.
    bool hidden = false;
    for (const auto &obj : view.hidens)
        hidden = hidden || (obj.Get() && obj.Get() == view.baoxiang.Get());
    if (view.baoxiang.Get() && !hidden)
        out.push_back("field hidens does not hold baoxiang");
    std::set<int> slots;
    for (const ShopArticleItem *card : view.gameObject()->GetComponentsInChildren<ShopArticleItem>(true)) {
        CheckCard(*card, out);
        slots.insert(card->shopItemId);
    }
    for (const auto &[slot, row] : ShopArticleConfig::dataMap)
        if (!slots.count(slot))
            out.push_back("article " + std::to_string(slot) + " of config/shop_article has no card");
}

void CheckSettings(const SettingView &view, std::vector<std::string> &out) {
    const std::pair<const engine::Handle<HButton> *, const char *> buttons[] = {{&view.okBtn, "okBtn"},
                                                                                {&view.languageBtn, "languageBtn"},
                                                                                {&view.yunBtn, "yunBtn"},
                                                                                {&view.chengjiuBtn, "chengjiuBtn"},
                                                                                {&view.lianshuBtn, "lianshuBtn"},
                                                                                {&view.tuiteBtn, "tuiteBtn"},
                                                                                {&view.sendEmailBtn, "sendEmailBtn"},
                                                                                {&view.renyuanBtn, "renyuanBtn"},
                                                                                {&view.myEmailBtn, "myEmailBtn"},
                                                                                {&view.musicBtn, "musicBtn"},
                                                                                {&view.soundBtn, "soundBtn"}};
    for (const auto &[button, name] : buttons)
        Need(*button, name, out);
    Need(view.music_open, "music_open", out);
    Need(view.music_close, "music_close", out);
    Need(view.sound_open, "sound_open", out);
    Need(view.sound_close, "sound_close", out);
    Need(view.zuanshiText, "zuanshiText", out);
    Need(view.baoxiang, "baoxiang", out);
    Need(view.zuanshi_Jiangli_Text, "zuanshi_Jiangli_Text", out);
    NeedList(view.zuanshiList, 1, "zuanshiList", out);
    NeedCollectButton(view.baoxiang.Get(), out);
    NeedFirstChild(view.yunBtn.Get(), "yunBtn", false, out);
    NeedFirstChild(view.chengjiuBtn.Get(), "chengjiuBtn", false, out);
    NeedFirstChild(view.musicBtn.Get(), "musicBtn", false, out);
    NeedFirstChild(view.soundBtn.Get(), "soundBtn", false, out);
}

void CheckLanguage(const LanguageView &view, std::vector<std::string> &out) {
    for (const LanguageView::Choice &choice : LanguageView::Choices()) {
        Need(view.*choice.button, choice.field, out);
        NeedFirstChild((view.*choice.button).Get(), choice.field, true, out);
    }
    Need(view.obBtn, "obBtn", out);
    Need(view.okText, "okText", out);
}

template <class V, class F> void CheckAs(engine::GameObject *root, F check, std::vector<std::string> &out) {
    if (const V *view = root->GetComponent<V>())
        check(*view, out);
    else
        out.push_back(std::string("the root has no ") + V::kViewName);
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == ShopView::kViewName || viewName == SettingView::kViewName || viewName == LanguageView::kViewName;
}

void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!root)
        return;
    if (viewName == ShopView::kViewName)
        CheckAs<ShopView>(root, CheckShop, out);
    else if (viewName == SettingView::kViewName)
        CheckAs<SettingView>(root, CheckSettings, out);
    else if (viewName == LanguageView::kViewName)
        CheckAs<LanguageView>(root, CheckLanguage, out);
}

} // namespace shopcontracts
