#pragma once

class CharacterEntity;

// The stats of the own character kinds from their table rows.
namespace kinds {

// Hit points (and their maximum, unless keepHitPoints), both attacks, both defences and crit from
// the level row of (type, its level); isMagic from the row. False, with one line naming type and
// level, when the row is missing: the stats stay as they were.
bool ApplyLevelRow(CharacterEntity &entity, bool keepHitPoints);

} // namespace kinds
