/*
 * Boots the game without a window and replays text lines as player actions on its progress
 * managers. RunScript splits the stream into lines, RunLine strips comments and splits words, and
 * Apply matches the verb and changes the managers; Dump prints what they hold. Much of the state
 * lives in static members of the managers, so a battle line sets the level that later win and lose
 * lines score. For the same reason two drivers must not be alive together: the destructor tears
 * down those shared managers.
 */
#include "ProgressDriver.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameApplication.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/TaskManager.h"
#include "data/BaseTaskModel.h"
#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/LevelDropConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "progress/BaseTaskItem.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "progress/UnlockManager.h"
#include "progress/WatchMovieManager.h"
#include "progress/enemyDeathProgress.h"
#include "progress/progressDump.h"

namespace {

// Accepts a decimal integer with an optional minus sign, and nothing around it. Empty text, "+5"
// and values too large for an int give no value.
std::optional<int> Number(const std::string &text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check is needed because from_chars stops quietly at the first foreign character:
    // "12x" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Tries the enum values in turn, which relies on them running without gaps from 0 to TuBoss; a
// value placed after TuBoss would not be found by name.
std::optional<StoryType> StoryByName(std::string_view name) {
    for (int v = 0; v <= static_cast<int>(StoryType::TuBoss); ++v)
        if (StoryTypeName(static_cast<StoryType>(v)) == name)
            return static_cast<StoryType>(v);
    return std::nullopt;
}

std::string Saved(bool saved) {
    return saved ? "saved" : "NOT SAVED";
}

} // namespace

// The order matters: components are registered and the managers created before the scene that uses
// them is loaded, and a fixed clock is set before the managers exist, so they cannot read the wall
// clock first.
ProgressDriver::ProgressDriver(Options options) : _options(std::move(options)) {
    engine::EngineOptions engineOptions;
    // An empty path leaves the engine's own default asset folder in place.
    if (!_options.assets.empty())
        engineOptions.assetRoot = _options.assets;
    engineOptions.dataDirectory = _options.dataDirectory;
    engineOptions.seed = _options.seed;
    _engine = std::make_unique<engine::Engine>(engineOptions);
    engine::PresentationOptions presentation;
    presentation.renderer.window = false;
    engine::InstallPresentation(*_engine, presentation);
    GameApplication::RegisterComponents(*_engine);
    if (_options.clockTicks) {
        int64_t ticks = *_options.clockTicks;
        // The lambda holds a copy of the ticks, so the static clock does not point into this
        // object.
        CoinManager::SetClock([ticks] { return ticks; });
    }
    Main::CreateManagers(*_engine);
    engine::GameObject *scene = GameApplication::LoadScene(*_engine, "English");
    // A missing scene or a scene without Main leaves _booted false. The start-up result is read
    // after one frame has run, not straight after loading.
    if (scene && scene->GetComponentInChildren<Main>()) {
        _engine->RunFrames(1);
        _booted = !Main::StartupFailed();
    }
}

// Tears down in reverse: the scene goes while managers and engine still exist, then the managers,
// and the engine last. Resetting the clock keeps the fixed time from leaking into later users of
// the static setting.
ProgressDriver::~ProgressDriver() {
    _engine->scene().Clear();
    Main::DestroyManagers();
    CoinManager::SetClock({});
    _engine.reset();
}

// A refused line is logged and counted but does not stop the script. Blank and comment lines
// advance the number too, so logged numbers match the file.
int ProgressDriver::RunScript(std::istream &script, std::string_view name, std::ostream &out) {
    int refused = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        if (!RunLine(line, lineNumber, out)) {
            engine::Log::Error(std::string(name) + ":" + std::to_string(lineNumber) + ": not an action: " + line);
            ++refused;
        }
    }
    return refused;
}

