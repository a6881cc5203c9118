#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/AttributeBuffModel.h"
#include "data/ClearBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"
#include "support/BattleFixture.h"

namespace test {

using BuffRecords = std::vector<std::shared_ptr<const BaseBuffModel>>;

// Buff records of the common shapes, to adjust before they are written.
std::shared_ptr<AttributeBuffModel> AttributeRecord(int id, AttributeType type, int value, float duration);
std::shared_ptr<StateBuffModel> StateRecord(int id, StateBuffType type, float duration);
std::shared_ptr<ImmuneBuffModel> ImmuneRecord(int id, ImmuneType type, float duration);
std::shared_ptr<ShieldBuffModel> ShieldRecord(int id, float hp, int max, float duration);
std::shared_ptr<ClearBuffModel> ClearRecord(int id, std::vector<int> cleared);
// The records as buff files ("buff/<id>.txt"), through the buff writer.
std::map<std::string, std::string> BuffFiles(const BuffRecords &records);

// The game booted over a copy of the assets holding the records' buff files (and any extra
// files), with the shipped character bodies cached so fighters load inside their spawn.
class BuffBattle {
public:
    explicit BuffBattle(const BuffRecords &records, std::map<std::string, std::string> extraAssets = {},
                        const std::filesystem::path &dataDirectory = {});

    BattleFixture &b() { return *_b; }
    // A fighter of the own team / the enemy list at a position (its body's feet).
    TestFighter *Own(const engine::Vector3 &at, const std::function<void(TestFighter &)> &hook = {});
    TestFighter *Enemy(const engine::Vector3 &at, const std::function<void(TestFighter &)> &hook = {});
    // Ticks the character's buffs directly, n times (no frame runs).
    static void Tick(CharacterEntity &carrier, float deltaTime, int n = 1);
    // The listed buffs of the character that still run.
    static int Running(const CharacterEntity &carrier);

private:
    std::unique_ptr<BattleFixture> _b;
};

} // namespace test
