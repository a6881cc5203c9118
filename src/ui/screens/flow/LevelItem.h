#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Transform;
} // namespace engine
class HButton;
class LevelContainer;

// One level button of the level panel: the chapter's level sprite (the boss sprite on every
// twelfth level), the lock mark, up to three stars; a tap starts the level.
class LevelItem : public engine::Component {
public:
    static constexpr float kImageWidth = 110.0f;
    static constexpr float kImageHeight = 130.0f;

    // Set on the template.
    engine::Handle<engine::Transform> star1, star2, star3;
    engine::Handle<engine::Transform> passImage;
    engine::Handle<HButton> btn;
    int level = 0;
    // The panel; set for the panel's first item only.
    engine::Handle<LevelContainer> levelContainer;
    engine::Handle<engine::Image> _image;

    // Chapter to sprite path of a normal and of a boss level.
    static const std::map<int, std::string> &ItemSprites();
    static const std::map<int, std::string> &BossItemSprites();

    // Fills the button for the level; container is set for the first item only.
    void Init(int level, LevelContainer *container);
    // Starts the level unless it is more than one past the progress of the chosen difficulty.
    // True when it started.
    bool StartGame();

    // Levels passed on the difficulty by the progress; 0 when it has no entry.
    static int Passed(const std::map<int, int> &progress, int difficulty);
    // Whether the lock mark shows for the level on the difficulty, by the given progress
    // (difficulty to levels passed).
    static bool IsLockShown(const std::map<int, int> &progress, int difficulty, int level);
    // Whether a tap on the level starts it.
    static bool CanStart(const std::map<int, int> &progress, int difficulty, int level);
    // The sprite path of the level in the chapter ("" when the chapter has none); a missing boss
    // sprite falls back to the normal one.
    static std::string SpriteFor(int chapter, int level);
};
