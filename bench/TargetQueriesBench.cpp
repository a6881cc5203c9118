// The target queries of one busy battle frame: 200 characters (100 a side) gathering their
// candidates, one area search per shape kind and 20 halo searches; and candidate gathering by a
// scan of the opposing side against an x-y bucket index built for the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BenchField.h"
#include "app/Main.h"
#include "battle/entity/BaseAttackEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/TargetFindManager.h"
#include "core/ResourceManager.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/HitAmountsInfo.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

// This is both the edge of a bucket and the reach of a query on each axis. The 3 x 3 lookup
// depends on that: two points less than 3 apart on x, such as 2.9 and 5.8, are at most one bucket
// apart (0 and 1).
constexpr float kQueryRadius = 3.0f;

// Stands in for a real attack: it adds up the targets handed to it instead of acting on them, so
// what is timed is the search.
class BenchAttack : public BaseAttackEntity {
public:
    void Arm(CharacterEntity *attacker) { TakeOwner(attacker); }
    void LoadFinish() override { IsLoadFinish = true; }
    // Adds up over the whole run; the benchmark turns it into a per-frame figure at the end.
    void Beat(const CharacterList &targets) override { beaten += static_cast<int>(targets.size()); }
    int beaten = 0;
};

// The bench field and one attack of the first fighter's, at (2, 0).
class Field : public bench::BenchField {
public:
    // The base is constructed before this body runs, so fighters[0] can be read in the lambda.
    Field() {
        EntityManager &entities = *Main::GetEntityManager();
        EntityModel attackModel;
        attackModel.id = entities.CreateID();
        attack = entities.OnSpawn<BenchAttack>(std::move(attackModel), [this](BenchAttack &a) { a.Arm(fighters[0]); });
        attack->transform()->SetPosition({2, 0, 0});
    }

    BenchAttack *attack = nullptr;
};

