// The battle entities together in the real scene: a hero, a guard, an enemy and the crystal
// spawned from their templates fight until one dies; the dead enemy is cleared, the hero revives;
// the registry and the depth order hold throughout, and the frame shows the bodies in that order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Main.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BeatenEffectModel.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BattleFixture.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

const std::filesystem::path kAssets = test::GameFixture::SourceAssets();

// The colour of a body's sprite at a point (pixels from its lower-left corner) as its PNG holds it.
engine::Color SpriteColour(const std::string &key, int x, int y) {
    std::optional<engine::PixelBuffer> png = engine::PixelBuffer::LoadPng(kAssets / (key + ".png"));
    return png ? png->GetColor(x, y) : engine::Color::Clear();
}

::testing::AssertionResult Near(const engine::Color &got, const engine::Color &want) {
    float tolerance = 6.0f / 255.0f;
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255
                                         << "), want (" << want.r * 255 << ", " << want.g * 255 << ", " << want.b * 255
                                         << ")";
}

class BattleSceneTest : public testing::Test {
protected:
    void SetUp() override {
        b.SetRendering(true);
        // The colours compared are the sprites' own: the UI camera's grade stays off.
        b.game().main()->CloseBloom();
        hero = b.Spawn<TestFighter>("Character/Own/pc", {-3.5f, -1.8f, 0}, [](TestFighter &t) {
            t.type = 100;
            t.hitPoints = 60;
            t.attack = 40;
        });
        guard = b.Spawn<TestFighter>("Character/Own/shooter", {-1.5f, -0.8f, 0}, [](TestFighter &t) { t.type = 200; });
        enemy = b.Spawn<TestFighter>("Character/Enemy/goblin_scout", {-1.35f, -0.85f, 0}, [](TestFighter &t) {
            t.type = 1;
            t.enemySide = true;
            t.attack = 30;
        });
        crystal = b.Spawn<TestFighter>("Character/shuijing/shuijing_feng", {-6.0f, -0.5f, 0},
                                       [](TestFighter &t) { t.hitPoints = 20; });
        // What the kinds' load completions and spawners will do.
        b.entities().playerEntity = hero;
        b.team().AddItem(guard);
        b.team().AddItem(crystal);
        b.enemies().enemyList.emplace_back(enemy);
        b.Frame();
        for (TestFighter *f : {hero, guard, enemy, crystal}) {
            ASSERT_TRUE(f->IsLoadFinish);
            f->AddYingziEffect();
            f->ShowProgress();
        }
    }
    engine::Color ScreenAt(const engine::PixelBuffer &frame, const engine::Vector3 &world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return frame.GetColor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    engine::PixelBuffer Capture() { return b.game().presentation().render->CaptureFrame(); }
    int Order(TestFighter *f) { return f->spriteRenderer->sortingOrder; }
    // Registered characters and registered shadows.
    std::pair<int, int> Census() {
        int characters = 0, shadows = 0;
        for (BaseEntity *e : b.entities().Entities()) {
            characters += dynamic_cast<CharacterEntity *>(e) ? 1 : 0;
            shadows += e->model() && e->model()->path == "Go/dianji/yingzi" ? 1 : 0;
        }
        return {characters, shadows};
    }
    void HitUntilDead(TestFighter *attacker, TestFighter *target) {
        BeatenEffectModel mark;
        mark.effectName = "Go/state_effect/crit/crit";
        mark.socketID = SocketID::HeadSocket;
        for (int hits = 0; target->fightData.hp > 0 && hits < 20; ++hits) {
            target->BeatenBackClient(attacker->fightData, attacker, nullptr, &mark, 1.0f);
            b.Seconds(0.2f);
        }
    }

    BattleFixture b;
    TestFighter *hero = nullptr, *guard = nullptr, *enemy = nullptr, *crystal = nullptr;
};

TEST_F(BattleSceneTest, FourBodiesFightDieAreClearedAndTheHeroRevives) {
    // The hero's entrance, then idle; the depth sort has run.
    b.Seconds(1.3f);
    EXPECT_EQ(hero->state, StateType::IdleState);
    EXPECT_GT(Order(hero), Order(enemy));
    EXPECT_GT(Order(enemy), Order(guard)) << "the enemy stands lower than the guard it overlaps";
    EXPECT_GT(Order(guard), Order(crystal));
    EXPECT_EQ(Census(), std::make_pair(4, 4)) << "four characters and their shadows";

    engine::PixelBuffer frame = Capture();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "battle_entities.png");
    // Each body shows its own colour where its sprite's centre is (the guard's is behind the enemy).
    struct Body {
        TestFighter *who;
        const char *frameKey;
    } bodies[] = {{hero, "Tex/Character/Own/pc/daiji_0"},
                  {enemy, "Tex/Character/Enemy/goblin_scout/daiji_0"},
                  {crystal, "Tex/Character/shuijing/shuijing_feng/daiji_0"}};
    for (const Body &body : bodies) {
        SCOPED_TRACE(body.frameKey);
        engine::Vector3 centre = body.who->spriteRenderer->transform()->position();
        std::optional<engine::PixelBuffer> png =
            engine::PixelBuffer::LoadPng(kAssets / (std::string(body.frameKey) + ".png"));
        ASSERT_TRUE(png.has_value());
        EXPECT_TRUE(Near(ScreenAt(frame, centre), png->GetColor(png->width() / 2, png->height() / 2)));
    }
    // Every body carries its hit-point bar, progressHeight above it; the enemy's is a monster bar.
    for (TestFighter *f : {hero, guard, enemy, crystal}) {
        SCOPED_TRACE(f->gameObject()->name());
        engine::GameObject *bar = Label3DManager::FindProgress(f->id());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->activeInHierarchy());
    }
    engine::Vector3 enemyBar = enemy->body()->transform()->position() +
                               engine::Vector3(0, enemy->characterInfo.progressHeight, 0);
    EXPECT_TRUE(Near(ScreenAt(frame, enemyBar), engine::Color(0.9f, 0.15f, 0.12f))) << "the bar's red fill";

    // Guard and enemy overlap at the point: the lower one is drawn in front.
    const engine::Vector3 overlap(-1.43f, -0.25f, 0);
    engine::Color enemyColour = SpriteColour("Tex/Character/Enemy/goblin_scout/daiji_0", 36, 60);
    engine::Color guardColour = SpriteColour("Tex/Character/Own/shooter/daiji_0", 52, 55);
    EXPECT_TRUE(Near(ScreenAt(frame, overlap), enemyColour));
    enemy->body()->transform()->SetPosition({-1.35f, -0.75f, 0});
    b.Seconds(0.25f);
    EXPECT_GT(Order(guard), Order(enemy));
    EXPECT_TRUE(Near(ScreenAt(Capture(), overlap), guardColour)) << "moved behind the guard";
    b.SetRendering(false);

    // The enemy kills the hero; the hero is revived 2 s later and outlives the clear its death set.
    HitUntilDead(enemy, hero);
    EXPECT_EQ(hero->deadCalls, 1);
    EXPECT_EQ(enemy->killCredits, 1);
    EXPECT_TRUE(b.entities().GetTargets(enemy, 20.0f, false) == (EntityManager::CharacterList{guard, crystal}))
        << "a dead hero is nobody's target";
    b.Seconds(2.0f);
    hero->Revive();
    b.Seconds(4.0f);
    ASSERT_EQ(b.entities().Find(hero->id()), hero);
    EXPECT_EQ(hero->state, StateType::IdleState);
    EXPECT_EQ(hero->fightData.hp, 60);

    // The hero kills the enemy, which is cleared 5 s later with its shadow.
    int64_t enemyId = enemy->id();
    engine::Handle<TestFighter> enemyHandle(enemy);
    HitUntilDead(hero, enemy);
    EXPECT_EQ(hero->killCredits, 1);
    b.Seconds(4.5f);
    EXPECT_NE(b.entities().Find(enemyId), nullptr);
    b.Seconds(1.0f);
    EXPECT_EQ(b.entities().Find(enemyId), nullptr);
    EXPECT_FALSE(enemyHandle) << "holder and body are destroyed";
    EXPECT_EQ(Label3DManager::FindProgress(enemyId), nullptr) << "its bar went with it";
    EXPECT_EQ(Census(), std::make_pair(3, 3));
    EXPECT_TRUE(b.entities().GetTargets(true).empty());
    b.Seconds(0.25f);
    EXPECT_GT(Order(hero), Order(guard));
    EXPECT_GT(Order(guard), Order(crystal));
}

} // namespace
