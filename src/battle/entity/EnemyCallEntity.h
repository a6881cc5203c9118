#pragma once

#include "engine/core/Component.h"

// An empty marker component of enemy summons' templates; nothing reads it.
class EnemyCallEntity : public engine::Component {};
