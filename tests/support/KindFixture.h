#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IBaseEventAction.h"
#include "app/NotificationData.h"
#include "battle/entity/EnemyEntity.h"
#include "support/BattleFixture.h"

class CrystalEntity;
class PlayerEntity;
class SlotEntity;

namespace test {

// Records the notifications of the given names the bus carries while it lives, in order.
class BusRecorder : public IBaseEventAction {
public:
    explicit BusRecorder(std::vector<std::string> names);
    ~BusRecorder() override;
    void HandleNotification(const NotificationData &notification) override;
    std::vector<std::string> ListNotificationString() override { return _names; }

    size_t Count(const std::string &name) const;
    // The last one of that name, or null.
    const NotificationData *Last(const std::string &name) const;

    std::vector<NotificationData> sent;

private:
    std::vector<std::string> _names;
};

// The battle-wide values the kinds read, set for a test and put back after it: the running
// battle flag, the difficulty, the level in play, the idle heal share and the drop tallies.
class BattleState {
public:
    BattleState(bool fighting, int difficulty);
    ~BattleState();
    BattleState(const BattleState &) = delete;
    BattleState &operator=(const BattleState &) = delete;

private:
    int _difficulty;
    int _level;
    float _heal;
};

// The game booted for tests of the character kinds, with a running battle at a difficulty and a
// seeded random source; spawners for each kind at a point.
class KindBattle {
public:
    explicit KindBattle(int difficulty = 0, bool fighting = true, uint64_t seed = 7);

    BattleFixture &b() { return _b; }
    PlayerEntity *Hero(const engine::Vector3 &at = {-3.5f, -1.8f, 0}, int type = 100);
    CrystalEntity *Crystal(const engine::Vector3 &at = {-6.0f, -0.5f, 0});
    EnemyEntity *Enemy(const engine::Vector3 &at, EnemyEntity::KindFields fields);
    // The guard slot of tests/fixtures/battle/GuardSlot.json (careers 200 and 201) at its point.
    SlotEntity *Slot();
    // Hits target with the attacker's block until it dies (at most 40 hits, 0.1 s apart).
    void HitUntilDead(CharacterEntity &attacker, CharacterEntity &target);

private:
    BattleFixture _b;
    std::unique_ptr<BattleState> _state;
};

} // namespace test
