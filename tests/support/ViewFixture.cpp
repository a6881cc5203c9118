/*
 * Boots the game over a private asset folder and lets a test add view templates and advance
 * frames. The constructor fills the folder first, because the game is given its path when it is
 * made, and registers the view type and actions once the game exists. The hook list and the view
 * id counter are static and outlive a fixture, so each new one resets them.
 */
#include "support/ViewFixture.h"

#include <filesystem>

#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "support/testViews.h"
#include "ui/framework/UIManager.h"

namespace test {

namespace {

void CopyFolder(const std::filesystem::path &from, const std::filesystem::path &to) {
    // Makes the missing parents too, such as UI for UI/CameraLabel, which the copy itself would
    // not create.
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

ViewFixture::ViewFixture() {
    std::filesystem::path shipped = GameFixture::SourceAssets();
    for (const char *folder : {"Scene", "config", "Localization"})
        CopyFolder(shipped / folder, _assets.path() / folder);
    // The scene's world-label canvas loads its templates and font from UI/CameraLabel and UI/Fonts.
    for (const char *folder : {"UI/CameraLabel", "UI/Fonts"})
        CopyFolder(shipped / folder, _assets.path() / folder);
    // UI exists already from the copies above, so this merges into it, and a fixture file replaces
    // a shipped one of the same name instead of stopping the copy.
    std::filesystem::copy(std::filesystem::path(QUILLON_TEST_FIXTURES) / "ui" / "UI", _assets.path() / "UI",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    GameFixture::Options options;
    options.assets = _assets.path();
    _game = std::make_unique<GameFixture>(options);
    engine()
        .components()
        .Register<RecordingView, BaseView>("RecordingView")
        .Field("actionName", &RecordingView::actionName);
    AddAction("TestPopView");
    AddAction("TestFadeView");
    RecordingView::AllHooks().clear();
    UIManager::viewIdTicks = 0;
}

ViewFixture::~ViewFixture() = default;

UIManager &ViewFixture::ui() {
    return *Main::GetUIManager();
}

NotificationManager &ViewFixture::bus() {
    return *Main::GetNotificationManager();
}

void ViewFixture::AddAction(const std::string &name) {
    auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
    // The action gets the bare view name but is filed under the longer one: TestPopView under
    // TestPopViewAction, the same string that ViewJson writes into actionName.
    center->UIRegister()->BaseActionListAdd(std::make_unique<TestViewAction>(name), name + "Action");
}

void ViewFixture::AddView(const std::string &name, const std::string &json, bool withAction) {
    _assets.Write("UI/" + name + ".json", json);
    if (withAction)
        AddAction(name);
}

std::string ViewFixture::ViewJson(const std::string &name, const std::string &extraComponents,
                                  const std::string &panelFields, const std::string &viewFields) {
    // viewFields is pasted behind a comma inside the braces, so it must be bare "key": value
    // pairs, while panelFields must be a whole JSON object.
    std::string view = "{\"actionName\": \"" + name + "Action\"" + (viewFields.empty() ? "" : ", " + viewFields) + "}";
    return "{\"name\": \"" + name + "\", \"layer\": \"UI\", \"transform\": {\"type\": \"RectTransform\"}, " +
           "\"components\": [{\"type\": \"Image\"}, {\"type\": \"RVUIPanel\", \"fields\": " + panelFields + "}, " +
           "{\"type\": \"RecordingView\", \"fields\": " + view + "}" +
           (extraComponents.empty() ? "" : ", " + extraComponents) + "]}";
}

void ViewFixture::Step(float seconds) {
    engine().Step(seconds);
}

void ViewFixture::Run(float seconds) {
    const float step = 1.0f / 60.0f;
    // The small margin absorbs the rounding error that builds up in t. Run(0.05f) makes three
    // frames, at t = 0, 0.0167 and 0.0333, and does not slip into a fourth.
    for (float t = 0.0f; t < seconds - 1e-4f; t += step)
        engine().Step(step);
}

RecordingView *ViewFixture::ViewOn(engine::GameObject *obj) const {
    return obj ? obj->GetComponent<RecordingView>() : nullptr;
}

} // namespace test
