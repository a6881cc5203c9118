#pragma once

#include <string_view>

// Keys of the settings store written or read by the shell and the managers it starts.
struct SettingsKeys {
    // Present once the first launch has chosen the display language.
    static constexpr std::string_view firstEnter = "firstEnter";
    // The display language (LanguageType value).
    static constexpr std::string_view language = "language";
    // Prefix of the tutorial flags: "newTeach_" + step number, 1 when passed.
    static constexpr std::string_view newTeachPrefix = "newTeach_";
    // Advertisement unit ids issued by the networks to the game; empty until the operator sets
    // them, and never written by the game.
    static constexpr std::string_view rewardVideoUnitId = "ads_reward_video_unit_id";
    static constexpr std::string_view admobInterstitialUnitId = "admob_interstitial_unit_id";
    static constexpr std::string_view admobVideoUnitId = "admob_video_unit_id";
    // The user id and media extra of the rewarded-video slot, "user123" and "media_extra" unless
    // the operator stores others.
    static constexpr std::string_view rewardVideoUserId = "ads_reward_video_user_id";
    static constexpr std::string_view rewardVideoMediaExtra = "ads_reward_video_media_extra";
    // 1: the local game centre's sign-in fails (to try the failure path); absent or 0: it succeeds.
    static constexpr std::string_view gameCenterSignInFails = "gamecenter_sign_in_fails";
    // Prefix of the local game centre's best score per leaderboard: "gamecenter_best_" + id.
    static constexpr std::string_view gameCenterBestPrefix = "gamecenter_best_";
    // Audio: 1 = muted, 0 = not; the volume setting (a float, 1.0 by default).
    static constexpr std::string_view musicMute = "music_mute";
    static constexpr std::string_view soundMute = "sound_mute";
    static constexpr std::string_view volume = "volume";
    // The string file's language code, when the operator stores one; the game only reads it.
    static constexpr std::string_view appLanguage = "app_language";
};
