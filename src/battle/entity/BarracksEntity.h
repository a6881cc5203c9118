#pragma once

#include "battle/entity/BaseStageEntity.h"

// A barracks: only the stage behaviour. Nothing in the game spawns one yet.
class BarracksEntity : public BaseStageEntity {};
