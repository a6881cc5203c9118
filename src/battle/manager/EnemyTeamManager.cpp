#include "battle/manager/EnemyTeamManager.h"

void EnemyTeamManager::OnInit(engine::Transform *top, engine::Transform *down) {
    _top = top;
    _down = down;
}
