/*
 * Supplies the two callbacks in FightData::services, which receive the defender as a FightParty
 * and cast it back to CharacterEntity. Install sets both, and each looks up what it needs when it
 * is called; Uninstall resets the whole table to its default value.
 */
#include "battle/entity/fightServices.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/talent/TalentManager.h"
#include "data/FightData.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace fightservices {

void Install() {
    FightData::services.dealTalent = [](int talentType, FightParty &defender) {
        TalentManager *talents = Main::GetTalentManager();
        if (!talents)
            return;
        // The cast gives null for a party that is not a character, and the talent model is then
        // built with that null.
        auto *character = dynamic_cast<CharacterEntity *>(&defender);
        talents->Deal(static_cast<TalentType>(talentType), TalentModel{character});
    };
    FightData::services.showCritEffect = [](FightParty &defender) {
        auto *character = dynamic_cast<CharacterEntity *>(&defender);
        if (!character)
            return;
        engine::GameObject *head = character->GetSocket(FightData::kCritEffectSocket);
        engine::Vector3 at = character->GetSocketPosition(FightData::kCritEffectSocket) +
                             engine::Vector3(0, FightData::kCritEffectHeight, 0);
        // The head may be null, so the mark is placed by an explicit position after the spawn and
        // does not depend on having a parent.
        if (EffectEntity *effect = EffectEntity::Spawn(FightData::kCritEffectPath, FightData::kCritEffectDuration,
                                                       head ? head->transform() : nullptr))
            effect->transform()->SetPosition(at);
    };
}

void Uninstall() {
    FightData::services = {};
}

} // namespace fightservices
