/*
 * Fills the level panel for one chapter and turns taps on its buttons into changes of shared game
 * state. OnInit first checks the level list, then stores the chapter in LevelManager::scene,
 * because the items read it from there while they are filled. The difficulty marks are drawn from
 * LevelManager's difficulty and progress, and a tap passes the new choice to MyGameManager and
 * asks for a refresh by notification. Listeners are replaced on each fill, so the same panel can
 * be filled again for another chapter.
 */
#include "ui/screens/flow/LevelContainer.h"

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachType.h"
#include "data/GameLevelConfig.h"
#include "data/TranslateConfig.h"
#include "effects/BlinkCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/LevelItem.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

namespace {

void ShowImage(engine::Image *image, bool shown) {
    screenparts::SetShown(image ? image->gameObject() : nullptr, shown);
}

int Passed(int difficulty) {
    return LevelItem::Passed(LevelManager::diffLevelDic, difficulty);
}

} // namespace

// The order matters: index i here receives entry i of the chapter's level list. An unset handle
// gives null, so callers check each entry.
std::array<LevelItem *, LevelContainer::kItems> LevelContainer::Items() const {
    return {levelItem1.Get(), levelItem2.Get(),  levelItem3.Get(),  levelItem4.Get(),
            levelItem5.Get(), levelItem6.Get(),  levelItem7.Get(),  levelItem8.Get(),
            levelItem9.Get(), levelItem10.Get(), levelItem11.Get(), levelItem12.Get()};
}

// The index is the difficulty number, 0 for normal up to 4 for hard3. ChoseImages and LockImages
// use the same order, so one k addresses all three arrays.
std::array<HButton *, LevelContainer::kDifficulties> LevelContainer::DifficultyButtons() const {
    return {normalBtn.Get(), middleBtn.Get(), hardBtn.Get(), hard2Btn.Get(), hard3Btn.Get()};
}

std::array<engine::Image *, LevelContainer::kDifficulties> LevelContainer::ChoseImages() const {
    return {normalChoseImage.Get(), middleChoseImage.Get(), hardChoseImage.Get(), hard2ChoseImage.Get(),
            hard3ChoseImage.Get()};
}

std::array<engine::Image *, LevelContainer::kDifficulties> LevelContainer::LockImages() const {
    return {normalLockImage.Get(), middleLockImage.Get(), hardLockImage.Get(), hard2LockImage.Get(),
            hard3LockImage.Get()};
}

// The set is shared by all callers, whatever the text. A chapter already warned of for a short
// list therefore logs nothing more when LevelItem finds no sprite for it.
bool LevelContainer::WarnChapter(int chapter, const std::string &what) {
    if (!_warnedChapters.insert(chapter).second)
        return false;
    engine::Log::Warning("Level panel: chapter " + std::to_string(chapter) + " " + what);
    return true;
}

// An empty list counts as a missing one. OnInit relies on this check before it calls at(), which
// would throw for an unknown chapter.
bool LevelContainer::HasLevels(int scene) {
    auto found = GameLevelConfig::dataMap.find(scene);
    if (found != GameLevelConfig::dataMap.end() && !found->second.empty())
        return true;
    WarnChapter(scene, "has no level list; no panel opens");
    return false;
}

bool LevelContainer::OnInit(int scene) {
    if (!HasLevels(scene))
        return false;
    InitDiffBtn();
    const std::vector<int> &levels = GameLevelConfig::dataMap.at(scene);
    LevelManager::scene = scene;
    if (levels.size() < kItems)
        WarnChapter(scene, "lists " + std::to_string(levels.size()) + " levels; the items without one are hidden");
    std::array<LevelItem *, kItems> items = Items();
    // With ten levels, items 0 to 9 are filled and 10 and 11 are switched off. Only item 0 gets
    // the panel, so only its start reports a click to the hint.
    for (size_t i = 0; i < items.size(); ++i) {
        LevelItem *item = items[i];
        if (!item)
            continue;
        bool has = i < levels.size();
        item->gameObject()->SetActive(has);
        if (has)
            item->Init(levels[i], i == 0 ? this : nullptr);
    }
    backBtn = GetComponent<HButton>();
    if (HButton *back = backBtn.Get()) {
        // The listener holds a handle and resolves it at the click, so it does not depend on the
        // panel still existing.
        engine::Handle<LevelContainer> self(this);
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener([self] {
            if (LevelContainer *panel = self.Get())
                if (BlinkCom *tip = panel->tipCom.Get())
                    tip->OnStop();
            if (NotificationManager *bus = Main::GetNotificationManager())
                bus->SendNotification(GlobalUIVariables::CloseLevelContainer);
        });
    }
    if (engine::Transform *name = transform()->Find("Name"))
        if (auto *text = name->gameObject()->GetComponent<engine::Text>())
            text->SetText("");
    screenparts::SetText(newTeachText.Get(), TranslateConfig::GetLValue(kHintTextId));
    if (BlinkCom *tip = tipCom.Get()) {
        // A hidden panel (refreshed during a battle) starts its hint at its next opening.
        if (scene != 1)
            tip->OnClose();
        else if (gameObject()->activeInHierarchy())
            tip->OnStart(NewTeachType::teach_2);
    }
    return true;
}

void LevelContainer::InitDiffBtn() {
    std::array<engine::Image *, kDifficulties> chose = ChoseImages();
    std::array<engine::Image *, kDifficulties> locks = LockImages();
    int d = LevelManager::difficulty;
    // A difficulty outside 0 to 4 leaves the chosen marks as they are.
    if (d >= 0 && d < kDifficulties)
        for (int k = 0; k < kDifficulties; ++k)
            ShowImage(chose[k], k == d);
    ShowImage(locks[0], false);
    // A difficulty opens once at least one level is passed on the one below. With progress {0: 3},
    // lock 1 is hidden because Passed(0) is 3, and lock 2 shows because Passed(1) is 0.
    for (int k = 1; k < kDifficulties; ++k)
        ShowImage(locks[k], Passed(k - 1) <= 0);
    std::array<HButton *, kDifficulties> buttons = DifficultyButtons();
    engine::Handle<LevelContainer> self(this);
    for (int k = 0; k < kDifficulties; ++k) {
        if (!buttons[k])
            continue;
        buttons[k]->onClick.RemoveAllListeners();
        buttons[k]->onClick.AddListener([self, k] {
            if (LevelContainer *panel = self.Get())
                panel->OnDifficulty(k);
        });
    }
}

void LevelContainer::OnDifficulty(int k) {
    std::array<engine::Image *, kDifficulties> chose = ChoseImages();
    std::array<engine::Image *, kDifficulties> locks = LockImages();
    // Same unlock rule as in InitDiffBtn. Testing k == 0 first keeps Passed from being asked about
    // difficulty -1.
    if (k == 0 || Passed(k - 1) > 0) {
        for (int i = 0; i < kDifficulties; ++i)
            ShowImage(chose[i], i == k);
        // The choice is handed over before the refresh is sent, so whatever answers the
        // notification runs after the change.
        if (MyGameManager *game = Main::GetGameManager())
            game->SetDifficulty(k);
        if (NotificationManager *bus = Main::GetNotificationManager())
            bus->SendNotification(GlobalUIVariables::RefreshGameView);
        ShowImage(locks[k], false);
    } else {
        engine::Log::Error(kLockedDifficulty);
        ShowImage(locks[k], true);
    }
    screensound::Play("audio/ui/main_difficulty");
}
