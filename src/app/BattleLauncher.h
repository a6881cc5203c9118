#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

class BattleLog;

// Plays one battle without the flow screens, as the loading screen will: chooses the level, its
// scene and the difficulty, picks the level's rounds, runs the own team's set-up, waits for the
// loads, then starts the rounds. An autoplay stand-in for the player turns each guard slot to its
// first career at the start; the behaviour trees fight both sides. The optional log records every
// frame and notification; at the result it prints "victory, N stars" or "defeat" and the log's
// hash, and the run ends a second later.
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
    // The own team's set-up and the rounds' start, as the loading screen calls them; false when
    // the battle was refused.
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
