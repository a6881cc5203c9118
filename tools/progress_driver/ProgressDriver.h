#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

// Runs the game's start-up over a settings store, then applies scripted player actions through
// the progress managers the way the battle and the screens call them, and prints the state they
// hold. One action per script line ('#' starts a comment):
//   battle LEVEL [DIFFICULTY]       the level panel and the loading screen: a new battle
//   kill ENEMY [normal|elite|boss]  an enemy dies (kill count, tasks, spar, medal drop)
//   drop gold N | drop diamonds N | drop stone TALENT LEVEL   a find, added to the battle's tally
//   win STARS | lose                the last round is cleared, or the crystal falls
//   victory | defeat                the result screen credits the battle
//   leave                           the pause screen's way home: nothing is paid
//   upgrade TYPE | buy TYPE         the character screen
//   collect TASK                    the task screen
//   watch | tame                    a home-map video, a tamed enemy
//   grant gold N | grant diamonds N | grant stars N | grant medals TYPE N   rewards and shop
//   spend gold N | spend diamonds N | spend stars N   a purchase's charge (refused when short)
//   difficulty D | language N | story NAME | teach STEP
//   dump                            prints the state
class ProgressDriver {
public:
    struct Options {
        std::filesystem::path dataDirectory;
        std::filesystem::path assets; // empty: the default asset folder
        uint64_t seed = 7;
        // The local time the medal timer reads, fixed; none: the wall clock.
        std::optional<int64_t> clockTicks;
        // Called once an action's change is committed, with the number of actions done so far.
        std::function<void(int actions)> onCommit;
    };

    explicit ProgressDriver(Options options);
    ~ProgressDriver();
    ProgressDriver(const ProgressDriver &) = delete;
    ProgressDriver &operator=(const ProgressDriver &) = delete;

    // False when the start-up failed (logged).
    bool booted() const { return _booted; }
    // Runs the lines of a script; the number of lines refused (each logged with its number).
    int RunScript(std::istream &script, std::string_view name, std::ostream &out);
    // One line; false (logged) when it is not an action the driver knows.
    bool RunLine(std::string_view line, int lineNumber, std::ostream &out);

    // The persisted progress as the managers hold it, then the screens' flags and the mutes as
    // stored, one "name = value" line each.
    static void Dump(std::ostream &out);

private:
    bool Apply(std::string_view verb, const std::vector<std::string> &args, std::string &outcome);

    Options _options;
    std::unique_ptr<engine::Engine> _engine;
    bool _booted = false;
    int _actions = 0;
};
