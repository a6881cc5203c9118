#pragma once

class CharacterEntity;

// One candidate of a ranked target query: the character and its ranking key (a squared
// distance, an angle difference or an area-test value; smaller ranks first). Built and used
// within one query.
class TargetItem {
public:
    CharacterEntity *target = nullptr;
    float distance = 0.0f;
};
