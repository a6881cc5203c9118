// The booted game on the fixed clock receives every observed name once with a payload that fits
// and once with one that does not: nothing crashes, a bad payload gives exactly one line, and a
// screen that is not built yet gives exactly one warning and shows nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "app/NotificationManager.h"
#include "app/NotificationVocabulary.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/Log.h"
#include "support/GameFixture.h"
#include "support/payloadSamples.h"
#include "ui/framework/UIManager.h"

namespace {

TEST(ScreenVocabularySceneTest, EveryNameWithAGoodAndABadPayload) {
    test::GameFixture game;
    NotificationManager *bus = Main::GetNotificationManager();
    auto *center = dynamic_cast<NotificationCenter *>(bus);
    ASSERT_NE(center, nullptr);
    ASSERT_NE(center->UIRegister(), nullptr);
    UIManager *ui = Main::GetUIManager();
    ASSERT_NE(ui, nullptr);
    CharacterEntity character;

    for (const NotificationEntry &entry : NotificationVocabulary::Game().Entries()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        auto *action = dynamic_cast<ScreenViewAction *>(center->UIRegister()->GetAction(entry.action));
        ASSERT_NE(action, nullptr);
        {
            engine::LogCapture log;
            bus->SendNotification(name, test::GoodPayload(entry, &character));
            // The home map asks for a video, and the offline service never has one: the ads
            // layer logs its one line for that.
            if (name == GlobalUIVariables::WatchVideo && action->IsBuilt(name)) {
                EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "请先加载广告")) << log.Dump();
            } else {
                EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
            }
            if (!action->IsBuilt(name)) {
                ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
                EXPECT_EQ(log.Entries()[0].message,
                          std::string(entry.action) + ": screen not built yet, " + name + " dropped");
                EXPECT_FALSE(ScreenViewAction::ScreenAnswered(bus, name));
                EXPECT_EQ(ui->GetPersistentView(action->ViewName()), nullptr);
            }
        }
        game.Frame();
        {
            test::BadPayload bad = test::BadPayloadFor(entry);
            engine::LogCapture log;
            bus->SendNotification(name, bad.args);
            ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
            EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
            EXPECT_EQ(log.Entries()[0].message, bad.line);
            EXPECT_FALSE(ScreenViewAction::ScreenAnswered(bus, name));
        }
        game.Frame();
    }
}

} // namespace
