#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The attachment points of an attack body (a missile's tip first), set on its template. Missiles
// and their move controller read the first socket as the hit position.
class SocketController : public engine::Component {
public:
    // Not read.
    float radius = 0.0f;
    // The sockets, index = socket number.
    std::vector<engine::Handle<engine::GameObject>> socketList;
    // Authoring aid only (sockets drawn as spheres).
    bool debug = false;
};
