/*
 * Supports tests of the character kinds: it records bus notifications, sets the global battle
 * values for the length of a test and spawns heroes, crystals, enemies and slots. KindBattle boots
 * the game first and sets the battle values after that. Its members are destroyed in reverse, so
 * the values are put back while the managers still exist.
 */
#include "support/KindFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "progress/LevelManager.h"

namespace test {

// The bus is given this object's address, so a recorder has to stay where it was built until its
// destructor removes it. Built while there is no bus, it records nothing.
BusRecorder::BusRecorder(std::vector<std::string> names) : _names(std::move(names)) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        for (const std::string &name : _names)
            bus->RegisterObserver(name, this);
}

BusRecorder::~BusRecorder() {
    if (NotificationManager *bus = Main::GetNotificationManager())
        for (const std::string &name : _names)
            bus->RemoveObserver(name, this);
}

void BusRecorder::HandleNotification(const NotificationData &notification) {
    sent.push_back(notification);
}

size_t BusRecorder::Count(const std::string &name) const {
    return static_cast<size_t>(
        std::count_if(sent.begin(), sent.end(), [&](const NotificationData &n) { return n.Name() == name; }));
}

// The pointer refers into sent, so the next recorded notification may invalidate it; copy what
// must outlast further frames.
const NotificationData *BusRecorder::Last(const std::string &name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->Name() == name)
            return &*it;
    return nullptr;
}

// The initialisers save the old values before the body overwrites them. The heal share is saved
// but not changed, so a test can set it freely.
BattleState::BattleState(bool fighting, int difficulty)
    : _difficulty(LevelManager::difficulty), _level(LevelManager::currentFightLevel),
      _heal(MyGameManager::selfCurvePercent) {
    Main::isFighting = fighting;
    LevelManager::difficulty = difficulty;
    LevelManager::currentFightLevel = 1;
    MyGameManager::ResetBattleDrops();
}

BattleState::~BattleState() {
    // The flag was not saved; it ends as false whatever it was before.
    Main::isFighting = false;
    LevelManager::difficulty = _difficulty;
    LevelManager::currentFightLevel = _level;
    MyGameManager::selfCurvePercent = _heal;
    MyGameManager::ResetBattleDrops();
}

KindBattle::KindBattle(int difficulty, bool fighting, uint64_t seed)
    : _state(std::make_unique<BattleState>(fighting, difficulty)) {
    // Seeding after the boot keeps draws made during start-up from shifting the test's sequence.
    _b.engine().random().Seed(seed);
}

PlayerEntity *KindBattle::Hero(const engine::Vector3 &at, int type) {
    return _b.Spawn<PlayerEntity>("Character/Own/pc", at, [type](PlayerEntity &p) { p.type = type; });
}

CrystalEntity *KindBattle::Crystal(const engine::Vector3 &at) {
    CrystalEntity *crystal = _b.Spawn<CrystalEntity>("Character/shuijing/shuijing_feng", at);
    // The team finds its crystal through this handle, so a second crystal takes the first one's
    // place.
    _b.team().shuijingEntity = engine::Handle<CharacterEntity>(crystal);
    return crystal;
}

EnemyEntity *KindBattle::Enemy(const engine::Vector3 &at, EnemyEntity::KindFields fields) {
    // The body comes from the level row for the type; a type without a row gets the goblin scout.
    const EnemyLevelPropertyConfig *row = EnemyEntity::RowFor(fields.type, "a test");
    EntityModel model;
    model.id = _b.entities().CreateID();
    model.path = row ? row->path : "Character/Enemy/goblin_scout";
    model.position = at;
    EnemyEntity *enemy = EnemyEntity::Spawn(std::move(model), fields);
    if (enemy)
        _b.enemies().AddEnemy(enemy);
    return enemy;
}

SlotEntity *KindBattle::Slot() {
    std::ifstream in(std::string(QUILLON_TEST_FIXTURES) + "/battle/GuardSlot.json");
    std::stringstream text;
    text << in.rdbuf();
    // This parse throws on bad JSON, including the empty text a missing file leaves. Null is
    // returned only for a template that fails to parse or instantiate, or that has no slot.
    std::shared_ptr<engine::Template> prefab =
        engine::Template::Parse(nlohmann::json::parse(text.str()), "battle/GuardSlot.json");
    if (!prefab)
        return nullptr;
    engine::GameObject *root = _b.engine().Instantiate(*prefab);
    return root ? root->GetComponentInChildren<SlotEntity>(true) : nullptr;
}

void KindBattle::HitUntilDead(CharacterEntity &attacker, CharacterEntity &target) {
    // The target may be destroyed while the frames run; the handle then reads null and ends the
    // loop, where the reference would dangle. The attacker has no such guard and must live
    // throughout.
    engine::Handle<CharacterEntity> victim(&target);
    // The limit stops a target that takes no damage from looping forever: 40 hits of 6 frames are
    // 240 frames, or 4 s. Reaching it raises no failure, so the caller has to check for the death.
    for (int hits = 0; victim.Get() && victim.Get()->fightData.hp > 0 && hits < 40; ++hits) {
        victim.Get()->BeatenBackClient(attacker.fightData, &attacker, nullptr, nullptr, 1.0f);
        _b.Seconds(0.1f);
    }
}

} // namespace test
