/*
 * Runs the settings screen: language, sound, music, outside links and the way back to the game
 * view. InitValue brings the marks in line with the stored state and wires the buttons through one
 * local helper. Links go through OpenLink, which takes the address from the settings store or a
 * built-in default. Two of them also pay diamonds once, remembered by a key in that store, and
 * show the payment in _overlay.
 */
#include "ui/screens/meta/SettingView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "core/AudioManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "platform/AnalyticsService.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "progress/progressSettings.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/UrlOpener.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

// Lets callers pass the Get() of a field the template left unset: null in, null out.
engine::GameObject *ObjectOf(const engine::Component *c) {
    return c ? c->gameObject() : nullptr;
}

// The first child is a button's mark: the mute sign on the sound and music buttons, the reward
// sign on the two paying links. Null for a missing button or one without children.
engine::GameObject *FirstChild(const engine::Component *c) {
    if (!c || c->transform()->childCount() == 0)
        return nullptr;
    return c->transform()->GetChild(0)->gameObject();
}

// An unknown key yields an empty view, which Address passes on as an empty string and OpenLink
// answers with a warning.
std::string_view DefaultAddress(std::string_view key) {
    if (key == SettingsKeys::moreGamesUrl)
        return SettingsKeys::moreGamesUrlDefault;
    if (key == SettingsKeys::reviewUrl)
        return SettingsKeys::reviewUrlDefault;
    if (key == SettingsKeys::socialPageUrl)
        return SettingsKeys::socialPageUrlDefault;
    if (key == SettingsKeys::socialAccountUrl)
        return SettingsKeys::socialAccountUrlDefault;
    return {};
}

} // namespace

