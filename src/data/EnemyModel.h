#pragma once

// One enemy of a round: its type (the key of "config/enemy_property"), when and where it comes,
// and a spar value that is copied onto the spawned enemy (the spar paid on death is the table's).
class EnemyModel {
public:
    int enemyType = 0;
    // Seconds after the round starts.
    float birthTime = 0.0f;
    // Percent of the way from the top spawn bound to the bottom one.
    float birthPositionY = 0.0f;
    // Distance to the left of the top bound's x.
    float birthPositionDeltaX = 0.0f;
    int jingshi = 0;
};
