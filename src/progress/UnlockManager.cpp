/*
 * Loads the stored unlock flag of each character in the table into a map, and separately answers
 * whether a character may be used. The answer is worked out afresh from the reached level or the
 * purchase, so it does not depend on the map or on OnInit having filled it.
 */
#include "progress/UnlockManager.h"

#include "app/SettingsKeys.h"
#include "data/CharacterInfoConfig.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CharacterLevelManager.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "progress/storedValues.h"

void UnlockManager::OnInit() {
    InitIsUnlock();
}

void UnlockManager::InitIsUnlock() {
    isUnlockedMap.clear();
    StoreTransaction tx;
    engine::SettingsStore &store = tx.store();
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        std::string key = SettingsKeys::CharacterIsUnlock(type);
        // Only a missing key gives none; a non-integer value comes back as 0, thus locked, and is
        // not overwritten.
        if (std::optional<int> stored = storedvalues::ReadInt(store, key, 0)) {
            isUnlockedMap[type] = *stored == 1;
        } else {
            int value = row->isDefault ? 1 : 0;
            store.SetInt(key, value);
            isUnlockedMap[type] = value == 1;
        }
    }
    tx.Commit("the unlock flag defaults");
}

bool UnlockManager::IsUnlock(int characterType) {
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(characterType);
    if (!row)
        return false;
    // A negative unlockLevel marks a character that is bought, not earned.
    if (row->unlockLevel < 0)
        return CharacterLevelManager::isBuy(characterType);
    return row->unlockLevel <= LevelManager::GetReachedLevel(0);
}
