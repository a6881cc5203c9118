#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CurrencyOverlay.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class HButton;

// The settings ("SettingView"): music and sound switches, the way to the language screen, two
// outside links that pay diamonds on their first use, two more links, and the credits panel.
class SettingView : public BaseView {
public:
    static constexpr const char *kViewName = "SettingView";
    static constexpr const char *kClick = "audio/ui/char_skill_btn_click";
    static constexpr const char *kCloseSound = "audio/ui/closeview";
    // Kept: each of the two rewarded links pays 50 diamonds once.
    static constexpr int kLinkReward = 50;

    // Set on the template.
    engine::Handle<HButton> okBtn, languageBtn, yunBtn, chengjiuBtn, lianshuBtn, tuiteBtn;
    engine::Handle<HButton> sendEmailBtn, renyuanBtn, myEmailBtn, musicBtn, soundBtn;
    engine::Handle<engine::Image> music_open, music_close, sound_open, sound_close;
    engine::Handle<engine::Text> zuanshiText;
    engine::Handle<engine::GameObject> baoxiang;
    engine::Handle<engine::Text> zuanshi_Jiangli_Text;
    std::vector<engine::Handle<engine::Image>> zuanshiList;

    void ViewBind() override;

    void InitValue();
    void ResetZuanshiValue();
    void OkBtnClick(HButton *button);
    // Shows the reward overlay; the diamonds were credited before.
    void OpenZuanshiBaoxiang(int amount);

    const CurrencyOverlay &overlay() const { return _overlay; }
    // The address stored under the key, else its default.
    static std::string Address(std::string_view key);

private:
    void ShowMuteStates();
    void OpenLink(std::string_view addressKey);
    void OpenRewardedLink(HButton *button, std::string_view addressKey, std::string_view rewardKey);
    void BindOverlay();

    CurrencyOverlay _overlay;
};
