#pragma once

#include "engine/core/Component.h"

// The full-screen bloom of the UI camera. Enabling and disabling the component switches the
// effect on and off (Main::OpenBloom / CloseBloom). The glow pass itself comes with the other
// post-process renderers; until then the component is only the switch, so an enabled bloom
// costs the frame nothing.
class BloomRenderer : public engine::Component {};
