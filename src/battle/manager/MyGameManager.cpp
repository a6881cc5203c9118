/*
 * Ties a battle's shared state to the saved progress. Most progress calls are forwarded to the
 * owned managers, while drops gather in static tallies until they are credited in one transaction.
 * Pause reasons and battle sequences are kept in lists, and leaving a battle clears both before
 * the entity registry is emptied. Main hosts the sequences and gives access to the entity, view,
 * notification and audio managers, so each use checks for null first.
 */
#include "battle/manager/MyGameManager.h"

#include <algorithm>
#include <limits>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/SettingsKeys.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/battleAssets.h"
#include "core/AudioManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "progress/UnlockManager.h"
#include "progress/WatchMovieManager.h"
#include "progress/storedValues.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/UIManager.h"

namespace {

// Counts first and waits afterwards: from 3 it stores 2 at once, 1 after a second and 0 after two,
// then ends on the following step. Each value is stored as it changes, so a restart resumes from
// the last one.
engine::Sequence VideoDurationCountdown() {
    while (true) {
        engine::SettingsStore &store = progress::Settings();
        if (MyGameManager::videoDuration <= 0) {
            MyGameManager::videoDuration = 0;
            store.SetInt(SettingsKeys::videoDuration, 0);
            co_return;
        }
        MyGameManager::videoDuration -= 1;
        store.SetInt(SettingsKeys::videoDuration, MyGameManager::videoDuration);
        co_await engine::WaitSeconds(1.0f);
    }
}

} // namespace

// The binding is declared before the managers, so it is built before them and destroyed after
// them. The values assigned in the body are static and outlive any one object, which is why they
// are set again here.
MyGameManager::MyGameManager(engine::SettingsStore &settings)
    : _settings(settings), _binding(settings), _killEnemyCountManager(std::make_unique<KillEnemyCountManager>()),
      _unlockManager(std::make_unique<UnlockManager>()), _levelManager(std::make_unique<LevelManager>()),
      _characterLevelManager(std::make_unique<CharacterLevelManager>()),
      _languageManager(std::make_unique<LanguageManager>(settings)) {
    // A new run starts from the designed values.
    loadingObjectNumberStartFightScene = 0;
    currentLoadedNumberStartFightScene = 0;
    MAX_ATTRACT_NUMBER = 2;
    CD_SLOW = 1.0f;
    selfCurvePercent = 0.0f;
    videoDuration = 0;
    ResetBattleDrops();
}

// Defined here because the unique_ptr members need the complete manager types, which the header
// only forward-declares.
MyGameManager::~MyGameManager() = default;

void MyGameManager::OnInit() {
    // Every default the loads write goes to the store in one change.
    StoreTransaction tx(_settings);
    _levelManager->OnInit();
    _unlockManager->InitIsUnlock();
    _languageManager->InitLanguage();
    _characterLevelManager->InitCharacterLevel();
    _characterLevelManager->InitCharBuy();
    _killEnemyCountManager->InitKillEnemyCount();
    WatchMovieManager::OnInit();
    std::optional<int> stored =
        storedvalues::ReadClamped(_settings, SettingsKeys::videoDuration, 0, std::numeric_limits<int>::max());
    if (stored) {
        videoDuration = *stored;
        if (videoDuration > 0)
            VideoDurationUpdate(videoDuration);
    }
    tx.Commit("the progress defaults");
}

int MyGameManager::GetLevel(int type) const {
    return CharacterLevelManager::GetLevel(type);
}

int MyGameManager::Upgrade(int type) {
    return _characterLevelManager->Upgrade(type);
}

bool MyGameManager::ToNextLevel() {
    return _levelManager->ToNextLevel();
}

bool MyGameManager::PassLevel() {
    return _levelManager->PassLevel();
}

int MyGameManager::GetLevelPassCount() const {
    return _levelManager->GetLevelPassCount();
}

const LevelDropConfig *MyGameManager::GetLevelDropConfig() const {
    return _levelManager->GetLevelDropConfig();
}

bool MyGameManager::SetDifficulty(int difficulty) {
    return _levelManager->SetDifficulty(difficulty);
}

bool MyGameManager::SetLanguage(LanguageType languageType) {
    return _languageManager->SetLanguage(languageType);
}

bool MyGameManager::AddKillEnemyCount() {
    return KillEnemyCountManager::AddKillEnemyCount();
}

// The remaining time lives in the static field, not in the sequence, so it has to be set before
// the start. Without a host the field still takes the value but does not count down.
void MyGameManager::VideoDurationUpdate(int seconds) {
    videoDuration = seconds;
    Main *host = Main::GetInstance();
    if (!host) {
        engine::Log::Error("The rewarded-video countdown has no host; it does not run");
        return;
    }
    host->StartSequence(VideoDurationCountdown());
}

void MyGameManager::ResetBattleDrops() {
    dropXunzhang = 0;
    dropXunzhangType = -1;
    fightDropXunzhangIcon.clear();
    fightDropTianfushiIcon.clear();
    dropTianfushiType = -1;
    dropTianfushiLevel = 0;
    dropJinbi = 0;
    dropZuanshi = 0;
}

