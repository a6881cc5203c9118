/*
 * Sets up fights for the attack tests: it caches small hand-written body templates, places
 * fighters on either side, and spawns areas, attacks, missiles and lasers from event models. The
 * constructor caches the bodies first, because the spawn helpers name them by path. Fighters are
 * positioned by their bosom socket, so distances in a test are measured between sockets rather
 * than body origins. The spawn helpers fill in a model with a new id and hand it to the entity
 * manager, which returns the entity.
 */
#include "support/AttackFixture.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "data/RoundShape.h"
#include "data/SocketID.h"
#include "data/StillInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace test {

// Places the points evenly around a circle in the z = 0 plane, starting on the positive x axis:
// Ring(2, 4) gives about (2,0), (0,2), (-2,0) and (0,-2). The first point is not repeated at the
// end, so the line that uses it must have loop set. With 0 points the array is empty.
nlohmann::json Ring(float radius, int points) {
    nlohmann::json positions = nlohmann::json::array();
    for (int i = 0; i < points; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        positions.push_back({radius * std::cos(a), radius * std::sin(a), 0.0f});
    }
    return positions;
}

// Needs a booted game, since the template goes into the running resource manager. Entities whose
// model carries the same path use this body.
void CacheTemplate(const std::string &path, const nlohmann::json &json) {
    Main::GetResourceManager()->AddAsset(path, engine::Template::Parse(json, path));
}

namespace {

void CacheAttackBodies() {
    nlohmann::json area = nlohmann::json::parse(R"({"name": "area", "components": [{"type": "LineRenderer",
        "fields": {"useWorldSpace": false, "loop": true, "startWidth": 0.08, "endWidth": 0.08,
                   "startColor": "#FF8C1AFF", "endColor": "#FF8C1AFF", "sortingOrder": 500}}]})");
    // The points are relative to the body, as useWorldSpace is false, so the outline follows the
    // area when it is moved.
    area["components"][0]["fields"]["positions"] = Ring(2.0f, 32);
    CacheTemplate(kAreaBody, area);
    // The Tip child sits at x = 0.3, the right end of the drawn line, and the socket list refers
    // to it by name. Renaming the child or changing the length means changing both places.
    CacheTemplate(kMissileBody, nlohmann::json::parse(R"({"name": "missile",
        "components": [
            {"type": "SocketController", "fields": {"socketList": [{"ref": "Tip"}]}},
            {"type": "MissileMoveController", "fields": {"moveType": "line"}},
            {"type": "LineRenderer", "fields": {"positions": [[-0.3, 0, 0], [0.3, 0, 0]], "useWorldSpace": false,
                "startWidth": 0.15, "endWidth": 0.15, "startColor": "#FFE14DFF", "endColor": "#FFE14DFF",
                "sortingOrder": 500}}],
        "children": [{"name": "Tip", "transform": {"position": [0.3, 0, 0]}}]})"));
    // The beam is drawn in world space and has no positions here, so its ends do not follow the
    // body by themselves. The controller finds it through the reference to the Beam child.
    CacheTemplate(kLaserBody, nlohmann::json::parse(R"({"name": "laser",
        "components": [{"type": "LaserController",
                        "fields": {"lineRendererList": [{"ref": "Beam", "component": "LineRenderer"}]}}],
        "children": [{"name": "Beam", "components": [{"type": "LineRenderer", "fields": {
            "useWorldSpace": true, "startWidth": 0.1, "endWidth": 0.1, "startColor": "#66E6FFFF",
            "endColor": "#66E6FFFF", "sortingOrder": 500}}]}]})"));
    CacheTemplate(kDropBody, nlohmann::json::parse(R"({"name": "drop",
        "components": [
            {"type": "MissileMoveController", "fields": {"moveType": "line"}},
            {"type": "LineRenderer", "fields": {"positions": [[-0.2, 0, 0], [0.2, 0, 0]], "useWorldSpace": false,
                "startWidth": 0.1, "endWidth": 0.1, "startColor": "#E63333FF", "endColor": "#E63333FF"}}]})"));
}

} // namespace

// The battle fixture is a member and is complete before this body runs, so there is already a game
// to cache into.
AttackBattle::AttackBattle() {
    _b.Cache(kOwnBody);
    _b.Cache(kEnemyBody);
    CacheAttackBodies();
}

engine::Vector3 AttackBattle::Bosom(const CharacterEntity &c) {
    return c.GetSocketPosition(SocketID::BosomSocket);
}

