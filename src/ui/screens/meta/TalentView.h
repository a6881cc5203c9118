#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/SelectionScaler.h"
#include "ui/screens/kit/TipPanel.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine
class HButton;
class TalentItem;

// The talent screen ("TalentView"): one button per talent, the selected one enlarged with its
// name, description, price against the diamonds held and stones held against those needed. The
// upgrade asks the talent's node, which checks and pays; a shortage opens the tip panel, whose
// second button leads to the shop and back here.
class TalentView : public BaseView {
public:
    static constexpr const char *kViewName = "TalentView";
    static constexpr const char *kClickSound = "audio/ui/char_skill_btn_click";
    static constexpr const char *kUpgradeSound = "audio/ui/talent_upgrade_btn_click";
    static constexpr const char *kCloseSound = "audio/ui/closeview";
    static constexpr int kMaxLevelTextId = 12;
    static constexpr int kLearnTextId = 20001;
    static constexpr int kUpgradeTextId = 20002;
    static constexpr int kNoneChosenTextId = 20003;
    static constexpr int kDiamondsTitleId = 1010, kStonesTitleId = 1011;
    static constexpr int kDiamondsContentId = 1013, kStonesContentId = 1014;
    static constexpr int kStonesShopLabelId = 1017, kDiamondsShopLabelId = 1018;
    static constexpr int kAllAtTopTextId = 1020;
    // The stones a level-0 talent shows against, though learning it needs none.
    static constexpr int kLevelZeroStones = 3;
    // What the shop is told about where it was opened from.
    static constexpr int kShopSource = 2;

    // Set on the template.
    engine::Handle<HButton> okBtn;
    std::vector<engine::Handle<TalentItem>> talentList;
    engine::Handle<engine::Text> nameText, discriptionText, zuanshiText, tianfushiText, upgradeText;
    engine::Handle<engine::Image> tianfuImage;
    engine::Handle<engine::Slider> slider;
    engine::Handle<HButton> upgradeBtn;
    engine::Handle<engine::Transform> tipTransform;
    engine::Handle<engine::Text> tipName, tipContent;
    engine::Handle<HButton> tipOKBtn, toShopBtn;
    std::vector<engine::Handle<engine::Image>> tipZuanshiImageList, tipTianfushiImageList;

    // Set at run time.
    engine::Handle<TalentItem> currentItem;
    engine::Handle<engine::Image> _upgradeImage;

    void ViewBind() override;

    void InitValue();
    void SetCurrentItem(TalentItem *item, bool playAudio);
    void RefreshZuanshi();
    // Kept: empty, as designed.
    void RefreshMoneng() {}
    // The upgrade button's press.
    void UpgradePress();

private:
    void Back();
    void ShowTip(int code, const TalentItem &item);
    void BindTipButtons();
    TipPanel Tip() const;

    SelectionScaler _selection;
};
