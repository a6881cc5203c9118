// The battlefield as the art makes it: each scene's ground, back layer and props, its crystal on
// the plinth, the hero, four guards and the chapter's enemies with their bars, and effects in
// flight, at 1280x720 and at 21:9 and 4:3. With QUILLON_SCREENSHOT_DIR set, each case writes its
// frame there (docs/screenshots holds the committed ones).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/BattleFixture.h"
#include "ui/framework/Label3DManager.h"

namespace {

using engine::Vector3;
using test::BattleFixture;
using test::TestFighter;

// One body of the picture: path is the key given both to Cache and to Spawn, at is its world
// position, and clip is the animator trigger fired shortly before the capture. The team and the
// enemies share this type.
struct Placed {
    const char *path;
    Vector3 at;
    const char *clip; // empty: idle
};

// A still sprite laid over the scene without any entity behind it. The sprite key does double
// duty: it names the object, and its text decides whether the sprite is drawn under or over the
// bodies.
struct Effect {
    const char *sprite;
    Vector3 at;
    float angle; // degrees about z
    float scaleX, scaleY;
};

// The parameter of one test case. The scene name picks both the background prefab and the crystal,
// and the size drives the fixture as well as the edge scan, so a new case needs only a new entry
// in Battles().
struct Battle {
    const char *name; // the screenshot's file name
    const char *scene;
    int width, height;
    Vector3 crystalAt;
    std::vector<Placed> enemies;
    std::vector<Effect> effects;
    // When true, the first entry of enemies must be the boss, because the height check compares
    // that one with the rest.
    bool boss;
};

// The order is fixed by the scene index worked out in the test: Feng 0, Huo 1, Bing 2, Tu 3.
const char *kCrystals[] = {"Character/shuijing/shuijing_feng", "Character/shuijing/shuijing_huo",
                           "Character/shuijing/shuijing_bing", "Character/shuijing/shuijing_tu"};

// The first entry becomes the player entity, so the hero has to stay at the front.
const std::vector<Placed> kTeam = {
    {"Character/Own/pc", {-3.2f, -1.4f, 0}, "pugong01"},     {"Character/Own/longqishi", {-2.3f, 0.6f, 0}, ""},
    {"Character/Own/shooter", {-4.6f, 0.9f, 0}, "pugong01"}, {"Character/Own/master", {-4.9f, -2.6f, 0}, ""},
    {"Character/Own/lieren", {-2.0f, -3.1f, 0}, "run"},
};

// Builds the effects shared by the battles, with only the missile, the hit spark and the aura
// changing by scene. Two positions follow kTeam: the aura lies at the feet of master (x -4.9) and
// the shield over longqishi (x -2.3), so moving either body means moving its effect here. The
// pointers are stored, not the text, so pass string literals.
std::vector<Effect> Volley(const char *missile, const char *spark, const char *aura) {
    return {
        {"Tex/Go/missile/arrow", {-1.6f, 0.95f, 0}, -4.0f, 1, 1},
        {missile, {-0.6f, -2.3f, 0}, 0.0f, 1.2f, 1.2f},
        {"Tex/Go/laser/blue", {-0.9f, -1.1f, 0}, 0.0f, 4.0f, 0.6f},
        {"Tex/Go/lightning/bolt_1", {0.6f, 0.4f, 0}, 8.0f, 1.0f, 1.0f},
        {spark, {1.75f, -1.0f, 0}, 0.0f, 1, 1},
        {"Tex/Go/effect/hit_sword_1", {2.3f, 0.9f, 0}, 0.0f, 1, 1},
        {"Tex/Go/warning/circle", {4.2f, -2.6f, 0}, 0.0f, 1.2f, 1.2f},
        {aura, {-4.9f, -2.65f, 0}, 0.0f, 1.1f, 1.1f},
        {"Tex/Go/buff/shield", {-2.3f, 1.25f, 0}, 0.0f, 0.9f, 0.9f},
        {"Tex/Go/drop/jinbi", {3.2f, -3.4f, 0}, 0.0f, 1, 1},
        {"Tex/Go/drop/zuanshi", {3.6f, -3.5f, 0}, 0.0f, 1, 1},
    };
}

const std::vector<Battle> &Battles() {
    static const std::vector<Battle> battles = {
        {"battle_feng",
         "Feng",
         1280,
         720,
         {-6.5f, 0, 0},
         {{"Character/Enemy/goblin_scout", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/goblin_spearman", {2.4f, 0.8f, 0}, "pugong01"},
          {"Character/Enemy/wind_wolf", {3.6f, -2.2f, 0}, "run"},
          {"Character/Enemy/harpy", {4.4f, 0.2f, 0}, ""},
          {"Character/Enemy/goblin_shaman", {5.6f, -1.3f, 0}, ""},
          {"Character/Enemy/storm_ogre", {6.6f, 0.9f, 0}, "run"}},
         Volley("Tex/Go/missile/magic_orb", "Tex/Go/effect/hit_magic_1", "Tex/Go/buff/heal"),
         false},
        {"battle_huo",
         "Huo",
         1280,
         720,
         {-6.7f, 0, 0},
         {{"Character/Enemy/ember_imp", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/magma_shieldbearer", {2.4f, 0.8f, 0}, "pugong01"},
          {"Character/Enemy/lava_hound", {3.6f, -2.2f, 0}, "run"},
          {"Character/Enemy/fire_bat", {4.4f, 0.2f, 0}, ""},
          {"Character/Enemy/flame_caster", {5.6f, -1.3f, 0}, "pugong01"},
          {"Character/Enemy/inferno_brute", {6.6f, 0.9f, 0}, "run"}},
         Volley("Tex/Go/missile/fireball", "Tex/Go/effect/hit_fire_1", "Tex/Go/buff/attack"),
         false},
        {"battle_bing",
         "Bing",
         1280,
         720,
         {-6.5f, 0, 0},
         {{"Character/Enemy/frost_goblin", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/glacier_guard", {2.4f, 0.8f, 0}, "pugong01"},
          {"Character/Enemy/snow_wolf", {3.6f, -2.2f, 0}, "run"},
          {"Character/Enemy/ice_wraith", {4.4f, 0.2f, 0}, ""},
          {"Character/Enemy/frost_witch", {5.6f, -1.3f, 0}, "pugong01"},
          {"Character/Enemy/yeti", {6.6f, 0.9f, 0}, "run"}},
         Volley("Tex/Go/missile/iceball", "Tex/Go/effect/hit_ice_1", "Tex/Go/buff/defence"),
         false},
        {"battle_tu",
         "Tu",
         1280,
         720,
         {-6.5f, 0, 0},
         {{"Character/Enemy/mud_golem", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/rock_shieldbearer", {2.4f, 0.8f, 0}, "pugong01"},
          {"Character/Enemy/stone_beetle", {3.6f, -2.2f, 0}, "run"},
          {"Character/Enemy/sand_wasp", {4.4f, 0.2f, 0}, ""},
          {"Character/Enemy/earth_shaman", {5.6f, -1.3f, 0}, "pugong01"},
          {"Character/Enemy/cave_troll", {6.6f, 0.9f, 0}, "run"}},
         Volley("Tex/Go/missile/rock", "Tex/Go/effect/hit_blunt_1", "Tex/Go/buff/speed"),
         false},
        {"battle_boss",
         "Huo",
         1280,
         720,
         {-6.7f, 0, 0},
         {{"Character/Enemy/blaze_king", {3.4f, -0.9f, 0}, "pugong01"},
          {"Character/Enemy/ember_imp", {1.6f, 0.6f, 0}, "run"},
          {"Character/Enemy/inferno_brute", {6.0f, 0.8f, 0}, "run"},
          {"Character/Enemy/lava_hound", {1.9f, -2.6f, 0}, "run"}},
         Volley("Tex/Go/missile/fireball", "Tex/Go/effect/hit_fire_1", "Tex/Go/buff/heal"),
         true},
        {"battle_feng_21x9",
         "Feng",
         1680,
         720,
         {-6.5f, 0, 0},
         {{"Character/Enemy/goblin_scout", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/harpy", {4.4f, 0.2f, 0}, ""},
          {"Character/Enemy/tempest_lord", {7.8f, -0.8f, 0}, ""}},
         Volley("Tex/Go/missile/magic_orb", "Tex/Go/effect/hit_magic_1", "Tex/Go/buff/heal"),
         false},
        {"battle_bing_4x3",
         "Bing",
         960,
         720,
         {-6.5f, 0, 0},
         {{"Character/Enemy/frost_goblin", {1.8f, -1.0f, 0}, "run"},
          {"Character/Enemy/snow_wolf", {3.6f, -2.2f, 0}, "run"},
          {"Character/Enemy/yeti", {6.2f, 0.9f, 0}, "run"}},
         Volley("Tex/Go/missile/iceball", "Tex/Go/effect/hit_ice_1", "Tex/Go/buff/defence"),
         false},
    };
    return battles;
}

// Height in world units of the sprite the renderer holds at this moment, so the result depends on
// the clip frame being shown. It is read from the sprite asset, which leaves the object's own
// scale out. A missing renderer or sprite gives 0.
float SpriteHeight(TestFighter *f) {
    auto *renderer = f->spriteRenderer.Get();
    if (!renderer)
        return 0.0f;
    auto sprite = engine::Engine::Current().assets().Load<engine::Sprite>(renderer->sprite);
    return sprite ? sprite->worldSize().y : 0.0f;
}

// Holds no state: the window size comes from the parameter, so each case builds its own
// BattleFixture inside the test body.
class BattleArtSceneTest : public testing::TestWithParam<Battle> {};

// Works in stages that depend on their order: spawn and register the bodies, give them bars, add
// the effects, let time run, start the clips, and capture a single frame. The pixel checks then
// read that frame, while the bar and height checks read the live objects.
TEST_P(BattleArtSceneTest, TheSceneShowsItsArtTheTeamTheEnemiesBarsAndEffects) {
    const Battle &battle = GetParam();
    BattleFixture b({}, battle.width, battle.height);
    b.SetRendering(true);
    engine::GameObject *background = b.engine().Instantiate(std::string("Scene/") + battle.scene + "/background");
    ASSERT_NE(background, nullptr);

    // The bodies without their trees and skills: the test poses them itself.
    for (const Placed &p : kTeam)
        b.Cache(p.path);
    // The enemies' paths, like the team's, are cached before the first spawn; the crystal's is
    // not.
    for (const Placed &p : battle.enemies)
        b.Cache(p.path);
    std::vector<TestFighter *> team, enemies;
    // Runs parallel to team followed by enemies. The crystal gets no entry and so is never
    // triggered.
    std::vector<const char *> clips;
    for (const Placed &p : kTeam) {
        team.push_back(b.Spawn<TestFighter>(p.path, p.at, [](TestFighter &t) { t.type = 200; }));
        clips.push_back(p.clip);
    }
    // Index into kCrystals. Any name other than the first three falls through to 3, the Tu
    // crystal, so a fifth scene needs its own branch.
    int scene = std::string(battle.scene) == "Feng"   ? 0
                : std::string(battle.scene) == "Huo"  ? 1
                : std::string(battle.scene) == "Bing" ? 2
                                                      : 3;
    TestFighter *crystal = b.Spawn<TestFighter>(kCrystals[scene], battle.crystalAt);
    for (const Placed &p : battle.enemies) {
        enemies.push_back(b.Spawn<TestFighter>(p.path, p.at, [](TestFighter &t) {
            t.type = 1;
            t.enemySide = true;
        }));
        clips.push_back(p.clip);
    }
    // A frame passes before the flip, which can only be applied to a body that already has its
    // sprite renderer.
    b.Frame();
    // The art faces right; enemies walk left toward the crystal, which turns them round.
    for (TestFighter *e : enemies)
        if (e && e->spriteRenderer.Get())
            e->spriteRenderer.Get()->flipX = true;
    b.entities().playerEntity = team.front();
    for (TestFighter *t : team)
        b.team().AddItem(t);
    b.team().AddItem(crystal);
    for (TestFighter *e : enemies)
        b.enemies().enemyList.emplace_back(e);
    b.Frame();

    std::vector<TestFighter *> everyone = team;
    everyone.insert(everyone.end(), enemies.begin(), enemies.end());
    everyone.push_back(crystal);
    // The fill is (10 - 3i mod 7) tenths of maxHP: i = 0 gives 10/10, i = 1 gives 7/10, i = 2
    // gives 4/10, i = 3 gives 8/10. The remainder is at most 6, so no bar drops below 4/10 and
    // nobody appears dead. Multiplying before dividing keeps the integer division from cutting the
    // fraction to 0.
    for (size_t i = 0; i < everyone.size(); ++i) {
        TestFighter *f = everyone[i];
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->IsLoadFinish);
        f->AddYingziEffect();
        // Bars at different fills, as a battle under way shows them.
        f->fightData.hp = f->fightData.maxHP * static_cast<int64_t>(10 - (i * 3) % 7) / 10;
        f->ShowProgress();
    }
    for (const Effect &e : battle.effects) {
        engine::GameObject *go = b.engine().scene().CreateObject(e.sprite);
        go->transform()->SetPosition(e.at);
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, e.angle));
        go->transform()->SetLocalScale({e.scaleX, e.scaleY, 1});
        auto *renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = e.sprite;
        // Ground marks lie under the bodies; what flies is drawn over them.
        bool ground = std::string(e.sprite).find("warning") != std::string::npos ||
                      std::string(e.sprite).find("buff/") != std::string::npos;
        // The choice rests on the path text alone: Tex/Go/warning/circle and Tex/Go/buff/shield
        // get -900, while the missiles, sparks and also the drops get 1000. A ground mark kept in
        // another folder would be drawn over the bodies.
        renderer->sortingOrder = ground ? -900 : 1000;
    }
    // Entrances over; then each body shows its clip a moment in.
    b.Seconds(1.0f);
    for (size_t i = 0; i < clips.size(); ++i) {
        // Maps the joint index back to its list: with five in the team, i = 4 is the last of them
        // and i = 5 is enemies[0].
        TestFighter *f = i < team.size() ? team[i] : enemies[i - team.size()];
        // An empty clip sets no trigger, so that body carries on with what it was already playing.
        if (*clips[i] && f->animator.Get())
            f->animator.Get()->SetTrigger(clips[i]);
    }
    b.Seconds(0.25f);
    engine::PixelBuffer frame = b.game().presentation().render->CaptureFrame();
    // Saved ahead of the checks below, so a case that fails on them still leaves its picture to
    // look at.
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / (std::string(battle.name) + ".png"));

    // The scans below read columns up to width - 1, so a frame of another width must stop the test
    // here.
    ASSERT_EQ(frame.width(), battle.width);
    for (TestFighter *f : everyone) {
        SCOPED_TRACE(f->gameObject()->name());
        engine::GameObject *bar = Label3DManager::FindProgress(f->id());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->activeInHierarchy());
    }
    // The scene's art covers the whole frame: no pixel of the camera's clear colour at the edges.
    engine::Color clear = engine::Camera::main()->backgroundColor;
    // A pixel counts as clear only if all three channels lie within 0.01 of the clear colour. In
    // 8-bit steps, a difference of 2 (0.0078) still matches and 3 (0.0118) does not. Alpha is
    // ignored.
    auto isClear = [&](int x, int y) {
        engine::Color c = frame.GetColor(x, y);
        return std::abs(c.r - clear.r) < 0.01f && std::abs(c.g - clear.g) < 0.01f && std::abs(c.b - clear.b) < 0.01f;
    };
    // Samples every 16th column of the top and bottom rows: at 1280 wide that is 80 columns, x = 0
    // to 1264. The loop after it covers the last column. The first uncovered pixel ends the test.
    for (int x = 0; x < battle.width; x += 16)
        for (int y : {0, battle.height - 1}) {
            ASSERT_FALSE(isClear(x, y)) << "uncovered at " << x << ", " << y;
        }
    for (int y = 0; y < battle.height; y += 16)
        for (int x : {0, battle.width - 1}) {
            ASSERT_FALSE(isClear(x, y)) << "uncovered at " << x << ", " << y;
        }
    if (battle.boss) {
        float boss = SpriteHeight(enemies.front()), tallest = 0.0f;
        // Starts at 1 to leave out the boss itself. Heights come from the frames on show a quarter
        // second into the clips, so changing that delay can change the sprites compared.
        for (size_t i = 1; i < enemies.size(); ++i)
            tallest = std::max(tallest, SpriteHeight(enemies[i]));
        // With a tallest companion of 2 units, the boss needs at least 3.
        EXPECT_GE(boss, 1.5f * tallest) << "the boss stands half again as tall as the others";
    }
}

// The battle's name becomes the suffix of the test's name, so it must be unique and made of
// letters, digits and underscores: battle_feng_21x9 is accepted, a colon as in 21:9 would not be.
INSTANTIATE_TEST_SUITE_P(Scenes, BattleArtSceneTest, testing::ValuesIn(Battles()),
                         [](const testing::TestParamInfo<Battle> &info) { return std::string(info.param.name); });

} // namespace
