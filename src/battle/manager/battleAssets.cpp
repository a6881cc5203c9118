/*
 * Maps a battle scene number to its fixed assets through a plain switch. The views point at string
 * literals, so an entry stays valid for the whole run.
 */
#include "battle/manager/battleAssets.h"

namespace battleassets {

std::optional<SceneEntry> SceneFor(int scene) {
    switch (scene) {
    case 1:
        return SceneEntry{"Scene/Feng/sceneObject", "Character/shuijing/shuijing_feng", engine::Vector3(-6.5f, 0, 0),
                          "audio/bg/feng_scene_bg"};
    case 2:
        // This crystal stands at x -6.7, 0.2 lower than the -6.5 of the other placed ones.
        return SceneEntry{"Scene/Huo/sceneObject", "Character/shuijing/shuijing_huo", engine::Vector3(-6.7f, 0, 0),
                          "audio/bg/huo_scene_bg"};
    case 3:
        return SceneEntry{"Scene/Bing/sceneObject", "Character/shuijing/shuijing_bing", engine::Vector3(-6.5f, 0, 0),
                          "audio/bg/bing_scene_bg"};
    case 4:
        return SceneEntry{"Scene/Tu/sceneObject", "Character/shuijing/shuijing_tu", engine::Vector3(-6.5f, 0, 0),
                          "audio/bg/feng_scene_bg"};
    case 5:
        // Shares the scene object of scene 2 and the music of scene 1.
        return SceneEntry{"Scene/Huo/sceneObject", "Character/shuijing/shuijing_guang", std::nullopt,
                          "audio/bg/feng_scene_bg"};
    default:
        return std::nullopt;
    }
}

} // namespace battleassets
