#pragma once

// One talent stone found: the talent (a TalentType value) and the stone level 1 to 3.
struct DropTalentItem {
    int talentType = 0;
    int talentLevel = 0;
};
