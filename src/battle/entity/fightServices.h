#pragma once

// What the combat formula calls on a crit, installed by Main's static initialisation: the crit
// talents of a player-side attacker through TalentManager, and the crit mark 0.5 above the
// defender's head socket for 10 s.
namespace fightservices {

void Install();
void Uninstall();

} // namespace fightservices
