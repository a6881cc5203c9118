#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BlinkCom;
class HButton;
class LevelItem;

// The level panel of the home map: the twelve level buttons of a chapter, the five difficulty
// buttons and the back button (the panel's own button).
class LevelContainer : public engine::Component {
public:
    static constexpr int kItems = 12;
    static constexpr int kDifficulties = 5;
    static constexpr int kHintTextId = 2001;
    static constexpr const char *kLockedDifficulty = "尚未解锁";

    // Set on the template.
    engine::Handle<BlinkCom> tipCom;
    engine::Handle<LevelItem> levelItem1, levelItem2, levelItem3, levelItem4, levelItem5, levelItem6, levelItem7,
        levelItem8, levelItem9, levelItem10, levelItem11, levelItem12;
    engine::Handle<HButton> normalBtn, middleBtn, hardBtn, hard2Btn, hard3Btn;
    engine::Handle<engine::Image> normalChoseImage, middleChoseImage, hardChoseImage, hard2ChoseImage, hard3ChoseImage;
    engine::Handle<engine::Image> normalLockImage, middleLockImage, hardLockImage, hard2LockImage, hard3LockImage;
    engine::Handle<engine::Text> newTeachText;
    engine::Handle<HButton> backBtn;

    // Fills the panel for the chapter. A chapter without a level list fills nothing and returns
    // false (one warning per chapter); a shorter list hides the items it has no level for.
    bool OnInit(int scene);
    // True when the chapter has a level list; warns (once per chapter) when not.
    static bool HasLevels(int scene);
    void InitDiffBtn();

    std::array<LevelItem *, kItems> Items() const;
    std::array<HButton *, kDifficulties> DifficultyButtons() const;
    std::array<engine::Image *, kDifficulties> ChoseImages() const;
    std::array<engine::Image *, kDifficulties> LockImages() const;

    // Warns once per chapter of a fault in its levels or sprites; true when it logged.
    static bool WarnChapter(int chapter, const std::string &what);
    static void ForgetWarnings() { _warnedChapters.clear(); }

private:
    void OnDifficulty(int difficulty);

    static inline std::set<int> _warnedChapters;
};
