#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "enemyKinds.h"
#include "enemySkills.h"

// The behaviour trees of the enemy kinds, in the engine's tree format, built from the game's own
// tasks only: "AI/enemy/<slug>" for the kind and the "Xunhua" variant it fights with once tamed.
namespace enemytrees {

std::string PathFor(const enemykinds::Kind &kind);
nlohmann::ordered_json Tree(const enemykinds::Kind &kind, const enemyskills::BodySkills &skills);
// A tamed unit only strikes with its normal attack: the specials act for the enemy side.
nlohmann::ordered_json TamedTree(const enemykinds::Kind &kind);

} // namespace enemytrees
