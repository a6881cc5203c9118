// The battle entities together in the real scene. The first test lays test fighters out on the
// character templates and checks the registry, the depth order and the frame; the second plays
// the real kinds: the hero, a guard created through its slot, a summon, a difficulty-4 enemy
// under the selection marker and the crystal, through a guard's death, a kill with its pay-out,
// the hero's free revival and the crystal's fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/CallEntity.h"
#include "battle/entity/CallEntityModel.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/GuardEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BeatenEffectModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "support/BattleFixture.h"
#include "support/KindFixture.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

const std::filesystem::path kAssets = test::GameFixture::SourceAssets();

// The sprite's PNG pixel under a world point, for a sprite drawn unrotated at 100 pixels a unit
// with its centre at centre; with a one-pixel margin, as the screen's sampling rounds.
std::vector<engine::Color> SpriteColours(const std::string &key, const engine::Vector3 &centre,
                                         const engine::Vector3 &world) {
    std::vector<engine::Color> colours;
    std::optional<engine::PixelBuffer> png = engine::PixelBuffer::LoadPng(kAssets / (key + ".png"));
    if (!png)
        return colours;
    int x = static_cast<int>(std::floor((world.x - centre.x) * 100.0f + png->width() * 0.5f));
    int y = static_cast<int>(std::floor((world.y - centre.y) * 100.0f + png->height() * 0.5f));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (png->GetColor(x + dx, y + dy).a > 0.99f)
                colours.push_back(png->GetColor(x + dx, y + dy));
    return colours;
}

::testing::AssertionResult Near(const engine::Color &got, const engine::Color &want);

// The screen shows one of the sprite's opaque pixels there.
::testing::AssertionResult ShowsSprite(const engine::Color &got, const std::vector<engine::Color> &sprite) {
    if (sprite.empty())
        return ::testing::AssertionFailure() << "the sprite is not opaque at the point";
    for (const engine::Color &want : sprite)
        if (Near(got, want))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Near(got, sprite.front()).message();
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
        // The bodies without their trees and skills: this test moves and hits them itself.
        for (const char *path : {"Character/Own/pc", "Character/Own/shooter", "Character/Enemy/goblin_scout"})
            b.Cache(path);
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
    } bodies[] = {{hero, "Tex/Character/Own/pc/daiji_"},
                  {enemy, "Tex/Character/Enemy/goblin_scout/daiji_"},
                  {crystal, "Tex/Character/shuijing/shuijing_feng/daiji_"}};
    for (const Body &body : bodies) {
        SCOPED_TRACE(body.frameKey);
        const std::string key = body.who->spriteRenderer->sprite;
        ASSERT_EQ(key.rfind(body.frameKey, 0), 0u) << key << " is not an idle frame";
        engine::Vector3 centre = body.who->spriteRenderer->transform()->position();
        // The middle of the body's covered part: the centre, or a little below it for a hollow icon.
        engine::Vector3 point = centre;
        for (float down = 0.0f; down < 0.3f && SpriteColours(key, centre, point).empty(); down += 0.02f)
            point = centre - engine::Vector3(0, down, 0);
        EXPECT_TRUE(ShowsSprite(ScreenAt(frame, point), SpriteColours(key, centre, point)));
    }
    // Every body carries its hit-point bar, progressHeight above it; the enemy's is a monster bar.
    for (TestFighter *f : {hero, guard, enemy, crystal}) {
        SCOPED_TRACE(f->gameObject()->name());
        engine::GameObject *bar = Label3DManager::FindProgress(f->id());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->activeInHierarchy());
    }
    engine::Vector3 enemyBar =
        enemy->body()->transform()->position() + engine::Vector3(0, enemy->characterInfo.progressHeight, 0);
    EXPECT_TRUE(Near(ScreenAt(frame, enemyBar), engine::Color(0.9f, 0.15f, 0.12f))) << "the bar's red fill";

    // Guard and enemy overlap at the point: the lower one is drawn in front.
    // A point both bodies cover (the enemy before and after it moves up), where their colours differ.
    const engine::Vector3 moved(-1.35f, -0.75f, 0);
    const std::string enemyKey = enemy->spriteRenderer->sprite, guardKey = guard->spriteRenderer->sprite;
    const engine::Vector3 enemyCentre = enemy->spriteRenderer->transform()->position();
    const engine::Vector3 movedCentre = enemyCentre + (moved - enemy->body()->transform()->position());
    const engine::Vector3 guardCentre = guard->spriteRenderer->transform()->position();
    std::optional<engine::Vector3> overlap;
    std::vector<engine::Color> enemyColours, guardColours;
    for (float dy = -0.5f; dy <= 0.5f && !overlap; dy += 0.04f)
        for (float dx = -0.4f; dx <= 0.4f && !overlap; dx += 0.04f) {
            engine::Vector3 p = enemyCentre + engine::Vector3(dx, dy, 0);
            enemyColours = SpriteColours(enemyKey, enemyCentre, p);
            guardColours = SpriteColours(guardKey, guardCentre, p);
            // Flat patches, clear of the shaded edges.
            auto flat = [](const std::vector<engine::Color> &c) {
                return c.size() == 9 && std::all_of(c.begin(), c.end(), [&](auto &x) { return Near(x, c[0]); });
            };
            bool differ = flat(enemyColours) && flat(guardColours) && !SpriteColours(enemyKey, movedCentre, p).empty();
            for (const engine::Color &c : guardColours)
                differ = differ && !ShowsSprite(c, enemyColours);
            if (differ)
                overlap = p;
        }
    ASSERT_TRUE(overlap.has_value()) << "the guard and the enemy overlap";
    EXPECT_TRUE(ShowsSprite(ScreenAt(frame, *overlap), enemyColours));
    enemy->body()->transform()->SetPosition(moved);
    b.Seconds(0.25f);
    EXPECT_GT(Order(guard), Order(enemy));
    EXPECT_TRUE(ShowsSprite(ScreenAt(Capture(), *overlap), guardColours)) << "moved behind the guard";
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

