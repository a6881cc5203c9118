#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/entity/AOEEntity.h"
#include "battle/entity/AOEEntityModel.h"
#include "battle/entity/AttackEntity.h"
#include "battle/entity/AttackEntityModel.h"
#include "battle/entity/LaserEntity.h"
#include "battle/entity/LaserEntityModel.h"
#include "battle/entity/MissileEntity.h"
#include "battle/entity/MissileEntityModel.h"
#include "data/AOESkillEventModel.h"
#include "data/AttackSkillEventModel.h"
#include "data/LaserSkillEventModel.h"
#include "data/MissileSkillEventModel.h"
#include "support/BattleFixture.h"

namespace test {

// Bodies of attack objects, small templates put into the cache by AttackBattle.
constexpr const char *kAreaBody = "Test/attacks/area";       // a ring of radius 2
constexpr const char *kMissileBody = "Test/attacks/missile"; // a socket "Tip" and a flight
constexpr const char *kLaserBody = "Test/attacks/laser";     // a beam line
constexpr const char *kDropBody = "Test/attacks/drop";       // a flight only
constexpr const char *kOwnBody = "Character/Own/shooter";
constexpr const char *kEnemyBody = "Character/Enemy/goblin_scout";

// Points of a closed ring of the radius about the origin in x-y, as line positions.
nlohmann::json Ring(float radius, int points);
// Parses the template and puts it into the resource cache under path.
void CacheTemplate(const std::string &path, const nlohmann::json &json);

// The game booted for attack tests: character and attack bodies cached, fighters placed by their
// bosom socket (the point every search measures) and joined to their side, the records as the
// skill events fill them and the attack kinds spawned from them.
class AttackBattle {
public:
    AttackBattle();

    BattleFixture &b() { return _b; }
    EntityManager &entities() { return _b.entities(); }

    // A fighter of the own team (or the enemy list) whose bosom socket is at bosom.
    TestFighter *Own(const engine::Vector3 &bosom, const std::function<void(TestFighter &)> &hook = {});
    TestFighter *Enemy(const engine::Vector3 &bosom, const std::function<void(TestFighter &)> &hook = {});
    // Moves the body so that the bosom socket is at the point.
    static void PlaceBosom(CharacterEntity &c, const engine::Vector3 &bosom);
    static engine::Vector3 Bosom(const CharacterEntity &c);

    // An area record: a round area, the hit rhythm and one still segment of segmentTime.
    static std::shared_ptr<AOESkillEventModel> RoundArea(float radius, int hitCount, float segmentTime);
    AOEEntity *SpawnArea(CharacterEntity *owner, std::shared_ptr<const AOESkillEventModel> event,
                         const engine::Vector3 &at);
    AttackEntity *SpawnAttack(CharacterEntity *owner, std::shared_ptr<const AttackSkillEventModel> event);
    MissileEntity *SpawnMissile(CharacterEntity *owner, CharacterEntity *target,
                                std::shared_ptr<const MissileSkillEventModel> event, const engine::Vector3 &at);
    LaserEntity *SpawnLaser(CharacterEntity *owner, std::shared_ptr<const LaserSkillEventModel> event,
                            const engine::Vector3 &at);

private:
    BattleFixture _b;
};

} // namespace test
