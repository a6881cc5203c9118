#pragma once

#include <string>
#include <string_view>

// Keys of the settings store written or read by the shell and the managers it starts. Numbers
// inside keys are decimal without leading zeros; names inside keys are enumeration value names.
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

    // Currencies and stars (CoinManager). The currency keys are the CoinType value names.
    static constexpr std::string_view zuanshi = "zuanshi";
    static constexpr std::string_view jinbi = "jinbi";
    static constexpr std::string_view zuanshiTotal = "zuanshi_total";
    static constexpr std::string_view totalStar = "totalstar";
    // "Xunzhang_" + medal kind number (100..501).
    static constexpr std::string_view xunzhangPrefix = "Xunzhang_";
    // "Talent_" + TalentType value name + "_" + stone level (1..3).
    static constexpr std::string_view talentStonePrefix = "Talent_";
    // The last medal drop: decimal 100-nanosecond ticks since 0001-01-01, local time.
    static constexpr std::string_view xunzhangTime = "XunzhangTime";

    // Level progress (LevelManager). "Level_Number" + difficulty, "Chapter_Number" + difficulty,
    // "passLevel" + level id, difficulty + "_levelStar_" + level id.
    static constexpr std::string_view levelNumberPrefix = "Level_Number";
    static constexpr std::string_view chapterNumberPrefix = "Chapter_Number";
    static constexpr std::string_view difficulty = "difficulty";
    static constexpr std::string_view passLevelPrefix = "passLevel";
    static constexpr std::string_view levelStarInfix = "_levelStar_";

    // Characters: character type + "level", + "buy" (diamond characters), + "isUnlock".
    static constexpr std::string_view characterLevelSuffix = "level";
    static constexpr std::string_view characterBuySuffix = "buy";
    static constexpr std::string_view characterIsUnlockSuffix = "isUnlock";

    // Lifetime counters.
    static constexpr std::string_view killEnemyCount = "kill_enemy_count";
    static constexpr std::string_view xunhuaEnemyCount = "xunhua_enemy_count";
    static constexpr std::string_view watchMovieCount = "watch_movie_count";

    // "story_" + StoryType value name, non-zero once seen; "task" + task id, a TaskFinishType.
    static constexpr std::string_view storyPrefix = "story_";
    static constexpr std::string_view taskPrefix = "task";
    // Seconds left of the rewarded-video countdown.
    static constexpr std::string_view videoDuration = "videoDuration";
    // One-time flags of the home map, the rating prompt and the settings links.
    static constexpr std::string_view isFirstStory = "_isFirstStory";
    static constexpr std::string_view haoping = "haoping";
    static constexpr std::string_view moregame = "moregame";
    static constexpr std::string_view reviewgame = "reviewgame";
    // "talentLevel" + TalentType value name: the talent's level 0..4.
    static constexpr std::string_view talentLevelPrefix = "talentLevel";

    // The settings screen's outside addresses, stored by the operator; absent: the default.
    // The maker's page of games and the game's review page on the app store, the maker's page on
    // a social network and its account on another.
    static constexpr std::string_view moreGamesUrl = "url_more_games";
    static constexpr std::string_view reviewUrl = "url_review";
    static constexpr std::string_view socialPageUrl = "url_social_page";
    static constexpr std::string_view socialAccountUrl = "url_social_account";
    static constexpr std::string_view moreGamesUrlDefault = "https://apps.quillon-games.example/developer";
    static constexpr std::string_view reviewUrlDefault = "https://apps.quillon-games.example/quillon/reviews";
    static constexpr std::string_view socialPageUrlDefault = "https://social.quillon-games.example/quillon";
    static constexpr std::string_view socialAccountUrlDefault = "https://micro.quillon-games.example/quillon";

    static std::string Xunzhang(int kind) { return Join(xunzhangPrefix, std::to_string(kind)); }
    static std::string TalentStone(std::string_view talentName, int level) {
        return Join(talentStonePrefix, std::string(talentName) + "_" + std::to_string(level));
    }
    static std::string LevelNumber(int difficulty) { return Join(levelNumberPrefix, std::to_string(difficulty)); }
    static std::string ChapterNumber(int difficulty) { return Join(chapterNumberPrefix, std::to_string(difficulty)); }
    static std::string PassLevel(int levelId) { return Join(passLevelPrefix, std::to_string(levelId)); }
    static std::string LevelStar(int difficulty, int levelId) {
        return std::to_string(difficulty) + std::string(levelStarInfix) + std::to_string(levelId);
    }
    static std::string CharacterLevel(int type) { return std::to_string(type) + std::string(characterLevelSuffix); }
    static std::string CharacterBuy(int type) { return std::to_string(type) + std::string(characterBuySuffix); }
    static std::string CharacterIsUnlock(int type) {
        return std::to_string(type) + std::string(characterIsUnlockSuffix);
    }
    static std::string Story(std::string_view storyName) { return Join(storyPrefix, storyName); }
    static std::string Task(int taskId) { return Join(taskPrefix, std::to_string(taskId)); }
    static std::string NewTeach(int step) { return Join(newTeachPrefix, std::to_string(step)); }
    static std::string TalentLevel(std::string_view talentName) { return Join(talentLevelPrefix, talentName); }

private:
    static std::string Join(std::string_view stem, std::string_view rest) {
        std::string key(stem);
        key += rest;
        return key;
    }
};
