#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

// Reveals the parts of an effect one by one after short random delays. Its object stays at scale
// 0 until the first part reappears. Restarts each time its object is enabled.
class DelayController : public engine::Component {
public:
    static constexpr float kMaxDelay = 0.6f;

    void OnEnable() override;

    // The parts to reveal.
    std::vector<engine::Handle<engine::GameObject>> effects;

private:
    static engine::Sequence RevealCor(engine::Handle<DelayController> controller,
                                      engine::Handle<engine::GameObject> part);
};
