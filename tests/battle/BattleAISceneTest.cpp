/*
 * Plays a whole battle between characters run by their behaviour trees, then judges it by the
 * record it leaves. Fight installs the skills, caches bodies that name them, spawns both sides and
 * steps frame by frame, logging positions and hit points, until one side has lost or the frame
 * limit is reached. Skills and bodies have to be ready before the spawns that use them, and the
 * difficulty is set after the boot, which would overwrite it. One test compares the logs of two
 * fights; the other stops at a given frame to draw a lightning bolt and look for it in the
 * picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/GuardEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/LightController.h"
#include "battle/skill/Spotlight.h"
#include "data/BaseSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "progress/LevelManager.h"
#include "support/AIFixture.h"

namespace {

using test::AIBattle;
namespace files = test::skillfiles;

// A battle runs, at the hardest difficulty, so that the enemies live long enough to reach the
// defenders.
struct Fighting {
    // Both values are statics that outlast a test, so they are saved here and put back on leaving.
    // The difficulty is only saved here; Fight changes it later.
    bool saved = Main::isFighting;
    int savedDifficulty = LevelManager::difficulty;
    Fighting() { Main::isFighting = true; }
    ~Fighting() {
        Main::isFighting = saved;
        LevelManager::difficulty = savedDifficulty;
    }
};

// The shipped body with the tree and the skill, cached under its own path (bodies the attack
// fixture caches already keep theirs).
void CacheBody(const std::string &path, const std::string &tree, int skill) {
    // If the file cannot be read, the parse throws, so a wrong path stops the test instead of
    // caching an empty body.
    std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/assets/" + path + ".json");
    nlohmann::json body = nlohmann::json::parse(in);
    for (auto &component : body["children"][0]["components"])
        if (component["type"] == "CharacterResource") {
            component["fields"]["aiFile"] = tree;
            // The braces make a one-element JSON array that replaces the shipped list, so the
            // character has this one skill to cast.
            component["fields"]["skillList"] = {skill};
        }
    test::CacheTemplate(path, body);
}

// A skill hitting a round area of radius 1.5 at the nearest opponent; the hero's darkens the field
// first and brightens it after.
void InstallSkill(int id, bool spotlight) {
    SkillResourceModel skill = files::Skill(id, 1.0f);
    skill.animationListModel.skillAnimationModelList.push_back(files::Step("skill01", 0, 0.6f));
    if (spotlight)
        files::AddSlot(skill, 0.05f,
                       files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetDark))));
    // With the spotlight, the slots run at 0.05, 0.1 and 0.3, so the area comes while the field is
    // dark.
    files::AddSlot(skill, 0.1f, files::One(files::Area(PositionType::target, 1.5f, 0.2f)));
    if (spotlight)
        files::AddSlot(skill, 0.3f,
                       files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetBright))));
    files::Install(skill);
}

// What remains of a fight after its battle is gone. The pointers in defendersTargeted belong to
// that battle, so callers may count them but not follow them.
struct Outcome {
    // Stays empty only if the setup failed, since each simulated frame adds at least a line break.
    std::string log;
    bool everyEnemyDead = false;
    bool crystalBroken = false;
    int frames = 0;
    // The mid-fight frame, when asked for: whether the bolt shows at its start.
    bool boltShown = false;
    int darkFrames = 0;
    int enemiesEngaged = 0;
    // The defenders the enemies targeted.
    std::set<const CharacterEntity *> defendersTargeted;
    // Casts per character, in spawn order: 0 is the hero, 1 and 2 the guards, 3 to 8 the enemies.
    std::vector<int> castsBy;
};

bool Near(const engine::Color &got, const engine::Color &want) {
    // About 0.157 per channel, so a wanted red of 0.55 accepts roughly 0.39 to 0.71. Alpha is not
    // compared.
    const float tolerance = 40.0f / 255.0f;
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// A bright bolt from the hero to the nearest living enemy, drawn over everything.
LightController *Bolt(AIBattle &ai, CharacterEntity &hero, const std::vector<EnemyEntity *> &enemies) {
    CharacterEntity *aim = nullptr;
    for (EnemyEntity *e : enemies)
        if (e->fightData.hp > 0 && (!aim || (e->GetPosition() - hero.GetPosition()).SqrMagnitude() <
                                                (aim->GetPosition() - hero.GetPosition()).SqrMagnitude()))
            aim = e;
    if (!aim)
        return nullptr;
    engine::Scene &scene = ai.b().engine().scene();
    engine::GameObject *from = scene.CreateObject("boltFrom");
    // The ends are placed where the two characters stand now and do not follow them afterwards.
    from->transform()->SetPosition(hero.GetAttackPosition());
    engine::GameObject *to = scene.CreateObject("boltTo");
    to->transform()->SetPosition(aim->GetAttackPosition());
    engine::GameObject *prefab = scene.CreateObject("boltPrefab");
    auto *line = prefab->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.12f;
    line->sortingOrder = 900;
    // The template's own line is switched off so that it does not draw beside the bolt.
    line->SetEnabled(false);
    auto *lc = from->AddComponent<LightController>();
    lc->SetLightningBoltPrefab(prefab);
    lc->SetLightningBoltMaterial(std::make_shared<engine::MaterialProperties>());
    lc->SetColor(engine::Color(0.55f, 0.8f, 1.0f, 1.0f));
    lc->SetStrikeCooldownPair(5.0f, 5.0f);
    lc->SetFrom(from->transform());
    lc->AddTarget(to->transform());
    // Comes last, once the prefab, material, colour and both ends have been set.
    lc->CreateLightningPool();
    return lc;
}

// The default of -1 never equals a frame number, so no picture is taken.
Outcome Fight(int screenshotFrame = -1) {
    // Declared before the battle and so destroyed after it: the old values return only when the
    // battle has been torn down.
    Fighting fighting;
    AIBattle ai;
    // After the boot, which loads the stored difficulty.
    LevelManager::difficulty = 4;
    for (int id : {1001, 2001, 3001, 3101})
        InstallSkill(id, id == 1001);
    CacheBody("Character/Own/pc", "AI/hero", 1001);
    CacheBody("Character/Own/sniper", "AI/guard", 2001);
    CacheBody("Character/Enemy/goblin_spearman", "AI/enemy_melee", 3001);
    CacheBody("Character/Enemy/goblin_shaman", "AI/enemy_ranged", 3101);
    EntityManager &entities = ai.b().entities();
    SelfTeamManager &team = ai.b().team();
    auto model = [&](const std::string &path, const engine::Vector3 &at) {
        EntityModel m;
        m.id = entities.CreateID();
        m.path = path;
        m.position = at;
        return m;
    };
    // The crystal stands at x -7, behind the guards at -5 and the hero at -3, so enemies coming
    // from 8.5 meet the defenders first.
    auto *crystal = entities.OnSpawn<CrystalEntity>(model("Character/shuijing/shuijing_huo", {-7, 0, 0}));
    auto *hero =
        entities.OnSpawn<PlayerEntity>(model("Character/Own/pc", {-3, 0, 0}), [](PlayerEntity &p) { p.type = 100; });
    std::vector<CharacterEntity *> defenders = {hero};
    for (float y : {1.5f, -1.5f}) {
        auto *guard = entities.OnSpawn<GuardEntity>(model("Character/Own/sniper", {-5, y, 0}),
                                                    [](GuardEntity &g) { g.type = 201; });
        if (guard) {
            team.AddBack(guard);
            defenders.push_back(guard);
        }
    }
    if (crystal)
        team.shuijingEntity = crystal;
    std::vector<EnemyEntity *> enemies;
    for (int i = 0; i < 6; ++i) {
        EnemyEntity::KindFields fields;
        // Even numbers are spearmen and odd ones shamans, spread in y from -2.0 to 2.0 in steps of
        // 0.8.
        fields.type = i % 2 == 0 ? 2 : 6;
        EnemyEntity *e =
            EnemyEntity::Spawn(model(i % 2 == 0 ? "Character/Enemy/goblin_spearman" : "Character/Enemy/goblin_shaman",
                                     {8.5f, -2.0f + 0.8f * static_cast<float>(i), 0}),
                               fields);
        if (e && !e->characterInfo.isDead) {
            enemies.push_back(e);
            ai.b().enemies().enemyList.emplace_back(e);
        }
    }
    Outcome out;
    // An incomplete field returns with an empty log, which both tests check before anything else.
    if (!crystal || !hero || defenders.size() != 3 || enemies.size() != 6)
        return out;
    // Handles, because a character may be removed during the fight; its entry then gives null and
    // the indices of the others stay put.
    std::vector<engine::Handle<CharacterEntity>> all;
    for (CharacterEntity *c : defenders)
        all.emplace_back(c);
    for (EnemyEntity *e : enemies)
        all.emplace_back(e);
    out.castsBy.assign(all.size(), 0);
    std::vector<bool> wasCasting(all.size(), false);
    std::vector<bool> engaged(enemies.size(), false);
    std::ostringstream log;
    // At most 7200 frames. Reaching the limit leaves both result flags false, which the first test
    // reports as a failure.
    for (out.frames = 0; out.frames < 60 * 120; ++out.frames) {
        if (out.frames == screenshotFrame) {
            LightController *lc = Bolt(ai, *hero, enemies);
            if (lc) {
                ai.b().SetRendering(true);
                // This frame and the next go through the same call as the simulation but are
                // neither logged nor counted, so a fight with a picture should not be compared
                // with one without.
                ai.b().Frame();
                const std::vector<engine::Vector3> points = lc->segments();
                ai.b().Frame();
                engine::PixelBuffer frame = ai.b().game().presentation().render->CaptureFrame();
                if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
                    frame.SavePng(std::filesystem::path(dir) / "battle_ai.png");
                if (points.size() >= 2) {
                    // A quarter of the way along the first segment: from x 0 to x 4 the sample is
                    // at 1.
                    engine::Vector3 at = points[0] + (points[1] - points[0]) * 0.25f;
                    engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
                    engine::Color got = frame.GetColor(static_cast<int>(screen.x), static_cast<int>(screen.y));
                    // Strong blue alone is enough, so a white pixel passes although its red is
                    // 0.45 away from the wanted colour.
                    out.boltShown = Near(got, engine::Color(0.55f, 0.8f, 1.0f)) || got.b > 0.85f;
                }
                ai.b().SetRendering(false);
            }
        }
        ai.b().Frame();
        for (size_t i = 0; i < all.size(); ++i) {
            CharacterEntity *c = all[i].Get();
            bool casting = c && c->state == StateType::SkillState;
            // Counts entries into the skill state, not frames spent there: skill, skill, idle,
            // skill makes two casts.
            if (casting && !wasCasting[i])
                ++out.castsBy[i];
            wasCasting[i] = casting;
            if (c) {
                engine::Vector3 p = c->GetPosition();
                // Positions are cut to hundredths, so 8.5 is logged as 850 and -1.234 as -123. A
                // removed character writes nothing, which also changes the line.
                log << static_cast<int>(p.x * 100) << ',' << static_cast<int>(p.y * 100) << ',' << c->fightData.hp
                    << ';';
            }
            // Only enemies are looked at, and the crystal does not count as a defender. Index 4 in
            // the full list is enemy 1.
            if (i >= defenders.size() && c && c->target.Get() && c->target.Get() != crystal) {
                engaged[i - defenders.size()] = true;
                out.defendersTargeted.insert(c->target.Get());
            }
        }
        log << '\n';
        if (crystal->isStop() || (hero && Spotlight::IsOn(*hero, Spotlight::Kind::Dark)))
            ++out.darkFrames;
        int living = 0;
        for (const auto &h : ai.b().enemies().enemyList)
            if (CharacterEntity *e = h.Get(); e && e->fightData.hp > 0)
                ++living;
        out.everyEnemyDead = living == 0;
        out.crystalBroken = crystal->fightData.hp <= 0;
        // Leaving here skips the increment, so frames is the index of the last frame played and
        // the log has one line more than that.
        if (out.everyEnemyDead || out.crystalBroken)
            break;
    }
    // Enemies that targeted a defender at some time, not necessarily together.
    out.enemiesEngaged = static_cast<int>(std::count(engaged.begin(), engaged.end(), true));
    out.log = log.str();
    return out;
}

TEST(BattleAISceneTest, DefendersAndEnemiesFightItOutOnTheirTreesTheSameWayTwice) {
    Outcome first = Fight();
    ASSERT_FALSE(first.log.empty()) << "the field was not set up";
    EXPECT_TRUE(first.everyEnemyDead || first.crystalBroken) << "after " << first.frames << " frames";
    EXPECT_GE(first.enemiesEngaged, 3) << "the melee enemies engage the defenders";
    EXPECT_GE(first.defendersTargeted.size(), 2u) << "the attraction cap spreads them";
    // The hero and both guards cast; of the enemies, some die walking in, but each kind casts.
    ASSERT_EQ(first.castsBy.size(), 9u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_GT(first.castsBy[i], 0) << "defender " << i << " never cast";
    // The three defenders come first, so the spearmen, spawned as 0, 2 and 4, sit at 3, 5 and 7,
    // and the shamans at 4, 6 and 8.
    EXPECT_GT(first.castsBy[3] + first.castsBy[5] + first.castsBy[7], 0) << "no melee enemy cast";
    EXPECT_GT(first.castsBy[4] + first.castsBy[6] + first.castsBy[8], 0) << "no ranged enemy cast";
    EXPECT_GT(first.darkFrames, 0) << "the hero's spotlight darkened the field";
    Outcome second = Fight();
    EXPECT_EQ(first.frames, second.frames);
    // Compared as a plain truth value, so a mismatch does not print two logs of up to 7200 lines
    // each.
    EXPECT_TRUE(first.log == second.log) << "one seed, one fight";
}

TEST(BattleAISceneTest, MidFightTheDefendersAreEngagedAndALightningBoltShows) {
    // The fight has to last to frame 300 with an enemy still alive; otherwise no bolt is drawn and
    // boltShown stays false.
    Outcome fight = Fight(300);
    ASSERT_FALSE(fight.log.empty());
    EXPECT_TRUE(fight.boltShown);
    EXPECT_GE(fight.defendersTargeted.size(), 1u);
}

} // namespace
