#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

class BattleLog;

// Plays one battle without the home screens: chooses the level and the difficulty as a level tap
// does, then opens the loading screen, which builds the battle and starts the rounds. An autoplay stand-in for the
// player turns each guard slot to its first career at the start; the behaviour trees fight both sides. The optional log
// records every frame and notification; at the result it prints "victory, N stars" or "defeat" and the log's hash, and
// the run ends a second later.
class BattleLauncher : public engine::Component {
public:
    struct Options {
        // 0: no battle, only the log of frames and notifications.
        int level = 0;
        int difficulty = 0;
        std::string battleLog;
    };
    static constexpr int kFramesAfterResult = 60;

    BattleLauncher();
    ~BattleLauncher() override;

    Options options;
    // 1 after a refused battle, else 0 (the process exit code).
    static inline int exitCode = 0;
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
    void Finish(const std::string &result);
    void Autoplay();

    std::unique_ptr<BattleLog> _log;
    int _watcher = 0;
    Stage _stage = Stage::Loading;
    std::string _result;
    int _framesLeft = -1;
    bool _printed = false;
};
