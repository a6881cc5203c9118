#include "battle/manager/EntityManager.h"

void EntityManager::OnUpdate(float deltaTime) {
    _sortTimer += deltaTime;
    if (_sortTimer > 0.2f)
        _sortTimer = 0.0f;
}
