#pragma once

// One castable skill of a character. Area attacks keep a weak reference to the skill that
// spawned them and read its id for their error line; the timeline, cooldown and events arrive
// with the skill runtime.
class SkillObject {
public:
    int skillId = 0;
};