bool ProgressDriver::RunLine(std::string_view line, int lineNumber, std::ostream &out) {
    if (size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    // The words would split correctly without this; it keeps trailing blanks and the carriage
    // return of Windows line endings out of the log message below.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    std::vector<std::string> words = Words(line);
    if (words.empty())
        return true;
    // Handled before Apply, so a dump neither raises the action count nor triggers onCommit. With
    // extra words it falls through to Apply, which has no such verb and refuses it.
    if (words.size() == 1 && words[0] == "dump") {
        Dump(out);
        return true;
    }
    std::string verb = words[0];
    words.erase(words.begin());
    std::string outcome;
    if (!Apply(verb, words, outcome))
        return false;
    engine::Log::Info("line " + std::to_string(lineNumber) + ": " + std::string(line) + " -> " + outcome);
    // Counts applied lines, including those whose outcome reads "refused" or "NOT SAVED". Two
    // actions with a dump between them report 1 and then 2.
    ++_actions;
    if (_options.onCommit)
        _options.onCommit(_actions);
    return true;
}

// Each branch checks verb, argument count and number format in its condition, so a malformed line
// falls past the branches to the final false. The outcome text is meaningful only when the result
// is true.
bool ProgressDriver::Apply(std::string_view verb, const std::vector<std::string> &args, std::string &outcome) {
    MyGameManager *game = Main::GetGameManager();
    TaskManager *tasks = Main::GetTaskManager();
    if (!game || !tasks)
        return false;
    CoinManager &coins = CoinManager::GetInstance();
    // A missing argument and one that is not a number both give no value, so the conditions must
    // test arg(i) before a branch dereferences it.
    auto arg = [&](size_t i) -> std::optional<int> { return i < args.size() ? Number(args[i]) : std::nullopt; };
    auto count = [&](size_t n) { return args.size() == n; };

    if (verb == "battle" && (count(1) || count(2)) && arg(0) && (count(1) || arg(1))) {
        // Tried first because it can fail: a refused difficulty leaves the level, the drop tally
        // and the spar count as they were.
        if (count(2) && !game->SetDifficulty(*arg(1)))
            return false;
        LevelManager::currentFightLevel = *arg(0);
        MyGameManager::ResetBattleDrops();
        coins.SetCoin(CoinType::jingshi, 0);
        outcome = "level " + args[0] + " at difficulty " + std::to_string(LevelManager::difficulty);
        return true;
    }
    if (verb == "kill" && (count(1) || count(2)) && arg(0)) {
        const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(*arg(0));
        if (!row)
            return false;
        enemydeath::Rank rank = enemydeath::Rank::Normal;
        // An unknown rank word returns before the random draw below, so a refused line does not
        // shift the random sequence for later kills.
        if (count(2)) {
            if (args[1] == "boss")
                rank = enemydeath::Rank::Boss;
            else if (args[1] == "elite")
                rank = enemydeath::Rank::Elite;
            else if (args[1] != "normal")
                return false;
        }
        float draw = _engine->random().Value();
        enemydeath::Result result = enemydeath::Record(*arg(0), row->cost, rank, draw);
        // The top bar picks the medal's kind when it shows the find.
        if (result.medalDropped)
            coins.DropXunzhang();
        outcome = Saved(result.saved) + (result.medalDropped ? ", a medal" : "");
        return true;
    }
    // Finds go only into the battle's static tally here; the victory and defeat lines call the
    // crediting step, and a new battle resets the tally.
    if (verb == "drop" && count(2) && args[0] == "gold" && arg(1)) {
        MyGameManager::dropJinbi += *arg(1);
        outcome = "tally gold " + std::to_string(MyGameManager::dropJinbi);
        return true;
    }
    if (verb == "drop" && count(2) && args[0] == "diamonds" && arg(1)) {
        MyGameManager::dropZuanshi += *arg(1);
        outcome = "tally diamonds " + std::to_string(MyGameManager::dropZuanshi);
        return true;
    }
    // Unlike gold and diamonds, a stone overwrites the tally, so a second stone replaces the
    // first.
    if (verb == "drop" && count(3) && args[0] == "stone" && arg(1) && arg(2)) {
        MyGameManager::dropTianfushiType = *arg(1);
        MyGameManager::dropTianfushiLevel = *arg(2);
        outcome = "tally stone";
        return true;
    }
    // The transaction opens before the first change so that the stars and the step to the next
    // level share one commit. Drops are not credited here but by the victory line.
    if (verb == "win" && count(1) && arg(0)) {
        StoreTransaction tx;
        LevelManager::SetLevelStar(LevelManager::currentFightLevel, *arg(0));
        game->ToNextLevel();
        outcome = Saved(tx.Commit("the victory"));
        return true;
    }
    if (verb == "lose" && count(0)) {
        outcome = Saved(LevelManager::SetLevelStar(LevelManager::currentFightLevel, 0));
        return true;
    }
    if (verb == "victory" && count(0)) {
        StoreTransaction tx;
        game->PassLevel();
        tasks->CheckTaskFinish(TaskType::FINISH_LEVEL);
        MyGameManager::CreditBattleDrops();
        outcome = Saved(tx.Commit("the victory screen"));
        return true;
    }
    // Credits the tally as a victory does, but without passing the level or checking tasks.
    if (verb == "defeat" && count(0)) {
        outcome = Saved(MyGameManager::CreditBattleDrops());
        return true;
    }
    if (verb == "leave" && count(0)) {
        Main::isFighting = false;
        outcome = "nothing paid";
        return true;
    }
    if (verb == "upgrade" && count(1) && arg(0)) {
        StoreTransaction tx;
        int code = game->Upgrade(*arg(0));
        // The task is checked only after a successful level-up. The commit runs for every code,
        // and if it fails its own code replaces the game's.
        if (code == CharacterLevelManager::kUpgraded)
            tasks->CheckTaskFinish(TaskType::STRENGTHEN, 0);
        bool saved = tx.Commit("the level-up");
        outcome = "code " + std::to_string(saved ? code : CharacterLevelManager::kUpgradeNotSaved);
        return true;
    }
    if (verb == "buy" && count(1) && arg(0)) {
        outcome = "code " + std::to_string(game->characterLevelManager().SetBuy(*arg(0)));
        return true;
    }
    if (verb == "collect" && count(1) && arg(0)) {
        outcome = "code " + std::to_string(tasks->Collect(*arg(0)));
        return true;
    }
    if (verb == "watch" && count(0)) {
        StoreTransaction tx;
        WatchMovieManager::AddWatchMovieCount();
        tasks->CheckTaskFinish(TaskType::WATCH_MOVIE);
        outcome = Saved(tx.Commit("the watched video"));
        return true;
    }
    // The counter is raised before the task check, which is handed the new total.
    if (verb == "tame" && count(0)) {
        StoreTransaction tx;
        KillEnemyCountManager::AddXunhuaCount();
        tasks->CheckTaskFinish(TaskType::KILL_ENEMY, KillEnemyCountManager::xunhuaEnemyCount);
        outcome = Saved(tx.Commit("the tamed enemy"));
        return true;
    }
    if (verb == "grant" && count(2) && arg(1) && (args[0] == "gold" || args[0] == "diamonds" || args[0] == "stars")) {
        bool saved = args[0] == "stars"
                         ? coins.AddStar(*arg(1))
                         : coins.AddCoin(args[0] == "gold" ? CoinType::jinbi : CoinType::zuanshi, *arg(1));
        outcome = Saved(saved);
        return true;
    }
    // A refused charge still returns true: the line was a valid action, so it counts as one and
    // RunScript does not report it.
    if (verb == "spend" && count(2) && arg(1) && (args[0] == "gold" || args[0] == "diamonds" || args[0] == "stars")) {
        // Refused, changing nothing, when the store holds less, as a purchase is.
        bool spent = args[0] == "stars"
                         ? coins.GetTotalStars() >= *arg(1) && coins.UseStar(*arg(1))
                         : coins.UseCoin(args[0] == "gold" ? CoinType::jinbi : CoinType::zuanshi, *arg(1));
        outcome = spent ? "spent" : "refused";
        return true;
    }
    if (verb == "grant" && count(3) && args[0] == "medals" && arg(1) && arg(2)) {
        outcome = Saved(coins.SetXunzhang(static_cast<XunzhangType>(*arg(1)), *arg(2)));
        return true;
    }
    if (verb == "difficulty" && count(1) && arg(0)) {
        outcome = Saved(game->SetDifficulty(*arg(0)));
        return true;
    }
    // The range check comes before the cast, so a number outside 0 to 10 is refused instead of
    // becoming an invalid enum value.
    if (verb == "language" && count(1) && arg(0) && *arg(0) >= 0 && *arg(0) <= 10) {
        outcome = Saved(game->SetLanguage(static_cast<LanguageType>(*arg(0))));
        return true;
    }
    if (verb == "story" && count(1) && StoryByName(args[0])) {
        outcome = Saved(Main::GetStoryManager()->SetPass(*StoryByName(args[0])));
        return true;
    }
    // Count stands one past the last step, so the highest accepted number is Count minus one.
    if (verb == "teach" && count(1) && arg(0) && *arg(0) >= 0 && *arg(0) < static_cast<int>(NewTeachType::Count)) {
        outcome = Saved(Main::GetNewTeachManager()->SetPass(static_cast<NewTeachType>(*arg(0))));
        return true;
    }
    return false;
}

// Needs a live engine, because the settings come from the current engine rather than from a driver
// object. HasKey is asked first so that a stored 0 prints as "0" and not as "none".
void ProgressDriver::Dump(std::ostream &out) {
    progressdump::Write(out);
    // The screens' one-time flags and the mutes, as stored; "none" where nothing was stored yet.
    engine::SettingsStore &store = engine::Engine::Current().settings();
    for (std::string_view key : {SettingsKeys::haoping, SettingsKeys::moregame, SettingsKeys::reviewgame,
                                 SettingsKeys::musicMute, SettingsKeys::soundMute})
        out << key << " = " << (store.HasKey(key) ? std::to_string(store.GetInt(key)) : std::string("none")) << "\n";
}