// Keep registers each tally before anything changes, so that a failed commit can bring back the
// values that ResetBattleDrops has already cleared. For that reason the Keep calls must come
// first, and a new drop field needs one too.
bool MyGameManager::CreditBattleDrops() {
    CoinManager &coins = CoinManager::GetInstance();
    StoreTransaction tx;
    tx.Keep(dropXunzhang);
    tx.Keep(dropXunzhangType);
    tx.Keep(fightDropXunzhangIcon);
    tx.Keep(fightDropTianfushiIcon);
    tx.Keep(dropTianfushiType);
    tx.Keep(dropTianfushiLevel);
    tx.Keep(dropJinbi);
    tx.Keep(dropZuanshi);
    if (dropJinbi != 0)
        coins.AddCoin(CoinType::jinbi, dropJinbi);
    if (dropZuanshi != 0)
        coins.AddCoin(CoinType::zuanshi, dropZuanshi);
    if (dropXunzhang > 0) {
        // A kind of -1 means none was picked, so one is drawn now from those not at their top
        // level. If the draw also gives a negative number, no medal is credited, yet the tally is
        // cleared with the rest.
        int kind = dropXunzhangType >= 0 ? dropXunzhangType : CharacterLevelManager::GetRandomLevelNotMaxType();
        if (kind >= 0)
            coins.SetXunzhang(static_cast<XunzhangType>(kind), dropXunzhang);
    }
    // The type is checked against the enum's range before the cast, and only levels 1 to 3 are
    // credited, one stone per battle.
    if (dropTianfushiType >= 0 && dropTianfushiType < static_cast<int>(TalentType::Count) && dropTianfushiLevel >= 1 &&
        dropTianfushiLevel <= 3)
        coins.SetTalentStone(static_cast<TalentType>(dropTianfushiType), dropTianfushiLevel, 1);
    ResetBattleDrops();
    return tx.Commit("the battle's drops");
}

bool MyGameManager::IsPausedBy(PauseReason reason) const {
    return std::find(_pauseReasons.begin(), _pauseReasons.end(), reason) != _pauseReasons.end();
}

void MyGameManager::Pause(PauseReason reason) {
    if (IsPausedBy(reason))
        return;
    _pauseReasons.push_back(reason);
    // Only the step from no reason to one freezes the entities. With reasons A and B held,
    // resuming A changes nothing on screen and resuming B thaws.
    if (_pauseReasons.size() == 1)
        if (EntityManager *entities = Main::GetEntityManager())
            entities->StopOthersAnimationWithoutEntity(nullptr, FreezeReason::Pause());
}

void MyGameManager::Resume(PauseReason reason) {
    auto it = std::find(_pauseReasons.begin(), _pauseReasons.end(), reason);
    // Resuming a reason that is not held must not reach the thaw below.
    if (it == _pauseReasons.end())
        return;
    _pauseReasons.erase(it);
    if (_pauseReasons.empty())
        if (EntityManager *entities = Main::GetEntityManager())
            entities->StartOthersAnimationWithoutEntity(nullptr, FreezeReason::Pause());
}

// Returns early when nothing is held, so the thaw is sent only to end an actual pause.
void MyGameManager::ClearPause() {
    if (_pauseReasons.empty())
        return;
    _pauseReasons.clear();
    if (EntityManager *entities = Main::GetEntityManager())
        entities->StartOthersAnimationWithoutEntity(nullptr, FreezeReason::Pause());
}

engine::SequenceHandle MyGameManager::StartBattleSequence(engine::Sequence body) {
    Main *host = Main::GetInstance();
    if (!host) {
        engine::Log::Error("A battle sequence has no host; it does not run");
        return {};
    }
    // Finished handles are dropped at each start, which keeps the list from growing through a long
    // battle.
    std::erase_if(_battleSequences, [](const engine::SequenceHandle &h) { return !h.IsRunning(); });
    engine::SequenceHandle handle = host->StartSequence(std::move(body));
    _battleSequences.push_back(handle);
    return handle;
}

void MyGameManager::EndBattleSequences() {
    // The generation moves on before the handles are stopped, so a body that compares its own
    // number from here on finds itself outdated.
    ++battleGeneration;
    // Moving the list into a local lets the loop run over a vector that nothing else can change
    // while handles are being stopped.
    std::vector<engine::SequenceHandle> running = std::move(_battleSequences);
    _battleSequences.clear();
    for (engine::SequenceHandle &handle : running)
        handle.Stop();
}

size_t MyGameManager::runningBattleSequences() const {
    return static_cast<size_t>(std::count_if(_battleSequences.begin(), _battleSequences.end(),
                                             [](const engine::SequenceHandle &h) { return h.IsRunning(); }));
}

// The order matters. Sequences stop first so that none continues against a registry being emptied,
// and the pause is lifted while the entities are still registered, because the thaw sweeps over
// them.
void MyGameManager::BackToMainView() {
    Main::isFighting = false;
    EndBattleSequences();
    ClearPause();
    if (EntityManager *entities = Main::GetEntityManager())
        entities->OnLeaveScene();
    Label3DManager::Clear3DProgress();
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(battleassets::kArmsControlView);
    if (NotificationManager *bus = Main::GetNotificationManager()) {
        bus->SendNotification(GlobalUIVariables::CloseJingshiView);
        bus->SendNotification(GlobalUIVariables::OpenGameView, NotificationArgs{true});
    }
    if (AudioManager *audio = Main::GetAudioManager()) {
        if (!SelfTeamManager::currentMusic.empty())
            audio->StopAudio(SelfTeamManager::currentMusic);
        // Mended: the boss music of a last round no longer plays on over the home map.
        audio->StopAudio(std::string(battleassets::kBossMusic));
    }
}

// The bounds are strict: 85 of 100 gives two stars, 86 gives three, and exactly half gives one. A
// maximum of zero or less returns 0 before the division, and negative hit points also end at 0.
int MyGameManager::StarsFor(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0)
        return 0;
    double q = static_cast<double>(hp) / static_cast<double>(maxHp);
    if (q > 0.85)
        return 3;
    if (q > 0.5)
        return 2;
    if (q > 0)
        return 1;
    return 0;
}
