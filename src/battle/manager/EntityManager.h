#pragma once

// The registry of battle entities by id, held by Main. Main ticks it once per frame, second;
// the registry, the spawning and the target queries arrive with the battle entities.
class EntityManager {
public:
    EntityManager() = default;

    // Re-sorts sprite depth every 0.2 s once entities exist; until then only the timer runs.
    void OnUpdate(float deltaTime);

private:
    float _sortTimer = 0.0f;
};
