#pragma once

#include <map>

// Whether a character may be used. IsUnlock is the one rule every screen and the shop ask.
class UnlockManager {
public:
    void OnInit();
    // Loads the stored unlock flags, writing the table's default for missing ones.
    void InitIsUnlock();

    // Mended: a character with unlockLevel >= 0 is available once that level is reached at
    // difficulty 0 (so it survives a restart and a replay of an older level); a diamond
    // character once bought. False for a type outside the character table.
    static bool IsUnlock(int characterType);

    // Kept: loaded and written as designed, consulted by nothing.
    static inline std::map<int, bool> isUnlockedMap;
};
