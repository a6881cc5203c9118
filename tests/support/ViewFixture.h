#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/GameFixture.h"
#include "support/TestEngine.h"

class NotificationManager;
class UIManager;

namespace engine {
class GameObject;
}

namespace test {

class RecordingView;

// The booted game over an asset folder of its own: the shipped scene and tables, the two test
// views of tests/fixtures/ui ("TestPopView" with the default pop, "TestFadeView" with switch
// animations and authored tweens), and whatever a test writes with AddView. The recording view
// type is registered, and each Add... view name gets a TestViewAction ("<View>Action").
class ViewFixture {
public:
    ViewFixture();
    ~ViewFixture();

    GameFixture &game() { return *_game; }
    engine::Engine &engine() { return _game->engine(); }
    UIManager &ui();
    NotificationManager &bus();

    // Writes "UI/<name>.json" (the template JSON) and registers "<name>Action" unless told not to.
    void AddView(const std::string &name, const std::string &json, bool withAction = true);
    // Registers "<name>Action" for a view of the fixture folder.
    void AddAction(const std::string &name);
    // A minimal view template: RectTransform, Image, RVUIPanel, a RecordingView bound to
    // "<name>Action", then the given extra component entries (JSON objects, comma-separated).
    static std::string ViewJson(const std::string &name, const std::string &extraComponents = {},
                                const std::string &panelFields = "{}", const std::string &viewFields = {});

    // One frame of that length (unscaled seconds).
    void Step(float seconds);
    // Frames of 1/60 s until at least seconds have passed.
    void Run(float seconds);
    RecordingView *ViewOn(engine::GameObject *obj) const;

private:
    TempDir _assets;
    std::unique_ptr<GameFixture> _game;
};

} // namespace test
