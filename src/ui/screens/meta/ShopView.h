#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CurrencyOverlay.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine
class HButton;

// The shop ("ShopView"): the player's diamonds, gold and stars, the article cards (each one a
// ShopArticleItem filling itself from the table) and the chest overlay a purchase plays. The
// back button returns to the screen the shop was opened from.
class ShopView : public BaseView {
public:
    static constexpr const char *kViewName = "ShopView";
    static constexpr const char *kCloseSound = "audio/ui/closeview";
    // Where the shop was opened from.
    static constexpr int kFromHome = 0;
    static constexpr int kFromCharacters = 1;
    static constexpr int kFromTalents = 2;
    static constexpr int kIcons = 5;

    // Set on the template.
    engine::Handle<HButton> okBtn;
    engine::Handle<engine::Text> zuanshiText, jinbiText, starText;
    engine::Handle<engine::GameObject> baoxiang;
    engine::Handle<engine::GameObject> realBaoxiang, realXunzhangBaoxiang, line;
    std::vector<engine::Handle<engine::Image>> iconList;
    std::vector<engine::Handle<engine::Image>> jinbiList, zuanshiList;
    engine::Handle<engine::Text> jinbi_Jiangli_Text, zuanshi_Jiangli_Text;
    engine::Handle<engine::Transform> scroll;
    std::vector<engine::Handle<engine::GameObject>> hidens;

    void ViewBind() override;

    void InitValue(int sourceView);
    void ResetShopValue();
    void Close();
    void OpenTianfuBaoxiang(const std::vector<int> &levels, const std::vector<int> &types);
    void OpenXunzhangBaoxiang(const std::vector<std::string> &xunzhangList);
    void OpenJinbiBaoxiang(int jinbi);
    void OpenZuanshiBaoxiang(int zuanshi);

    int sourceView() const { return _sourceView; }
    const CurrencyOverlay &overlay() const { return _overlay; }

private:
    void Back();
    void BindOverlay();
    void StartChest(bool medals, const std::vector<std::string> &sprites);
    void StartCurrency(bool gold, int amount);

    int _sourceView = kFromHome;
    // The one overlay every purchase drives: a new purchase's reveal replaces the running one.
    CurrencyOverlay _overlay;
};
