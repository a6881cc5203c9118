// The AI of one busy battle frame: 60 characters with the authored trees on one field (30 guards
// of the own team, 15 melee and 15 ranged enemies), their skills cast at the trees' rhythm, the
// finders the trees ask, and the whole frame around them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "benchGame.h"
#include "core/ResourceManager.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/SkillResourceModel.h"
#include "data/StringBuffer.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

// Kinds repeat every four indices (guard, melee, guard, ranged), so a multiple of four keeps the
// two enemy kinds equal in number.
constexpr int kCharacters = 60;

class BenchFighter : public CharacterEntity {
public:
    // The base call comes first, so the side and hit points set here stand over whatever it
    // leaves. The side is read from enemySide, which the spawn callback in Field fills in.
    void LoadFinish() override {
        CharacterEntity::LoadFinish();
        isEnemy = enemySide;
        fightData.SetHitPoints(1000000, 1000000);
    }
    bool enemySide = false;
};

// The skills the shipped trees cast: a 0.5 s clip, a cooldown of 1 s.
void InstallSkills() {
    // Emptied first so that no record read earlier under these ids stays in use.
    SkillDataReadHelper::ClearCache();
    // The same ids that Field passes to CacheBody, one for each tree.
    for (int id : {2001, 3001, 3101}) {
        SkillResourceModel skill;
        skill.skillID = id;
        skill.propertyModel.cd = 1.0f;
        SkillAnimationResourceModel step;
        // Must match a clip name in the controller Field parses, where skill01 lasts 0.5 s.
        step.skillAnimationName = "skill01";
        skill.animationListModel.skillAnimationModelList.push_back(step);
        SkillEventContainerModel slot;
        // Falls inside the 0.5 s clip. The slot holds a time and nothing else.
        slot.time = 0.2f;
        skill.eventListModel.skillEventContainerListModel.push_back(std::move(slot));
        // The record goes through its saved text form, so the reader fills the cache as it would
        // from client data.
        StringBuffer text(SkillDataSaveHelper::SaveClientData(skill));
        SkillDataReadHelper::ReadSkillData(text);
    }
}

std::string BodyPath(const std::string &tree) {
    return "Bench/ai/" + tree;
}

// Registers one body per tree under BodyPath(tree), the path Field puts in each EntityModel, so
// all characters of a kind share a template.
void CacheBody(const std::string &tree, int skill) {
    nlohmann::json body = nlohmann::json::parse(R"({"name": "fighter", "children": [
        {"name": "Body", "components": [{"type": "Animator"}, {"type": "CharacterResource",
            "fields": {"socketList": [{"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"}]}}]},
        {"name": "Root"}, {"name": "Bosom"}, {"name": "Head"}, {"name": "Weapen"}]})");
    // The indices follow the order in the JSON above: child 0 is Body and its component 1 is
    // CharacterResource. Reordering either breaks these two writes.
    body["children"][0]["components"][1]["fields"]["aiFile"] = "AI/" + tree;
    // The braces make a one-element array, [2001] for the guard, not a bare number.
    body["children"][0]["components"][1]["fields"]["skillList"] = {skill};
    Main::GetResourceManager()->AddAsset(BodyPath(tree), engine::Template::Parse(body, BodyPath(tree)));
}

class Field {
public:
    // _game is a member, so it is already built when this body starts to use the managers. Skills
    // and bodies are put in place before the first spawn needs them.
    Field() {
        InstallSkills();
        auto clips = engine::AnimatorController::Parse(nlohmann::json::parse(R"({"idle": "daiji", "clips": [
            {"name": "daiji", "length": 1.0, "loop": true}, {"name": "skill01", "length": 0.5},
            {"name": "run", "length": 0.5, "loop": true}]})"),
                                                       "Bench/ai/clips");
        EntityManager &entities = *Main::GetEntityManager();
        CacheBody("guard", 2001);
        CacheBody("enemy_melee", 3001);
        CacheBody("enemy_ranged", 3101);
        for (int i = 0; i < kCharacters; ++i) {
            bool enemy = i % 2 == 1;
            std::string tree = enemy ? (i % 4 == 1 ? "enemy_melee" : "enemy_ranged") : "guard";
            EntityModel model;
            model.id = entities.CreateID();
            model.path = BodyPath(tree);
            // Enemies stand at x 1.5 to 5.5 and guards mirror them. Odd indices give y -2, 0 or 2
            // and even ones -3, -1 or 1, so the sides never share a row. The pattern repeats after
            // 30: fighters 1 and 31 both start at (2.5, -2).
            model.position = {enemy ? 1.5f + static_cast<float>(i % 5) : -1.5f - static_cast<float>(i % 5),
                              static_cast<float>(i % 6) - 3.0f, 0};
            // The Animator sits on the Body child, not on the root, hence the search through
            // children.
            model.loadFinishCallback = [clips](engine::GameObject *body) {
                if (auto *animator = body->GetComponentInChildren<engine::Animator>(true))
                    animator->SetController(clips);
            };
            auto *c =
                entities.OnSpawn<BenchFighter>(std::move(model), [enemy](BenchFighter &b) { b.enemySide = enemy; });
            fighters.emplace_back(c);
            if (enemy) {
                Main::GetEnemyTeamManager()->enemyList.emplace_back(c);
            } else {
                // A guard is entered in the team, in the front list and in its own isFront flag;
                // the three have to agree.
                Main::GetSelfTeamManager()->AddItem(c);
                Main::GetSelfTeamManager()->frontList.emplace_back(c);
                c->characterInfo.isFront = true;
            }
        }
    }
    // The skill cache is static and outlives the field, so the bench records are dropped here.
    ~Field() { SkillDataReadHelper::ClearCache(); }

    void Frame() { _game.engine().RunFrames(1); }
    // Tree passes completed and characters casting, summed over the field.
    long Passes() const {
        // A running total since the trees began, so callers take a difference. Handles that no
        // longer resolve, and characters without a controller or tree, add nothing.
        long passes = 0;
        for (const auto &h : fighters)
            if (CharacterEntity *c = h.Get(); c && c->aiController && c->aiController->tree())
                passes += c->aiController->tree()->completedPasses();
        return passes;
    }
    // A snapshot of the current frame, unlike Passes.
    int Casting() const {
        int n = 0;
        for (const auto &h : fighters)
            if (CharacterEntity *c = h.Get(); c && c->state == StateType::SkillState)
                ++n;
        return n;
    }

    std::vector<engine::Handle<CharacterEntity>> fighters;

private:
    bench::Game _game;
};

void BM_BattleAI(benchmark::State &state) {
    Field field;
    // The trees awake and the first casts come.
    for (int i = 0; i < 120; ++i)
        field.Frame();
    // Baseline that keeps the warm-up passes out of the counter.
    long passes = field.Passes();
    long casting = 0;
    for (auto _ : state) {
        field.Frame();
        // Summed every frame and divided by the iterations below: 12 casters in each of 100 frames
        // give 1200 / 100 = 12.
        casting += field.Casting();
    }
    state.counters["passes/frame"] =
        benchmark::Counter(static_cast<double>(field.Passes() - passes), benchmark::Counter::kAvgIterations);
    state.counters["casting"] = benchmark::Counter(static_cast<double>(casting), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BattleAI)->Unit(benchmark::kMillisecond);

} // namespace