void BM_AttackQueries200(benchmark::State &state) {
    // The field and the shapes are set up ahead of the loop, so their cost stays out of the
    // measured time.
    Field field;
    EntityManager &entities = *Main::GetEntityManager();
    HitAmountsInfo all;
    RoundShape round;
    round.radius = 3;
    SectorShape sector;
    sector.halfAngle = 45;
    sector.radius = 4;
    RectangleShape rectangle;
    HalfRectangleShape half;
    HalfHalfRectangleShape halfHalf;
    rectangle.width = half.width = halfHalf.width = 1;
    rectangle.length = half.length = halfHalf.length = 3;
    size_t candidates = 0;
    for (auto _ : state) {
        // Uses the fighter's own fieldOfView, where the two candidate benchmarks use kQueryRadius,
        // so the times here are not comparable with theirs.
        for (bench::BenchFighter *f : field.fighters)
            candidates += entities.GetTargets(f, f->fieldOfView, false).size();
        BenchAttack &attack = *field.attack;
        // The results of these five calls are not read here; what they hit shows up through the
        // attack's beaten count.
        attack.FindTargetInRound(round, all);
        attack.FindTargetInSector(sector, all);
        attack.FindTargetInRectangle(rectangle, all);
        attack.FindTargetInHalfRectangle(half, all);
        attack.FindTargetInHalfHalfRectangle(halfHalf, all);
        for (int i = 0; i < 20; ++i) {
            // Steps through fighters 0, 10, ... 190, so the field must hold at least 191 of them.
            bench::BenchFighter *holder = field.fighters[static_cast<size_t>(i) * 10];
            engine::Vector3 at = holder->GetPosition();
            std::optional<TargetFindManager::CharacterList> found;
            // Gives each of the five shapes four of the 20 searches; the round one, for example,
            // goes to i = 0, 5, 10 and 15, which are fighters 0, 50, 100 and 150.
            switch (i % 5) {
            case 0:
                found = TargetFindManager::FindTargetInRound(round, holder, false, at, all);
                break;
            case 1:
                found = TargetFindManager::FindTargetInSector(sector, holder, false, at, 0, all);
                break;
            case 2:
                found = TargetFindManager::FindTargetInRectangle(rectangle, holder, false, at, 0, all);
                break;
            case 3:
                found = TargetFindManager::FindTargetInHalfRectangle(half, holder, false, at, 0, all);
                break;
            default:
                found = TargetFindManager::FindTargetInHalfHalfRectangle(halfHalf, holder, false, at, 0, all);
                break;
            }
            // A search may give no list at all, which counts as zero.
            candidates += found ? found->size() : 0;
        }
        // Makes the sum count as used, so the compiler cannot drop the queries that feed it.
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["beaten/frame"] =
        benchmark::Counter(static_cast<double>(field.attack->beaten), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AttackQueries200)->Unit(benchmark::kMicrosecond);

// Every character's opponents within the query square, by a scan of the opposing side.
void BM_Candidates200_BruteForce(benchmark::State &state) {
    Field field;
    EntityManager &entities = *Main::GetEntityManager();
    size_t candidates = 0;
    for (auto _ : state) {
        for (bench::BenchFighter *f : field.fighters)
            candidates += entities.GetTargets(f, kQueryRadius, false).size();
        benchmark::DoNotOptimize(candidates);
    }
    // Candidates add up over all iterations and kAvgIterations divides by their number. The bucket
    // version reports under the same name, so the two figures can be compared.
    state.counters["candidates/frame"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Candidates200_BruteForce)->Unit(benchmark::kMicrosecond);

// The same answers from square buckets of the query's size over x-y, built anew each frame: a
// query looks at the 3 x 3 buckets around its own.
void BM_Candidates200_Buckets(benchmark::State &state) {
    Field field;
    // Keeps a copy of the position, so the inner loop reads it from the bucket without going back
    // to the character.
    struct Entry {
        CharacterEntity *character;
        engine::Vector3 position;
    };
    // Packs the cell's x into the high 32 bits and its y into the low ones. floor keeps negative
    // cells apart: x = -1 falls in cell -1, where a plain cast would put it in cell 0. The mask
    // stops a negative y from spilling its sign into the x half: cell (1, -1) becomes 0x1ffffffff.
    auto key = [](float x, float y) {
        int64_t cx = static_cast<int64_t>(std::floor(x / kQueryRadius));
        int64_t cy = static_cast<int64_t>(std::floor(y / kQueryRadius));
        return (cx << 32) ^ (cy & 0xffffffff);
    };
    // Index 0 holds the characters whose isEnemy is false, index 1 the others.
    std::unordered_map<int64_t, std::vector<Entry>> buckets[2];
    size_t candidates = 0;
    for (auto _ : state) {
        // Empties the lists but keeps the map entries and the vectors' capacity, so later frames
        // reuse the memory of earlier ones.
        for (auto &side : buckets)
            for (auto &[k, list] : side)
                list.clear();
        for (bench::BenchFighter *f : field.fighters) {
            // Filtering while the index is built spares the queries this test.
            if (!f->CanBeAttack())
                continue;
            engine::Vector3 p = f->GetPosition();
            buckets[f->isEnemy ? 1 : 0][key(p.x, p.y)].push_back({f, p});
        }
        for (bench::BenchFighter *f : field.fighters) {
            engine::Vector3 c = f->GetPosition();
            // The index is flipped against the one used for filling, so a character looks through
            // the opposing side.
            const auto &opponents = buckets[f->isEnemy ? 0 : 1];
            size_t found = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    auto it = opponents.find(key(c.x + dx * kQueryRadius, c.y + dy * kQueryRadius));
                    if (it == opponents.end())
                        continue;
                    // The nine buckets span 9 x 9 while the query square is 6 x 6, so each entry
                    // still needs the exact test. The comparison is strict, and z plays no part.
                    for (const Entry &e : it->second)
                        found +=
                            std::abs(e.position.x - c.x) < kQueryRadius && std::abs(e.position.y - c.y) < kQueryRadius;
                }
            candidates += found;
        }
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["candidates/frame"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Candidates200_Buckets)->Unit(benchmark::kMicrosecond);

} // namespace
