#pragma once

#include "engine/core/Component.h"

// Kept: an empty component that templates may carry; it does nothing.
class AddPosition_X : public engine::Component {};
