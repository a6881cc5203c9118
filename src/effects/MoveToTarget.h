#pragma once

#include "engine/core/Component.h"

// Kept: an empty component that templates may carry; it does nothing.
class MoveToTarget : public engine::Component {};
