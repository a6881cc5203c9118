#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Vector3.h"

// The fixed asset paths and view names of the battle flow, and the per-scene table of the battle
// set-up.
namespace battleassets {

inline constexpr std::string_view kBossMusic = "audio/bg/fightBoss";
inline constexpr std::string_view kTapMarker = "Go/dianji/effect_dianji";
inline constexpr std::string_view kSelectMarker = "Go/dianji/effect_dxuanzhong";
inline constexpr std::string_view kSwitchCareerEffect = "Go/switchcareer/switchcareer";
inline constexpr std::string_view kArmsControlView = "ArmsControlView";
inline constexpr std::string_view kEasyLevels = "GameLevel/easylevel";
inline constexpr std::string_view kHardLevels = "GameLevel/hardlevel";
inline constexpr std::string_view kCrazyLevels = "GameLevel/crazylevel";

// One battle scene: its scene object, crystal template and place, and music.
struct SceneEntry {
    std::string_view sceneObject;
    std::string_view crystal;
    // None for scene 5, whose crystal has no place: such a battle is refused.
    std::optional<engine::Vector3> crystalPosition;
    std::string_view music;
};

// The entry of a scene number (1 to 5), or none.
std::optional<SceneEntry> SceneFor(int scene);
// The four scene objects the content must hold.
inline constexpr std::string_view kSceneObjects[] = {"Scene/Feng/sceneObject", "Scene/Huo/sceneObject",
                                                     "Scene/Bing/sceneObject", "Scene/Tu/sceneObject"};

} // namespace battleassets
