#pragma once

#include <vector>

// The sounds the game plays by asset path, each with the kind of sound the synthesiser makes for
// it until real recordings replace the files (same paths, no code change).
namespace sound_synth {

enum class SoundKind {
    Click,
    RisingClick,
    Bell,
    Swoosh,
    Coin,
    Fanfare,
    Lament,
    PageFlip,
    Whoosh,
    PauseTone,
    Cash,
    CoinShower,
    Chime,
    Alarm,
    Growl,
    Shatter,
    Shimmer,
    Revive,
    // Eight-second loops: a calm one for the menus, a driving one for the battles.
    CalmLoop,
    BattleLoop,
};

struct SoundEntry {
    const char *path;
    SoundKind kind;
};

// In a fixed order; the paths are logical asset paths without extension.
const std::vector<SoundEntry> &SoundCatalog();

}  // namespace sound_synth
