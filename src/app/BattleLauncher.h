#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class BattleLog;

// Plays one battle without the home screens: chooses the level and the difficulty as a level tap
// does, then opens the loading screen, which builds the battle and starts the rounds. An autoplay stand-in for the
// player turns each guard slot to its first career at the start; the behaviour trees fight both sides. The optional log
// records every frame and notification (and the battlefield's grey going on or off); at the result it prints
// "victory, N stars" or "defeat" and the log's hash, and the run ends a second later, or a second after the input
// script's last step when it still has steps (so a script can use the result screen).
class BattleLauncher : public engine::Component {
public:
    struct Options {
        // 0: no battle, only the log of frames and notifications.
        int level = 0;
        int difficulty = 0;
        std::string battleLog;
        // Hashes the log even without a file (the campaign simulator compares the hashes).
        bool hashLog = false;
        // Battle seconds after the rounds' start at which the battle ends as "time limit"; 0: none.
        float timeLimit = 0.0f;
        // Character type to level, set over the stored levels before the team comes on the field
        // (clamped to the level table), for runs that assume a player's progress.
        std::map<int, int> characterLevels;
        // The guard careers the player owns; the autoplay turns a slot to its first owned career
        // and leaves a slot without one empty. Empty: every career is owned.
        std::set<int> ownedCareers;
        // Every tutorial step counts as done, so no tutorial holds a battle that nobody taps.
        bool tutorialsDone = false;
        // True while the input script still has steps to play; none: no script.
        std::function<bool()> inputPending;
    };
    // What the last battle came to, for the campaign simulator.
    struct Outcome {
        // "victory, N stars", "defeat", "time limit", "refused", or empty when it did not end.
        std::string result;
        bool victory = false;
        int stars = 0;
        int64_t crystalHp = 0;
        int64_t crystalMaxHp = 0;
        // Frames from the rounds' start to the result.
        int64_t battleFrames = 0;
        uint64_t logHash = 0;
        // The careers on the field at the start: the hero's, then each filled guard slot's.
        std::vector<int> team;
    };
    static constexpr int kFramesAfterResult = 60;

    BattleLauncher();
    ~BattleLauncher() override;

    Options options;
    // 1 after a refused battle, else 0 (the process exit code).
    static inline int exitCode = 0;
    static Outcome lastOutcome;
    // The result line once there is one ("victory, 3 stars", "defeat"), else empty.
    const std::string &result() const { return _result; }
    // What a level tap does before the loading screen opens: the level in play, its difficulty,
    // its rounds; false when the battle is refused.
    static bool ChooseLevel(int level, int difficulty);
    // What the loading screen does behind its closed doors: the last battle cleared, the drops of
    // this one reset, the own team's loads started; false when refused.
    static bool BuildBattle();
    // Both, without the screens (the battle tests).
    static bool SetUpBattle(int level, int difficulty);
    static bool LoadsDone();

    int ExecutionOrder() const override { return -900; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Stage { Loading, Fighting, Done, Recording };
    // stars: those of a victory, -1 for any other result.
    void Finish(const std::string &result, int stars = -1);
    void Autoplay();
    // Writes a line when the main camera's grey turns on or off.
    void RecordGrey(int64_t frame);

    std::unique_ptr<BattleLog> _log;
    int _watcher = 0;
    Stage _stage = Stage::Loading;
    std::string _result;
    int64_t _startFrame = 0;
    int _framesLeft = -1;
    bool _printed = false;
    // The grey's last state seen; none before the first frame.
    std::optional<bool> _greyOn;
};
