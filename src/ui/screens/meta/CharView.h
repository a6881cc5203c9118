#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CloneList.h"
#include "ui/screens/kit/SelectionScaler.h"
#include "ui/screens/kit/TipPanel.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine
class CharacterInfoConfig;
class HButton;

// The character screen ("CharView"): one roster button per character row, the selected
// character's picture, level, stats, medal progress, gold cost and skills, and one action button
// that upgrades it, buys it with diamonds, or stays locked. A shortage opens the tip panel,
// whose second button leads to the shop.
class CharView : public BaseView {
public:
    static constexpr const char *kViewName = "CharView";
    static constexpr const char *kClickSound = "audio/ui/char_skill_btn_click";
    static constexpr const char *kUpgradeSound = "audio/ui/char_upgrade_btn_click";
    static constexpr const char *kCloseSound = "audio/ui/closeview";
    static constexpr const char *kGoldIcon = "Tex/UI/TaskView/jinbi";
    // Kept: the diamond tip names the talent-stone sprite path, where a diamond is drawn.
    static constexpr const char *kDiamondIcon = "Tex/UI/TaskView/tianfushi";
    static constexpr float kWaitSeconds = 1.0f;
    static constexpr float kHomeDelay = 0.1f;
    // The shop's number for this screen, so that its back button returns here.
    static constexpr int kShopSource = 1;

    // Set on the template.
    engine::Handle<HButton> cItemBtn;
    engine::Handle<engine::Image> bigImage;
    engine::Handle<engine::Text> levelNameText, levelText, nameText;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> xunzhangText;
    engine::Handle<engine::Image> xunzhangIcon;
    engine::Handle<engine::Text> hpText, magicText, physicText, magicDefText, physicDefText, attackSpeedText, critText;
    engine::Handle<engine::Text> needJinbiText, hasJinbiText;
    engine::Handle<HButton> skill1Btn, skill2Btn, skill3Btn;
    engine::Handle<engine::Image> skill1LockImage, skill2LockImage, skill3LockImage;
    engine::Handle<HButton> okBtn, upgradeBtn;
    engine::Handle<engine::Text> upgradeText;
    engine::Handle<engine::Image> buyZuanshiIcon;
    engine::Handle<engine::Text> buyText;
    engine::Handle<engine::Transform> lockImage;
    engine::Handle<engine::Transform> discriptionTrans;
    engine::Handle<engine::Text> skillNameText, skillDisText, skillcdText, unlockText, zidongText;
    engine::Handle<HButton> containerBtn;
    engine::Handle<engine::Transform> tipTransform;
    engine::Handle<engine::Text> tipName, tipContent;
    engine::Handle<HButton> okTipBtn;
    std::vector<engine::Handle<engine::Image>> tipJinbiList, tipXunzhangList;
    engine::Handle<HButton> toShopViewBtn;

    // The roster buttons, built on the first opening and kept for the run.
    std::vector<engine::Handle<engine::GameObject>> itemList;

    void ViewBind() override;

    void InitValue();
    void Select(std::shared_ptr<const CharacterInfoConfig> infoConfig);
    void SelectBtn(HButton *btn, bool playAudio);
    void SetSkillInfo(const CharacterInfoConfig &infoConfig, int level);
    void SetUpdateBtn(std::shared_ptr<const CharacterInfoConfig> infoConfig);
    void SetBuyBtn(std::shared_ptr<const CharacterInfoConfig> infoConfig);
    void UpgradeWait();
    void CloseTips();
    void Close();

    const CharacterInfoConfig *currentConfig() const { return _currentConfig.get(); }
    bool waitUpgrade() const { return _waitUpgrade; }
    HButton *selectItem() const;
    bool tipShown() const { return _tip.shown(); }

private:
    enum class Action { Buy, Locked, Upgrade, Broken };
    void BindTip();
    void ShowTip(const TipPanel::Content &content);
    void ShowAction(Action action, const CharacterInfoConfig &infoConfig);
    void Upgrade(std::shared_ptr<const CharacterInfoConfig> infoConfig);
    void Buy(std::shared_ptr<const CharacterInfoConfig> infoConfig);
    void Flash();
    void SizeRoster();
    static engine::Sequence UpgradeWaitCor(engine::Handle<CharView> view);
    static engine::Sequence OKBtnCor(engine::Handle<CharView> view);

    std::shared_ptr<const CharacterInfoConfig> _firstConfig;
    std::shared_ptr<const CharacterInfoConfig> _currentConfig;
    engine::Handle<engine::Image> _skill1Image, _skill2Image, _skill3Image, _upgradeImage;
    SelectionScaler _selection;
    CloneList _roster;
    TipPanel _tip;
    bool _waitUpgrade = false;
    engine::SequenceHandle _waitSequence;
};
