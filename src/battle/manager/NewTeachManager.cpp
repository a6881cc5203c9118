#include "battle/manager/NewTeachManager.h"

#include <string>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"

namespace {

std::string KeyOf(int step) { return std::string(SettingsKeys::newTeachPrefix) + std::to_string(step); }

}  // namespace

NewTeachManager::NewTeachManager(engine::SettingsStore &settings) : _settings(settings) {}

void NewTeachManager::OnInit() {
    const int count = static_cast<int>(NewTeachType::Count);
    for (int step = 0; step < count; ++step)
        isPassMap[step] = false;
    for (int step = 0; step < count; ++step) {
        std::string key = KeyOf(step);
        if (_settings.HasKey(key))
            isPassMap[step] = _settings.GetInt(key) == 1;
        else
            _settings.SetInt(key, 0);
    }
}

bool NewTeachManager::IsPass(NewTeachType newTeachType) const {
    auto it = isPassMap.find(static_cast<int>(newTeachType));
    return it != isPassMap.end() && it->second;
}

void NewTeachManager::SetPass(NewTeachType newTeachType) {
    int step = static_cast<int>(newTeachType);
    _settings.SetInt(KeyOf(step), 1);
    isPassMap[step] = true;
}
