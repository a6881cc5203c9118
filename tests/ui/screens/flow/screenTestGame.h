#pragma once

// The booted game for the flow screens' tests: real assets, a chosen device language, frames of
// an exact length, and lookups of the views these tests drive.
#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "app/NotificationManager.h"
#include "app/UIActionRegister.h"
#include "engine/runtime/Engine.h"
#include "support/GameFixture.h"

namespace test {

// 1/64 s: exact in binary, so waits resolve on the same frame every run (0.1 s is 7 frames).
inline constexpr float kFrame = 1.0f / 64.0f;

class ScreenTestGame {
public:
    explicit ScreenTestGame(const std::string &language = "ChineseSimplified") : ScreenTestGame(InLanguage(language)) {}
    explicit ScreenTestGame(GameFixture::Options options) : game(std::move(options)) {
        // The hint view binds itself one frame after it starts.
        Step(3);
    }

    static GameFixture::Options InLanguage(const std::string &language) {
        GameFixture::Options options;
        options.deviceLanguage = language;
        return options;
    }
    NotificationManager &bus() { return *Main::GetNotificationManager(); }
    void Send(std::string_view name, std::vector<std::any> args = {}) {
        if (args.empty())
            bus().SendNotification(name);
        else
            bus().SendNotification(name, NotificationArgs(std::move(args)));
    }
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            game.engine().Step(dt);
    }
    // The view the action of that name is bound to, as V (null before it exists).
    template <class V> V *Bound(const std::string &actionName) {
        auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
        BaseViewAction *action = center && center->UIRegister() ? center->UIRegister()->GetAction(actionName) : nullptr;
        return action ? dynamic_cast<V *>(action->ViewComponent()) : nullptr;
    }
    template <class A> A *Action(const std::string &actionName) {
        auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
        return center && center->UIRegister() ? dynamic_cast<A *>(center->UIRegister()->GetAction(actionName))
                                              : nullptr;
    }

    GameFixture game;
};

} // namespace test
