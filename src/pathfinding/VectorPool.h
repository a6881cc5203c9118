#pragma once

#include "pathfinding/RecordPool.h"
#include "pathfinding/Vector2.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// The pool of points of the pooled design, with its counter. Points are values now, so the path
// finder's own code never draws from it; it stays for callers that count on its behaviour.
class VectorPool : public RecordPool<Vector3> {
public:
    static constexpr int kMadeInAdvance = 2000;

    static VectorPool &GetInstance();
    // A fresh pool for the next test.
    static void ResetForTests();

    VectorPool();
};

// The same for Vector2.
class Vector2Pool : public RecordPool<Vector2> {
public:
    static constexpr int kMadeInAdvance = 2000;

    static Vector2Pool &GetInstance();
    static void ResetForTests();

    Vector2Pool();
};

} // namespace Lattice::PathFinding
