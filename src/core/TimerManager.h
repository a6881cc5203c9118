#pragma once

namespace engine {
class GameObject;
}

namespace Lattice {

class TimerBehaviour;

// Finds the countdown of an object, adding one when it has none.
class TimerManager {
public:
    // Null without an object.
    static TimerBehaviour *GetTimer(engine::GameObject *obj);
};

}  // namespace Lattice
