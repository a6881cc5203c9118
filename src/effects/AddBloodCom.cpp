/*
 * Pins the two ends of a laser beam to this object and to target on each update, doing nothing
 * while either is absent.
 */
#include "effects/AddBloodCom.h"

#include "battle/skill/LaserController.h"
#include "engine/core/Transform.h"

void AddBloodCom::OnEnable() {
    _laserController = GetComponent<LaserController>();
}

void AddBloodCom::Update() {
    engine::Transform *to = target.Get();
    LaserController *beam = _laserController.Get();
    if (!to || !beam)
        return;
    beam->SetPosition(0, transform()->position());
    beam->SetPosition(1, to->position());
}
