#pragma once

#include <string>
#include <vector>

// The sounds the game plays by asset path, each with the recipe the synthesiser follows for it
// (same paths, no code change, if real recordings replace the files).
namespace sound_synth {

enum class SoundKind {
    // Interface.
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
    Gem,
    Medal,
    // Battle: hits by weapon kind, shots, spells, buffs, deaths by body kind.
    Growl,
    Shatter,
    Shimmer,
    Revive,
    HitSlash,
    HitPierce,
    HitBlunt,
    HitClaw,
    HitMagic,
    Shot,
    Gunshot,
    SpellFire,
    SpellIce,
    SpellWind,
    SpellEarth,
    SpellLightning,
    SpellHeal,
    SpellSummon,
    BuffUp,
    BuffDown,
    ShieldUp,
    Stun,
    DeathHuman,
    DeathSmall,
    DeathBeast,
    DeathFlyer,
    DeathGiant,
    DeathBoss,
    // Eight-second loops: calm for the menus and the title, one per scene, and the boss fight.
    CalmLoop,
    TitleLoop,
    WindLoop,
    FireLoop,
    IceLoop,
    EarthLoop,
    BossLoop,
};

struct SoundEntry {
    std::string path;
    SoundKind kind;
    // Semitones up (or down) from the kind's pitch: -24 to 24.
    int pitch = 0;
    // Seconds, or 0 for the kind's own length; effects run 0.05 to 2 s.
    double length = 0.0;
};

bool IsMusic(SoundKind kind);
// The entry's seconds (its own or its kind's).
double LengthOf(const SoundEntry &entry);
// Empty when the recipe is in range, else one line naming the entry.
std::string CheckRecipe(const SoundEntry &entry);

// In a fixed order; the paths are logical asset paths without extension.
const std::vector<SoundEntry> &SoundCatalog();

} // namespace sound_synth
