#pragma once

#include "engine/core/Sequence.h"

namespace engine {
class Component;
}

namespace mainhost {

// Starts a sequence that must outlive the entity that asks for it (death clear, hit flash,
// revival countdowns) on the application object. Without one (a scene without Main) it runs on
// the fallback host instead, ending with it, and says so once.
engine::SequenceHandle Start(engine::Sequence sequence, engine::Component &fallback);

} // namespace mainhost