// The socket moves along with the body, so shifting the body by the missing distance puts the
// socket on the target. With the body at (0,0) and its socket at (0,1), a target of (5,1) moves
// the body to (5,0). Without a body nothing is moved.
void AttackBattle::PlaceBosom(CharacterEntity &c, const engine::Vector3 &bosom) {
    engine::GameObject *body = c.body();
    if (!body)
        return;
    body->transform()->SetPosition(body->transform()->position() + (bosom - Bosom(c)));
}

// Spawning puts the fighter roughly in place; the exact position follows once the body and its
// socket exist. It joins the team last, already standing where the test wants it.
TestFighter *AttackBattle::Own(const engine::Vector3 &bosom, const std::function<void(TestFighter &)> &hook) {
    TestFighter *f = _b.Spawn<TestFighter>(kOwnBody, bosom, hook);
    if (!f)
        return nullptr;
    PlaceBosom(*f, bosom);
    _b.team().AddItem(f);
    return f;
}

TestFighter *AttackBattle::Enemy(const engine::Vector3 &bosom, const std::function<void(TestFighter &)> &hook) {
    // The side is set before the caller's hook, so the hook sees an enemy and may still change it.
    // The hook is captured by reference, which requires that the lambda is not kept beyond the
    // Spawn call.
    TestFighter *f = _b.Spawn<TestFighter>(kEnemyBody, bosom, [&hook](TestFighter &t) {
        t.enemySide = true;
        if (hook)
            hook(t);
    });
    if (!f)
        return nullptr;
    PlaceBosom(*f, bosom);
    _b.enemies().enemyList.emplace_back(f);
    return f;
}

// Builds an area that stays where it is: its movement list holds a single still segment lasting
// segmentTime. The result is not const, so a test can adjust it before passing it to SpawnArea.
std::shared_ptr<AOESkillEventModel> AttackBattle::RoundArea(float radius, int hitCount, float segmentTime) {
    auto event = std::make_shared<AOESkillEventModel>();
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    event->areaShapeInfo = std::move(round);
    event->hitInfo.hitCount = hitCount;
    auto still = std::make_unique<StillInfo>();
    still->time = segmentTime;
    event->moveInfoList.push_back(std::move(still));
    return event;
}

AOEEntity *AttackBattle::SpawnArea(CharacterEntity *owner, std::shared_ptr<const AOESkillEventModel> event,
                                   const engine::Vector3 &at) {
    AOEEntityModel model;
    model.id = entities().CreateID();
    model.path = kAreaBody;
    model.aoeSkillEventModel = std::move(event);
    model.owner = owner;
    // An area may have no owner or an owner without a body; it is then attached to nothing.
    if (owner && owner->body())
        model.attachingObject = owner->body()->transform();
    AOEEntity *area = entities().OnSpawn<AOEEntity>(std::move(model));
    // As the skill event does right after the spawn.
    if (area)
        area->transform()->SetPosition(at);
    return area;
}

AttackEntity *AttackBattle::SpawnAttack(CharacterEntity *owner, std::shared_ptr<const AttackSkillEventModel> event) {
    AttackEntityModel model;
    model.id = entities().CreateID();
    model.attackSkillEventModel = std::move(event);
    model.owner = owner;
    // A missing owner yields a null socket here, so the attachment is skipped and the position
    // below falls back to a default vector. Unlike the other spawns, no body path is given.
    if (engine::GameObject *socket = owner ? owner->GetSocket(SocketID::BosomSocket) : nullptr)
        model.attachingObject = socket->transform();
    model.position = owner ? owner->GetPosition() : engine::Vector3();
    return entities().OnSpawn<AttackEntity>(std::move(model));
}

MissileEntity *AttackBattle::SpawnMissile(CharacterEntity *owner, CharacterEntity *target,
                                          std::shared_ptr<const MissileSkillEventModel> event,
                                          const engine::Vector3 &at) {
    MissileEntityModel model;
    model.id = entities().CreateID();
    model.path = kMissileBody;
    // The position is part of the model, so the missile has it during the spawn, whereas an area
    // is moved after it.
    model.position = at;
    model.missileSkillEventModel = std::move(event);
    model.owner = owner;
    model.target = target;
    return entities().OnSpawn<MissileEntity>(std::move(model));
}

LaserEntity *AttackBattle::SpawnLaser(CharacterEntity *owner, std::shared_ptr<const LaserSkillEventModel> event,
                                      const engine::Vector3 &at) {
    LaserEntityModel model;
    model.id = entities().CreateID();
    // As with the missile, body and position travel in the model; no target is given, just the
    // owner.
    model.path = kLaserBody;
    model.position = at;
    model.laserSkillEventModel = std::move(event);
    model.owner = owner;
    return entities().OnSpawn<LaserEntity>(std::move(model));
}

} // namespace test
