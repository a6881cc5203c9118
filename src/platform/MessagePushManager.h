#pragma once

#include "engine/Component.h"

// Push messages, dormant: starting it does nothing.
class MessagePushManager : public engine::Component {};
