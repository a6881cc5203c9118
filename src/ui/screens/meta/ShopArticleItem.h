#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HButton;
class ShopArticleConfig;

// One article card of the shop. Each time its object is enabled it fills itself from the shop
// article row of its slot (shopItemId) and makes its buy button buy that row.
class ShopArticleItem : public engine::Component {
public:
    static constexpr const char *kBuySound = "audio/ui/shop_buy_btn_click";
    static constexpr int kDiamondsShortTextId = 1010;
    static constexpr int kCharactersAtTopTextId = 1019;
    static constexpr int kTalentsAtTopTextId = 1020;
    static constexpr int kStarsShortTextId = 1022;

    // Set on the template.
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> nameZuanshiImage;
    engine::Handle<engine::Text> nameZuanshiText;
    engine::Handle<engine::Image> nameJinbiImage;
    engine::Handle<engine::Text> nameJinbiText;
    engine::Handle<engine::Text> getNumberText;
    engine::Handle<engine::Image> zuanshiImage;
    engine::Handle<engine::Text> zuanshiPayText;
    engine::Handle<engine::Text> payText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> xunzhangBaoxiangImage;
    engine::Handle<engine::Image> tianfushiBaoxiangImage;
    // May be absent.
    engine::Handle<HButton> btn;
    int shopItemId = 0;

    void OnEnable() override;
    void OnInit(const ShopArticleConfig &config);

    // The diamonds a kind-5 row gives: the amount and its bonus.
    static int DiamondsOf(const ShopArticleConfig &config);
    // The buy handler of a row; true when something was bought.
    static bool Buy(const ShopArticleConfig &config);
};
