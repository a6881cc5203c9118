// The move tutorial: the squared distance that ends it, the hand, the rounds that start once and
// a missing or dead hero.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalUIVariables.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/NewTeachManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/TeachMoveView.h"
#include "ui/screens/flow/screenTestGame.h"

namespace {

// Drives the tutorial view on a booted game through notifications and fixed steps, then reads the
// outcome from three places: the view's closed flag, the enemy team manager's start counter and
// the teach_3 step. The fixture's tests open the view first and register a hero later through the
// entity manager's playerEntity, so the frames without a hero are covered too. The distance test
// does without the fixture and builds its own game for each row.
class TeachMoveViewTest : public ::testing::Test {
protected:
    test::ScreenTestGame t;
    // Null until Hero() runs; kept so that a test can destroy the hero's object once the view has
    // closed.
    engine::GameObject *heroObject = nullptr;

    TeachMoveView *Open() {
        t.Send(GlobalUIVariables::OpenTeachMoveView);
        return t.Bound<TeachMoveView>("TeachMoveViewAction");
    }
    // A stand-in hero: a character registered as the player entity at position p.
    CharacterEntity *Hero(const engine::Vector3 &p) {
        heroObject = t.game.scene().CreateObject("Hero");
        heroObject->transform()->SetPosition(p);
        auto *hero = heroObject->AddComponent<CharacterEntity>();
        Main::GetEntityManager()->playerEntity = hero;
        return hero;
    }
    // An empty handle or a transform that is no RectTransform gives a zero vector, so a test must
    // first assert that the images exist, or start and target would both read as zero.
    static engine::Vector2 Anchored(const engine::Handle<engine::Image> &image) {
        auto *rect = image.Get() ? dynamic_cast<engine::RectTransform *>(image->transform()) : nullptr;
        return rect ? rect->anchoredPosition() : engine::Vector2{};
    }
    // A count and not a flag, so that a second start would show up as 2.
    int Starts() { return Main::GetEnemyTeamManager()->startGameCalls; }
    bool Passed() { return Main::GetNewTeachManager()->IsPass(NewTeachType::teach_3); }
};

// Each case boots its own game: the step is saved once passed.
TEST(TeachMoveViewDistanceTest, ClosesBelowASquaredDistanceOfThree) {
    struct Case {
        const char *name;
        engine::Vector3 offset; // from the target
        bool closes;
    };
    // 1 + 1 + 1 is exactly 3; 1 + 1 + 0.99 is 2.99.
    const Case cases[] = {{"exactly 3 stays open", {1, 1, 1}, false}, {"2.99 closes", {1, 1, std::sqrt(0.99f)}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::ScreenTestGame game;
        game.Send(GlobalUIVariables::OpenTeachMoveView);
        TeachMoveView *view = game.Bound<TeachMoveView>("TeachMoveViewAction");
        ASSERT_NE(view, nullptr);
        engine::GameObject *obj = game.game.scene().CreateObject("Hero");
        // The offset is added to the view's own target, so the squared distance is the offset's
        // squared length wherever the target lies.
        obj->transform()->SetPosition(view->targetPosition + c.offset);
        Main::GetEntityManager()->playerEntity = obj->AddComponent<CharacterEntity>();
        game.Step(3);
        EXPECT_EQ(view->closed(), c.closes);
        // Closing, starting the rounds and passing the step belong together: the row that stays
        // open must have done none of them.
        EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, c.closes ? 1 : 0);
        EXPECT_EQ(Main::GetNewTeachManager()->IsPass(NewTeachType::teach_3), c.closes);
    }
}

TEST_F(TeachMoveViewTest, TheHandSweepsUntilHideHandAndTheTitleIsText2002) {
    TeachMoveView *view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->moveImage.Get(), nullptr);
    ASSERT_NE(view->targetImage.Get(), nullptr);
    EXPECT_EQ(view->titleText->text, TranslateConfig::GetLValue(2002));
    const engine::Vector2 start = Anchored(view->moveImage);
    const engine::Vector2 target = Anchored(view->targetImage);
    // At 64 frames a second this is half of the one-second sweep, so the hand should be halfway to
    // the target.
    t.Step(32);
    const engine::Vector2 half = Anchored(view->moveImage);
    // The margin is 5% of the whole way: from x 0 to x 200 the hand must be within 10.01 of 100.
    EXPECT_NEAR(half.x, start.x + (target.x - start.x) * 0.5f, 0.05f * std::abs(target.x - start.x) + 0.01f);
    // Frame 65 is just past a full sweep, so the hand must be nearer to its start than it was at
    // the halfway point.
    t.Step(33);
    EXPECT_LT(std::abs(Anchored(view->moveImage).x - start.x), std::abs(half.x - start.x))
        << "a new sweep began after one second";
    t.Send(GlobalUIVariables::HideHand);
    EXPECT_TRUE(view->handHidden());
    EXPECT_FALSE(view->moveImage->gameObject()->activeSelf());
    // A hero right on the target has distance 0, so the next step must close the view.
    Hero(view->targetPosition);
    t.Step();
    EXPECT_TRUE(view->closed()) << "the distance check goes on without the hand";
}

TEST_F(TeachMoveViewTest, TheRoundsStartOnceAndAMissingOrDeadHeroIsSkipped) {
    TeachMoveView *view = Open();
    ASSERT_NE(view, nullptr);
    // Captures from here to the end of the test, so the frames without a hero, with a dead one and
    // after its destruction must all pass without an error.
    engine::LogCapture log;
    t.Step(10);
    EXPECT_FALSE(view->closed()) << "no hero: nothing to check";
    CharacterEntity *hero = Hero(view->targetPosition);
    // The hero already stands on the target, so its hp of 0 is all that keeps the view open.
    hero->fightData.hp = 0;
    t.Step(3);
    EXPECT_FALSE(view->closed()) << "a dead hero is skipped";
    hero->fightData.hp = 100;
    t.Step();
    EXPECT_TRUE(view->closed());
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Starts(), 1);
    t.Step(20);
    t.Send(GlobalUIVariables::CloseTeachMoveView);
    EXPECT_EQ(Starts(), 1) << "once per tutorial, also through the closing frames and a second close";
    EXPECT_EQ(Main::GetUIManager()->GetPersistentView("TeachMoveView"), nullptr);
    t.game.scene().Destroy(heroObject);
    t.Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

} // namespace
