/*
 * Draws one level button and starts its level on a tap. Init takes the chapter, difficulty,
 * progress and stars from LevelManager, so those must be current before it runs. The lock mark and
 * the start check are separate rules over the same progress map. A start that passes the check
 * records the level in LevelManager before it prepares the enemies and asks for the loading view,
 * which reads the level from there.
 */
#include "ui/screens/flow/LevelItem.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/manager/EnemyTeamManager.h"
#include "core/ResourceManager.h"
#include "effects/BlinkCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/AnalyticsService.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

namespace {

// Counts by level number, not by place in the panel: 12, 24, 36 and so on are boss levels.
constexpr int kBossEvery = 12;

void Show(const engine::Handle<engine::Transform> &t, bool shown) {
    screenparts::SetShown(t.Get() ? t->gameObject() : nullptr, shown);
}

// A path counts only if the resource manager exists and finds a sprite for it. Without a manager,
// SpriteFor therefore returns an empty path.
bool HasSprite(const std::string &path) {
    ResourceManager *resources = Main::GetResourceManager();
    return !path.empty() && resources && resources->GetSprite(path);
}

} // namespace

int LevelItem::Passed(const std::map<int, int> &progress, int difficulty) {
    // Uses find, not operator[], so asking about a difficulty adds no entry to the progress.
    auto it = progress.find(difficulty);
    return it == progress.end() ? 0 : it->second;
}

const std::map<int, std::string> &LevelItem::ItemSprites() {
    static const std::map<int, std::string> table = {{1, "Tex/UI/LevelView/fengItem"},
                                                     {2, "Tex/UI/LevelView/huoItem"},
                                                     {3, "Tex/UI/LevelView/bingItem"},
                                                     {4, "Tex/UI/LevelView/tuItem"}};
    return table;
}

const std::map<int, std::string> &LevelItem::BossItemSprites() {
    static const std::map<int, std::string> table = {{1, "Tex/UI/LevelView/fengBossItem"},
                                                     {2, "Tex/UI/LevelView/huoBossItem"},
                                                     {3, "Tex/UI/LevelView/bingBossItem"},
                                                     {4, "Tex/UI/LevelView/tuBossItem"}};
    return table;
}

bool LevelItem::IsLockShown(const std::map<int, int> &progress, int difficulty, int level) {
    if (difficulty <= 0)
        return Passed(progress, 0) + 1 < level;
    // The level must be passed on the difficulty below and be at most one past the progress here.
    // With {0: 12, 1: 3} on difficulty 1, level 4 is open and level 5 locked. With {0: 3, 1: 3},
    // level 4 shows the lock too, since 3 < 4 on the difficulty below.
    return Passed(progress, difficulty - 1) < level || Passed(progress, difficulty) + 1 < level;
}

bool LevelItem::CanStart(const std::map<int, int> &progress, int difficulty, int level) {
    // Kept: the start looks only at the chosen difficulty, the lock mark also at the one below,
    // so a locked-looking level one past the progress still starts, as designed.
    return !(Passed(progress, difficulty) < level - 1);
}

std::string LevelItem::SpriteFor(int chapter, int level) {
    const auto &normal = ItemSprites();
    const auto &boss = BossItemSprites();
    std::string normalPath;
    // The normal path is settled first, so it is ready as the fallback. Level 24 of chapter 2
    // gives the boss path if that sprite is found, otherwise the normal one, or an empty string if
    // neither is.
    if (auto it = normal.find(chapter); it != normal.end() && HasSprite(it->second))
        normalPath = it->second;
    if (level % kBossEvery == 0)
        if (auto it = boss.find(chapter); it != boss.end() && HasSprite(it->second))
            return it->second;
    return normalPath;
}

void LevelItem::Init(int levelNumber, LevelContainer *container) {
    // The picture is expected on the first child. Without a child or an Image on it, only the size
    // and sprite steps are skipped; lock, stars and button are still set.
    engine::Transform *first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    _image = first ? first->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (engine::Image *image = _image.Get()) {
        if (auto *rect = dynamic_cast<engine::RectTransform *>(image->transform()))
            rect->sizeDelta = {kImageWidth, kImageHeight};
        std::string path = SpriteFor(LevelManager::scene, levelNumber);
        if (!path.empty())
            image->sprite = path;
        else
            LevelContainer::WarnChapter(LevelManager::scene, "has no level sprite; the item keeps its own");
    }
    levelContainer = container;
    level = levelNumber;
    Show(passImage, IsLockShown(LevelManager::diffLevelDic, LevelManager::difficulty, level));
    // Each case sets all three stars, because a refilled item may still show those of another
    // level. A count outside 0 to 3 leaves them unchanged.
    switch (LevelManager::GetLevelStar(level)) {
    case 0:
        Show(star1, false), Show(star2, false), Show(star3, false);
        break;
    case 1:
        Show(star1, true), Show(star2, false), Show(star3, false);
        break;
    case 2:
        Show(star1, true), Show(star2, true), Show(star3, false);
        break;
    case 3:
        Show(star1, true), Show(star2, true), Show(star3, true);
        break;
    default:
        break;
    }
    if (HButton *button = btn.Get()) {
        engine::Handle<LevelItem> self(this);
        // Init runs again on refills; without this, one tap would call StartGame several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (LevelItem *item = self.Get()) {
                item->StartGame();
                // Plays after a refused start too, since the result of StartGame is not looked at.
                screensound::Play("audio/ui/chose_level");
            }
        });
    }
}

bool LevelItem::StartGame() {
    int passed = Passed(LevelManager::diffLevelDic, LevelManager::difficulty);
    if (!CanStart(LevelManager::diffLevelDic, LevelManager::difficulty, level)) {
        engine::Log::Error("LevelManager.diffLevelDic [LevelManager.difficulty] : " + std::to_string(passed) +
                           "   level : " + std::to_string(level));
        return false;
    }
    AnalyticsService::Get().LevelStart(std::to_string(level));
    // Must come before the loading view opens: its showcase choice and its timeout message both
    // use this number.
    LevelManager::currentFightLevel = level;
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->InitView();
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::OpenLoadingView);
    // The handle is empty on all items but the panel's first, so the others skip the hint.
    if (LevelContainer *container = levelContainer.Get())
        if (BlinkCom *tip = container->tipCom.Get())
            tip->SetClick();
    return true;
}
