// The skill step of one busy battle frame: 200 characters, each with a cooling skill, a playing
// animation step and a running timeline of 6 slots, plus 50 bessel missiles in flight. Each skill
// is cast again once a second, so slots keep firing. Allocations are counted apart for the ticks
// and for the casts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "allocationCount.h"
#include "app/GlobalUIVariables.h"
#include "app/IBaseEventAction.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "benchGame.h"
#include "core/ResourceManager.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/SkillResourceModel.h"
#include "data/StringBuffer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr const char *kBody = "Bench/skills/caster";
constexpr int kSkillId = 901;
constexpr int kCharacters = 200;
// The flights aim at casters 1, 3, 5 up to 2 * 50 - 1 = 99, so twice this number must not exceed
// kCharacters.
constexpr int kMissiles = 50;
// At kDt a frame, 60 frames make one second of game time between two rounds of casts.
constexpr int kFramesPerCast = 60;
constexpr float kDt = 1.0f / 60.0f;

// Stands for the skill bar, which takes every cooldown announcement.
class CooldownSink : public IBaseEventAction {
public:
    void HandleNotification(const NotificationData &) override { ++received; }
    std::vector<std::string> ListNotificationString() override {
        return {std::string(GlobalUIVariables::SetArmBtnCDState)};
    }
    long received = 0;
};

class BenchCaster : public CharacterEntity {
public:
    // The side goes in after the base LoadFinish, so whatever that call leaves in isEnemy is
    // overwritten.
    void LoadFinish() override {
        CharacterEntity::LoadFinish();
        isEnemy = enemySide;
        fightData.SetHitPoints(100, 100);
    }
    bool enemySide = false;
};

SkillResourceModel BenchSkill() {
    SkillResourceModel skill;
    skill.skillID = kSkillId;
    // Far longer than the second between casts, so the skill is still cooling on every measured
    // tick; CastAll has to reset it before it can cast again.
    skill.propertyModel.cd = 1000.0f;
    SkillAnimationResourceModel step;
    step.skillAnimationName = "skill01";
    skill.animationListModel.skillAnimationModelList.push_back(step);
    for (int i = 0; i < 6; ++i) {
        SkillEventContainerModel slot;
        // The slots fall at 0.15, 0.30 and so on up to 0.90, all inside the second before the next
        // cast, so a timeline gets through its six slots each round.
        slot.time = 0.15f * static_cast<float>(i + 1);
        skill.eventListModel.skillEventContainerListModel.push_back(std::move(slot));
    }
    return skill;
}

