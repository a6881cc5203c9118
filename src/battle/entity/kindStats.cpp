/*
 * Copies one level row of the property table into a character's fight data. The level comes from
 * the game manager, and no stat is written before the row is found.
 */
#include "battle/entity/kindStats.h"

#include <string>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "engine/core/Log.h"

namespace kinds {

bool ApplyLevelRow(CharacterEntity &entity, bool keepHitPoints) {
    MyGameManager *game = Main::GetGameManager();
    // Without a game manager the row of level 1 is used.
    int level = game ? game->GetLevel(entity.type) : 1;
    const CharacterLevelPropertyConfig *row = CharacterLevelPropertyConfig::GetConfig(entity.type, level);
    if (!row) {
        engine::Log::Error("No property row for character type " + std::to_string(entity.type) + " at level " +
                           std::to_string(level) + "; its stats are left as they are");
        return false;
    }
    // With keepHitPoints both the current and the maximum hit points stay: 40 of 100 remains 40 of
    // 100 even if the row says 120.
    if (!keepHitPoints)
        entity.fightData.SetHitPoints(row->hp, row->hp);
    entity.fightData.setAttr(AttributeType::PHYSICS_AP, row->atk);
    entity.fightData.setAttr(AttributeType::MAGIC_AP, row->mag);
    entity.fightData.setAttr(AttributeType::PHYSICS_DEF, row->def);
    entity.fightData.setAttr(AttributeType::MAGIC_DEF, row->mag_def);
    entity.fightData.setAttr(AttributeType::CRIT, row->crt);
    entity.isMagic = row->isMagic == 1;
    return true;
}

} // namespace kinds
