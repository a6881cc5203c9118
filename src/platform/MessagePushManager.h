#pragma once

#include "engine/core/Component.h"

// Push messages, dormant: starting it does nothing.
class MessagePushManager : public engine::Component {};
