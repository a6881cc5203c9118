#pragma once

namespace Lattice::PathFinding {

// The states of a path follower. requestMove and Moving belong to patrol moves; DoOtherRequest,
// DoOther and FinishOther to moves ordered by the owner. NavMeshMove never enters Idle or
// MoveBack (the old demo mover uses Idle).
enum class ObjectState {
    Wait = 0,
    Idle = 1,
    requestMove = 2,
    Moving = 3,
    MoveBack = 4,
    DoOtherRequest = 5,
    DoOther = 6,
    FinishOther = 7,
    Think = 8,
};

} // namespace Lattice::PathFinding