class Field {
public:
    // The order matters: the sink, the body template and the skill data are in place before the
    // first character spawns, and the characters exist before the missiles pick their targets.
    Field() {
        Main::GetNotificationManager()->RegisterObserver(GlobalUIVariables::SetArmBtnCDState, &_sink);
        // The four socket refs name children of this same template, so a renamed child needs its
        // ref changed too.
        Main::GetResourceManager()->AddAsset(kBody, engine::Template::Parse(nlohmann::json::parse(R"({"name": "caster",
            "children": [
                {"name": "Body", "components": [{"type": "Animator"}, {"type": "CharacterResource",
                    "fields": {"socketList": [{"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"}]}}]},
                {"name": "Root"}, {"name": "Bosom"}, {"name": "Head"}, {"name": "Weapen"}]})"),
                                                                            kBody));
        // "skill01" is the name BenchSkill gives its animation step. At length 100 it outlasts the
        // second between casts, so the step is still playing whenever the skill is cast again.
        auto clips = engine::AnimatorController::Parse(nlohmann::json::parse(R"({"idle": "daiji", "clips": [
            {"name": "daiji", "length": 1.0, "loop": true}, {"name": "skill01", "length": 100.0}]})"),
                                                       kBody);
        SkillDataReadHelper::ClearCache();
        // The skill is written to its saved form and read back, so the casters work on data that
        // went through the normal reader.
        StringBuffer text(SkillDataSaveHelper::SaveClientData(BenchSkill()));
        SkillDataReadHelper::ReadSkillData(text);

        EntityManager &entities = *Main::GetEntityManager();
        for (int i = 0; i < kCharacters; ++i) {
            // Odd indices are enemies, which gives 100 characters a side. Character 7, for
            // example, stands at x = 4, y = 7 - 5 = 2.
            bool enemy = i % 2 == 1;
            EntityModel model;
            model.id = entities.CreateID();
            model.path = kBody;
            model.position = {enemy ? 4.0f : -4.0f, static_cast<float>(i % 10) - 5.0f, 0};
            model.loadFinishCallback = [clips](engine::GameObject *body) {
                // The Animator sits on the "Body" child and not on the root, hence the search
                // through the children.
                if (auto *animator = body->GetComponentInChildren<engine::Animator>(true))
                    animator->SetController(clips);
            };
            auto *c = entities.OnSpawn<BenchCaster>(std::move(model), [enemy](BenchCaster &b) {
                b.enemySide = enemy;
                b.skillList = {kSkillId};
            });
            casters.push_back(c);
            if (enemy)
                Main::GetEnemyTeamManager()->enemyList.emplace_back(c);
            else
                Main::GetSelfTeamManager()->AddItem(c);
        }
        for (int i = 0; i < kMissiles; ++i) {
            engine::GameObject *go = _game.engine().scene().CreateObject("missile");
            auto *flight = go->AddComponent<MissileMoveController>();
            // Frame moves the flight by hand through SetDeltaTime, so the component itself stays
            // disabled.
            flight->SetEnabled(false);
            flight->moveType = MissileMoveType::bessel;
            flight->speed = 0.05f;
            // Only odd indices are picked, and those are the enemies; the missiles start at x =
            // -4, on the other side.
            flight->entityTarget = casters[static_cast<size_t>(2 * i + 1)];
            flights.push_back(flight);
        }
        // frame is still 0 here, which makes CastAll launch all the missiles whatever IsFinish
        // says.
        CastAll();
    }
    // The sink is destroyed before _game, so it has to leave the notification manager here, while
    // both still live.
    ~Field() {
        Main::GetNotificationManager()->RemoveObserver(GlobalUIVariables::SetArmBtnCDState, &_sink);
        SkillDataReadHelper::ClearCache();
    }

    // Cooldowns are reset first because the last cast's is still running. A missile in flight is
    // left alone and starts over only at the first round of casts after it has finished.
    void CastAll() {
        for (BenchCaster *c : casters) {
            c->skillController->ResetAllCD();
            c->skillController->PlaySkill(kSkillId, false);
        }
        for (MissileMoveController *flight : flights)
            if (flight->IsFinish() || frame == 0) {
                flight->transform()->SetPosition({-4, 0, 0});
                flight->StartPlay();
            }
    }

    void Frame() {
        // The counter goes up before the test, so casts fall on frames 60, 120 and so on, and
        // frame 0 belongs to the constructor alone.
        if (++frame % kFramesPerCast == 0) {
            long before = bench::AllocationCount();
            CastAll();
            // Kept apart so that the caller can take the casts' share out of the total;
            // relaunching missiles counts as part of the cast.
            castAllocations += bench::AllocationCount() - before;
        }
        for (BenchCaster *c : casters)
            c->skillController->OnUpdate(kDt);
        for (MissileMoveController *flight : flights)
            flight->SetDeltaTime(kDt);
    }

    std::vector<BenchCaster *> casters;
    std::vector<MissileMoveController *> flights;
    long frame = 0;
    long castAllocations = 0;

private:
    // Declared before the sink, so the game is up before the constructor's body asks Main for its
    // managers, and goes down last.
    bench::Game _game;
    CooldownSink _sink;
};

void BM_SkillTick200(benchmark::State &state) {
    Field field;
    // Two rounds of casts first: the lists and snapshots reach their size once.
    for (int i = 0; i < 2 * kFramesPerCast; ++i)
        field.Frame();
    // Drops what the warm-up added, so that this sum and the count taken from start cover the same
    // frames.
    field.castAllocations = 0;
    long firstFrame = field.frame;
    long start = bench::AllocationCount();
    bench::SetCountingAllocations(true);
    for (auto _ : state)
        field.Frame();
    bench::SetCountingAllocations(false);
    // Counts the multiples of 60 passed in the timed loop. From frame 120 to 220 that is 3 - 2 = 1
    // round; a run of under 60 iterations has none, hence the guard below.
    long casts = field.frame / kFramesPerCast - firstFrame / kFramesPerCast;
    state.counters["allocs/tick"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - start - field.castAllocations),
                           benchmark::Counter::kAvgIterations);
    state.counters["allocs/cast"] =
        casts > 0 ? static_cast<double>(field.castAllocations) / static_cast<double>(casts * kCharacters) : 0.0;
}
BENCHMARK(BM_SkillTick200)->Unit(benchmark::kMicrosecond);

} // namespace