void SettingView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("SettingViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

// HasKey alone decides, so a stored address wins over the default even when it is stored empty.
std::string SettingView::Address(std::string_view key) {
    engine::SettingsStore &settings = progress::Settings();
    return settings.HasKey(key) ? settings.GetString(key) : std::string(DefaultAddress(key));
}

void SettingView::BindOverlay() {
    engine::GameObject *panel = baoxiang.Get();
    _overlay.panel = panel;
    // The collect button is the HButton on the panel object itself, not on a child.
    _overlay.collectBtn = panel ? panel->GetComponent<HButton>() : nullptr;
}

// Derives all six objects from the two mute flags. With the music muted, the button's mark and
// music_close show and music_open is hidden.
void SettingView::ShowMuteStates() {
    screenparts::SetShown(FirstChild(musicBtn.Get()), AudioManager::isMusicMute);
    screenparts::SetShown(ObjectOf(music_open.Get()), !AudioManager::isMusicMute);
    screenparts::SetShown(ObjectOf(music_close.Get()), AudioManager::isMusicMute);
    screenparts::SetShown(FirstChild(soundBtn.Get()), AudioManager::isSoundMute);
    screenparts::SetShown(ObjectOf(sound_open.Get()), !AudioManager::isSoundMute);
    screenparts::SetShown(ObjectOf(sound_close.Get()), AudioManager::isSoundMute);
}

void SettingView::InitValue() {
    AdsManager::GetInstance().ShowInterstitialByPercent(5);
    BindOverlay();
    AnalyticsService::Get().Event("Enter_Setting_View");
    ShowMuteStates();
    engine::SettingsStore &settings = progress::Settings();
    // OpenRewardedLink writes these keys with the payment, so a link already paid loses its mark
    // at every later opening. Only the key's presence counts, not its value.
    if (settings.HasKey(SettingsKeys::moregame))
        screenparts::SetShown(FirstChild(yunBtn.Get()), false);
    if (settings.HasKey(SettingsKeys::reviewgame))
        screenparts::SetShown(FirstChild(chengjiuBtn.Get()), false);

    engine::Handle<SettingView> self(this);
    // The click flag decides whether kClick plays before the action. Everything is captured by
    // value because the buttons outlive this call, and the view is looked up at the tap, so the
    // actions get a live one.
    auto wire = [self](const engine::Handle<HButton> &button, bool click, auto action) {
        if (HButton *b = button.Get())
            b->onClickAction = [self, click, action](HButton *pressed) {
                SettingView *v = self.Get();
                if (!v)
                    return;
                if (click)
                    screensound::Play(kClick);
                action(*v, pressed);
            };
    };
    wire(languageBtn, false, [](SettingView &, HButton *) { screennotify::Send(GlobalUIVariables::OpenLanguageView); });
    wire(yunBtn, true,
         [](SettingView &v, HButton *b) { v.OpenRewardedLink(b, SettingsKeys::moreGamesUrl, SettingsKeys::moregame); });
    wire(chengjiuBtn, true,
         [](SettingView &v, HButton *b) { v.OpenRewardedLink(b, SettingsKeys::reviewUrl, SettingsKeys::reviewgame); });
    wire(lianshuBtn, true, [](SettingView &v, HButton *) { v.OpenLink(SettingsKeys::socialPageUrl); });
    wire(tuiteBtn, true, [](SettingView &v, HButton *) { v.OpenLink(SettingsKeys::socialAccountUrl); });
    wire(sendEmailBtn, true, [](SettingView &v, HButton *) {
        AdsManager::GetInstance().ShowInterstitialByPercent(100);
        screenparts::SetShown(ObjectOf(v.renyuanBtn.Get()), true);
    });
    // renyuanBtn is its own close button: sendEmailBtn shows it and a tap on it hides it again.
    wire(renyuanBtn, false,
         [](SettingView &v, HButton *) { screenparts::SetShown(ObjectOf(v.renyuanBtn.Get()), false); });
    wire(soundBtn, true, [](SettingView &v, HButton *) {
        if (AudioManager *audio = Main::GetAudioManager())
            audio->SetSoundMute();
        // Mended: the mute mark follows each switch, not only the opening.
        v.ShowMuteStates();
    });
    wire(musicBtn, true, [](SettingView &v, HButton *) {
        if (AudioManager *audio = Main::GetAudioManager())
            audio->SetMusicMute();
        v.ShowMuteStates();
    });
    wire(myEmailBtn, false, [](SettingView &, HButton *) {});
    wire(okBtn, false, [](SettingView &v, HButton *b) { v.OkBtnClick(b); });
    ResetZuanshiValue();
}

// Reads the balance anew, so after a reward it has to run once the coins are added.
void SettingView::ResetZuanshiValue() {
    screenparts::SetText(zuanshiText.Get(), std::to_string(CoinManager::GetInstance().GetCoin(CoinType::zuanshi)));
}

void SettingView::OpenLink(std::string_view addressKey) {
    const std::string address = Address(addressKey);
    if (address.empty()) {
        engine::Log::Warning("SettingView: no address under " + std::string(addressKey) + "; nothing opened");
        return;
    }
    UrlOpener::Open(address);
}

// The link opens before the reward is looked at, so later taps still open it and just end at the
// key check.
void SettingView::OpenRewardedLink(HButton *button, std::string_view addressKey, std::string_view rewardKey) {
    OpenLink(addressKey);
    engine::SettingsStore &settings = progress::Settings();
    if (settings.HasKey(rewardKey))
        return;
    // Mended: the key and the diamonds are one store change at the tap, so quitting during the
    // overlay loses nothing and a second link's overlay cannot swallow the first one's reward.
    StoreTransaction tx;
    // The && keeps the pair together: a failed key write skips the coins, and either failure
    // returns before the commit.
    const bool applied =
        tx.store().SetInt(rewardKey, 1) && CoinManager::GetInstance().AddCoin(CoinType::zuanshi, kLinkReward);
    // A failed write was logged by the store; a failed commit logs its own line.
    if (!applied || !tx.Commit("the reward of the link " + std::string(rewardKey)))
        return;
    // Reached only after a successful commit, so the count, the overlay and the vanished mark show
    // a reward that is really stored.
    ResetZuanshiValue();
    OpenZuanshiBaoxiang(kLinkReward);
    screenparts::SetShown(FirstChild(button), false);
}

// Binds the overlay again before each use, then lends it the diamond text and pictures for the
// given amount.
void SettingView::OpenZuanshiBaoxiang(int amount) {
    BindOverlay();
    CurrencyOverlay::Currency look;
    look.text = zuanshi_Jiangli_Text;
    look.images = zuanshiList;
    _overlay.StartCurrency(look, amount);
}

void SettingView::OkBtnClick(HButton *) {
    screensound::Play(kCloseSound);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
    screennotify::Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    // An overlay may have left the reward text and pictures on; hidden here, they do not greet the
    // player at the next opening.
    screenparts::SetShown(ObjectOf(zuanshi_Jiangli_Text.Get()), false);
    for (const auto &image : zuanshiList)
        screenparts::SetShown(ObjectOf(image.Get()), false);
}