// The real kinds through a battle's main events, and the frame that shows them.
TEST(BattleKindsSceneTest, TheKindsFightPayReviveAndLose) {
    using G = GlobalUIVariables;
    test::KindBattle kb(4, true, 11);
    BattleFixture &b = kb.b();
    b.SetRendering(true);
    b.game().main()->CloseBloom();
    // The own bodies without their trees and skills: the test deals every hit itself.
    for (const char *path :
         {"Character/Own/pc", "Character/Own/shooter", "Character/Own/sniper", "Character/Own/zhaohuanshi"})
        b.Cache(path);
    test::BusRecorder bus({std::string(G::SetSkillBtnLock), std::string(G::SetJingshiValue), std::string(G::DropJinbi),
                           std::string(G::DropZuanshi), std::string(G::DropXunzhang), std::string(G::ZhujueDead),
                           std::string(G::OpenLoseView)});
    CrystalEntity *crystal = kb.Crystal();
    PlayerEntity *hero = kb.Hero({-3.5f, -1.8f, 0});
    SlotEntity *slot = kb.Slot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->TurnTo(200), SlotTurn::NewGuard) << "a new guard is being created";
    EnemyEntity::KindFields goblin;
    goblin.type = 1;
    EnemyEntity *enemy = kb.Enemy({-0.6f, -1.0f, 0}, goblin);
    ASSERT_NE(enemy, nullptr);
    b.Seconds(1.3f);
    auto *guard = dynamic_cast<GuardEntity *>(slot->currentGuard.Get());
    ASSERT_NE(guard, nullptr) << "the slot created its guard after 0.8 s";
    EXPECT_FALSE(slot->originalObject->activeSelf());
    EXPECT_EQ(enemy->fightData.maxHP, 300) << "120 x 2.5 at difficulty 4";
    EXPECT_EQ(enemy->fightData.getAttr(AttributeType::PHYSICS_AP), 67) << "28 x 2.4, truncated";

    // A summon of the hero's, and the selection marker under the enemy.
    auto summonModel = std::make_shared<CallEntityModel>();
    summonModel->id = b.entities().CreateID();
    summonModel->path = "Character/Own/zhaohuanshi";
    summonModel->position = {-2.4f, -2.6f, 0};
    summonModel->owner = hero;
    auto shares = std::make_shared<CallEntitySkillEventModel>();
    shares->hp_percnet = 50;
    shares->canBeAttack = true;
    summonModel->skillModel = shares;
    CallEntity *summon = b.entities().OnSpawn<CallEntity>(std::shared_ptr<EntityModel>(summonModel),
                                                          [](CallEntity &c) { c.duration = 1000.0f; });
    std::shared_ptr<EffectModel> markerModel = EffectEntity::NewRecord("Go/dianji/effect_dxuanzhong", 1e7f, true);
    EffectEntity *marker = b.entities().OnSpawn<EffectEntity>(markerModel);
    ASSERT_NE(marker, nullptr);
    b.enemies().selectEffect = engine::Handle<BaseStageEntity>(marker);
    b.Seconds(0.3f);
    ASSERT_NE(summon, nullptr);
    ASSERT_TRUE(summon->IsLoadFinish);
    EXPECT_EQ(summon->fightData.maxHP, hero->fightData.maxHP / 2);
    b.team().target = engine::Handle<CharacterEntity>(enemy);
    enemy->Bright();
    b.Seconds(0.5f);
    ASSERT_NE(marker->body(), nullptr);
    EXPECT_TRUE(marker->body()->activeInHierarchy());
    EXPECT_EQ(marker->transform()->parent(), enemy->body()->transform()) << "the marker rides on the enemy";

    engine::PixelBuffer frame = b.game().presentation().render->CaptureFrame();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "battle_kinds.png");
    auto screenAt = [&](const engine::Vector3 &world) {
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return frame.GetColor(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (CharacterEntity *who : std::initializer_list<CharacterEntity *>{hero, guard, summon, enemy, crystal}) {
        SCOPED_TRACE(who->gameObject()->name());
        engine::GameObject *bar = Label3DManager::FindProgress(who->id());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->activeInHierarchy());
        // The body shows one of its own sprite's colours at the middle of its covered part.
        const std::string key = who->spriteRenderer->sprite;
        engine::Vector3 centre = who->spriteRenderer->transform()->position();
        engine::Vector3 point = centre;
        for (float down = 0.0f; down < 0.3f && SpriteColours(key, centre, point).empty(); down += 0.02f)
            point = centre - engine::Vector3(0, down, 0);
        if (who != guard && who != enemy) {
            EXPECT_TRUE(ShowsSprite(screenAt(point), SpriteColours(key, centre, point)));
        }
    }
    b.SetRendering(false);

    // The enemy kills the guard: the slot shows its placeholder and still offers both careers.
    kb.HitUntilDead(*enemy, *guard);
    EXPECT_EQ(slot->currentGuard.Get(), nullptr);
    EXPECT_TRUE(slot->originalObject->activeSelf());
    EXPECT_EQ(slot->guardTypeList, (std::vector<int>{200, 201}));
    EXPECT_EQ(slot->currentGuardIndex, -1);
    EXPECT_EQ(bus.Count(std::string(G::SetSkillBtnLock)), 1u);

    // The hero kills the enemy: its row's spar is paid at once, gold maybe 0.4 s later.
    int spar = CoinManager::GetInstance().GetCoin(CoinType::jingshi);
    const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(enemy->type);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->cost, 0);
    b.team().target = {};
    kb.HitUntilDead(*hero, *enemy);
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), spar + row->cost);
    const NotificationData *paid = bus.Last(std::string(G::SetJingshiValue));
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(paid->Arg<int>(0), nullptr);
    EXPECT_EQ(*paid->Arg<int>(0), spar + row->cost);
    b.Seconds(0.5f);
    EXPECT_LE(bus.Count(std::string(G::DropJinbi)), 1u);
    if (const NotificationData *gold = bus.Last(std::string(G::DropJinbi))) {
        ASSERT_NE(gold->Arg<int>(0), nullptr);
        EXPECT_EQ(*gold->Arg<int>(0), MyGameManager::dropJinbi);
        EXPECT_GE(MyGameManager::dropJinbi, 4);
        EXPECT_LT(MyGameManager::dropJinbi, 12);
    }
    EXPECT_EQ(bus.Count(std::string(G::DropZuanshi)) + bus.Count(std::string(G::DropXunzhang)), 0u)
        << "a normal enemy drops neither diamonds nor medals";

    // The hero dies; 5 s later it is cleared but kept, and it stands again after 15 s of unpaused
    // time (a pause of 2 s in between does not count).
    EnemyEntity *second = kb.Enemy({5.0f, -1.0f, 0}, goblin);
    ASSERT_NE(second, nullptr);
    b.Seconds(0.2f);
    hero->fightData.hp = 1;
    kb.HitUntilDead(*second, *hero);
    b.Seconds(5.0f);
    ASSERT_TRUE(hero->characterInfo.isDead);
    EXPECT_EQ(bus.Count(std::string(G::ZhujueDead)), 1u);
    EXPECT_EQ(b.entities().playerEntity.Get(), hero) << "the hero stays registered";
    Main::GetGameManager()->Pause(PauseReason::PauseScreen());
    b.Seconds(2.0f);
    Main::GetGameManager()->Resume(PauseReason::PauseScreen());
    b.Seconds(14.8f);
    EXPECT_TRUE(hero->characterInfo.isDead);
    b.Seconds(0.4f);
    EXPECT_FALSE(hero->characterInfo.isDead);
    EXPECT_EQ(hero->fightData.hp, hero->fightData.maxHP);
    EXPECT_EQ(std::count(b.team().frontList.begin(), b.team().frontList.end(), engine::Handle<CharacterEntity>(hero)),
              1);

    // The crystal breaks: the battle stops at once with 0 stars; the defeat opens 5 s later.
    kb.HitUntilDead(*second, *crystal);
    EXPECT_LE(crystal->fightData.hp, 0);
    EXPECT_FALSE(Main::isFighting);
    ASSERT_TRUE(LevelManager::levelStarDic[4].count(1));
    EXPECT_EQ(LevelManager::levelStarDic[4][1], 0);
    b.Seconds(4.7f);
    EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 0u);
    b.Seconds(0.4f);
    EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 1u);
}

} // namespace
