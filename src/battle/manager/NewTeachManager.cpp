/*
 * Keeps the passed flag of each tutorial step in a map in memory and mirrors it to the settings
 * store. OnInit fills the map from the store, IsPass answers from the map alone, and SetPass
 * writes the store first and the map second. Until OnInit has run, a step has no entry unless
 * SetPass gave it one.
 */
#include "battle/manager/NewTeachManager.h"

#include <string>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "progress/StoreTransaction.h"
#include "progress/storedValues.h"

namespace {

std::string KeyOf(int step) { return SettingsKeys::NewTeach(step); }

}  // namespace

NewTeachManager::NewTeachManager(engine::SettingsStore &settings) : _settings(settings) {}

void NewTeachManager::OnInit() {
    const int count = static_cast<int>(NewTeachType::Count);
    for (int step = 0; step < count; ++step)
        isPassMap[step] = false;
    StoreTransaction tx(_settings);
    for (int step = 0; step < count; ++step) {
        std::string key = KeyOf(step);
        // Only a stored 1 is passed; anything else but 0 is reported.
        if (std::optional<int> stored = storedvalues::ReadInt(_settings, key, 0, 1, 0))
            isPassMap[step] = *stored == 1;
        else
            _settings.SetInt(key, 0);
    }
    tx.Commit("the tutorial defaults");
}

bool NewTeachManager::IsPass(NewTeachType newTeachType) const {
    // find() rather than operator[], which would insert an entry and cannot be used in a const
    // method.
    auto it = isPassMap.find(static_cast<int>(newTeachType));
    return it != isPassMap.end() && it->second;
}

bool NewTeachManager::SetPass(NewTeachType newTeachType) {
    int step = static_cast<int>(newTeachType);
    // A failed write leaves the map as it was, so memory does not report a step the store did not
    // take.
    if (!_settings.SetInt(KeyOf(step), 1))
        return false;
    isPassMap[step] = true;
    return true;
}
