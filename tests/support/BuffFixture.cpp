/*
 * Makes buff records with test defaults, turns them into asset files and boots a battle whose
 * asset folder contains them. The files must exist before the game starts, so BuffBattle takes the
 * records in its constructor; changing a record afterwards does not alter the file. Fighters are
 * spawned from two cached bodies and entered in their side's list, after which Tick drives their
 * buffs without running frames and Running counts what is left.
 */
#include "support/BuffFixture.h"

#include "battle/buff/AttributeBuff.h"
#include "battle/buff/BuffController.h"
#include "battle/buff/HaloBuff.h"
#include "battle/buff/ImmuneBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/buff/StateBuff.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BuffFileWriter.h"

namespace test {

namespace {

constexpr const char *kOwnBody = "Character/Own/shooter";
constexpr const char *kEnemyBody = "Character/Enemy/goblin_scout";

// Fills only what the record kinds share, so id 7 is named "buff 7"; other fields keep their
// defaults until the caller sets them.
template <class Record> std::shared_ptr<Record> Named(int id, float duration) {
    auto record = std::make_shared<Record>();
    record->id = id;
    record->name = "buff " + std::to_string(id);
    record->duration = duration;
    return record;
}

// A list can still hold buffs that have ended, so its size is not the answer.
template <class Kind> int CountRunning(const std::vector<std::unique_ptr<Kind>> &list) {
    int n = 0;
    for (const auto &buff : list)
        n += buff->isEnded() ? 0 : 1;
    return n;
}

} // namespace

std::shared_ptr<AttributeBuffModel> AttributeRecord(int id, AttributeType type, int value, float duration) {
    auto record = Named<AttributeBuffModel>(id, duration);
    record->positive = true;
    record->max = 1;
    // Relies on a newly made record already having one item in its list.
    AttributeBuffItem &item = record->buffItemList.front();
    item.attributeType = type;
    item.value = value;
    item.isAdd = true;
    return record;
}

std::shared_ptr<StateBuffModel> StateRecord(int id, StateBuffType type, float duration) {
    auto record = Named<StateBuffModel>(id, duration);
    record->stateBuffType = type;
    return record;
}

std::shared_ptr<ImmuneBuffModel> ImmuneRecord(int id, ImmuneType type, float duration) {
    auto record = Named<ImmuneBuffModel>(id, duration);
    record->immuneType = type;
    return record;
}

std::shared_ptr<ShieldBuffModel> ShieldRecord(int id, float hp, int max, float duration) {
    auto record = Named<ShieldBuffModel>(id, duration);
    record->hp = hp;
    record->max = max;
    record->isPrecent = false;
    return record;
}

std::shared_ptr<ClearBuffModel> ClearRecord(int id, std::vector<int> cleared) {
    auto record = Named<ClearBuffModel>(id, 0.0f);
    record->clearBuffIDList = std::move(cleared);
    return record;
}

// The id alone makes the file name, so of two records with the same id the later one replaces the
// earlier.
std::map<std::string, std::string> BuffFiles(const BuffRecords &records) {
    std::map<std::string, std::string> files;
    for (const auto &record : records)
        files["buff/" + std::to_string(record->id) + ".txt"] = BuffFileWriter::ToText(*record);
    return files;
}

BuffBattle::BuffBattle(const BuffRecords &records, std::map<std::string, std::string> extraAssets,
                       const std::filesystem::path &dataDirectory) {
    std::map<std::string, std::string> files = BuffFiles(records);
    // merge moves over only paths not yet present: if an extra file has the same path as a
    // record's file, the record's file stays.
    files.merge(extraAssets);
    _b = std::make_unique<BattleFixture>(BattleFixture::StoreIn{dataDirectory}, files);
    _b->Cache(kOwnBody);
    _b->Cache(kEnemyBody);
}

// The fighter joins the team after its spawn, so the hook runs before it is listed. A failed spawn
// returns null and lists nothing.
TestFighter *BuffBattle::Own(const engine::Vector3 &at, const std::function<void(TestFighter &)> &hook) {
    TestFighter *f = _b->Spawn<TestFighter>(kOwnBody, at, hook);
    if (f)
        _b->team().AddItem(f);
    return f;
}

TestFighter *BuffBattle::Enemy(const engine::Vector3 &at, const std::function<void(TestFighter &)> &hook) {
    // The side is set before the caller's hook, which can therefore still change it. The hook is
    // captured by reference, so it has to run within this call; the cached body lets the spawn
    // finish here.
    TestFighter *f = _b->Spawn<TestFighter>(kEnemyBody, at, [&hook](TestFighter &t) {
        t.enemySide = true;
        if (hook)
            hook(t);
    });
    if (f)
        _b->enemies().enemyList.emplace_back(f);
    return f;
}

void BuffBattle::Tick(CharacterEntity &carrier, float deltaTime, int n) {
    // The controller is looked up again on each pass, so a character without one, or one that
    // loses it during an update, is skipped.
    for (int i = 0; i < n; ++i)
        if (carrier.buffController)
            carrier.buffController->OnUpdate(deltaTime);
}

int BuffBattle::Running(const CharacterEntity &carrier) {
    const BuffController *c = carrier.buffController.get();
    if (!c)
        return 0;
    return CountRunning(c->shieldBuffList) + CountRunning(c->immuneBuffList) + CountRunning(c->attributeBuffList) +
           CountRunning(c->haloBuffList) + CountRunning(c->stateBuffList);
}

} // namespace test
