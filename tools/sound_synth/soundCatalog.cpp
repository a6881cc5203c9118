/*
 * Holds the fixed list of sounds to make, and the rules that give an entry its length and decide
 * whether it is valid. The list joins a hand-written table with death sounds whose paths are put
 * together from two name tables; it is built once, on first use, and then shared. Building it
 * checks nothing, so a caller has to pass entries through CheckRecipe, and LengthOf relies on the
 * limits checked there. Both treat music apart from effects through IsMusic.
 */
#include "soundCatalog.h"

#include <cstdio>

namespace sound_synth {

namespace {

using K = SoundKind;

// One death sound before its path is built: name becomes part of the path, while kind and pitch
// are copied into the entry. Bodies of the same kind share a recipe and differ by pitch.
struct Death {
    const char *name;
    SoundKind kind;
    int pitch;
};

// The careers' death sounds ("audio/character/<career>/dead") and the enemies'
// ("audio/character/enemy/<enemy>_dead"), as the tables name them, by body kind.
const Death kCareers[] = {
    {"pc", K::DeathHuman, 0},           {"pc_dilong", K::DeathHuman, -3},  {"pc_tianlong", K::DeathHuman, 2},
    {"shooter", K::DeathHuman, 4},      {"sniper", K::DeathHuman, 1},      {"master", K::DeathHuman, 5},
    {"zhaohuanshi", K::DeathHuman, 7},  {"lieren", K::DeathHuman, 3},      {"longqishi", K::DeathHuman, 6},
    {"yuanguwuling", K::DeathFlyer, 2}, {"qilongfashi", K::DeathHuman, 8},
};
// Within this table no kind and pitch pair occurs twice, which keeps the enemies' recipes
// distinct. A career may still match an enemy: pc_tianlong and flame_caster are both DeathHuman at
// 2.
const Death kEnemies[] = {
    {"goblin_scout", K::DeathSmall, 2},
    {"goblin_spearman", K::DeathSmall, 0},
    {"wind_wolf", K::DeathBeast, 2},
    {"harpy", K::DeathFlyer, 3},
    {"goblin_shieldbearer", K::DeathSmall, -2},
    {"goblin_shaman", K::DeathSmall, 4},
    {"storm_ogre", K::DeathGiant, 0},
    {"tempest_lord", K::DeathBoss, 0},
    {"ember_imp", K::DeathSmall, 6},
    {"lava_hound", K::DeathBeast, -2},
    {"fire_bat", K::DeathFlyer, 6},
    {"magma_shieldbearer", K::DeathHuman, -4},
    {"flame_caster", K::DeathHuman, 2},
    {"inferno_brute", K::DeathGiant, -2},
    {"blaze_king", K::DeathBoss, -3},
    {"frost_goblin", K::DeathSmall, 5},
    {"snow_wolf", K::DeathBeast, 4},
    {"ice_wraith", K::DeathFlyer, 8},
    {"glacier_guard", K::DeathHuman, -3},
    {"frost_witch", K::DeathHuman, 6},
    {"yeti", K::DeathGiant, 2},
    {"frost_titan", K::DeathBoss, 2},
    {"mud_golem", K::DeathGiant, -5},
    {"stone_beetle", K::DeathBeast, -4},
    {"sand_wasp", K::DeathFlyer, 9},
    {"rock_shieldbearer", K::DeathHuman, -6},
    {"earth_shaman", K::DeathHuman, 0},
    {"cave_troll", K::DeathGiant, -4},
    {"quake_giant", K::DeathGiant, -7},
    {"earth_colossus", K::DeathBoss, -6},
};

std::vector<SoundEntry> Build() {
    // The optional third value is the pitch, so related sounds can share a kind: hit_spear,
    // hit_bow and hit_gun are all HitPierce, the last two at 5 and 9. Paths carry no extension and
    // must be unique, as each one names its own output file.
    std::vector<SoundEntry> c = {
        {"audio/bg/fengmian", K::TitleLoop},
        {"audio/bg/main_view_bg", K::CalmLoop},
        {"audio/bg/fightBoss", K::BossLoop},
        {"audio/bg/feng_scene_bg", K::WindLoop},
        {"audio/bg/huo_scene_bg", K::FireLoop},
        {"audio/bg/bing_scene_bg", K::IceLoop},
        {"audio/bg/tu_scene_bg", K::EarthLoop},
        {"audio/ui/char_skill_btn_click", K::Click},
        {"audio/ui/mainview_btns_click", K::Click, 3},
        {"audio/ui/main_difficulty", K::Click, -3},
        {"audio/ui/char_upgrade_btn_click", K::RisingClick},
        {"audio/ui/talent_upgrade_btn_click", K::Chime},
        {"audio/ui/shop_buy_btn_click", K::Cash},
        {"audio/ui/shop_fly_jinbi", K::CoinShower},
        {"audio/ui/drop", K::Coin},
        {"audio/ui/drop_jinbi", K::Coin, 2},
        {"audio/ui/drop_zuanshi", K::Gem},
        {"audio/ui/drop_xunzhang", K::Medal},
        {"audio/ui/chose_level", K::Bell},
        {"audio/ui/closeview", K::Swoosh},
        {"audio/ui/new_teac_nextpage", K::PageFlip},
        {"audio/ui/new_teach_move", K::Whoosh},
        {"audio/ui/pause", K::PauseTone},
        {"audio/ui/win", K::Fanfare},
        {"audio/ui/lose", K::Lament},
        {"audio/ui/boss_yujing", K::Alarm},
        {"audio/character/enemy/huoqiuguai_bianda", K::Growl},
        {"audio/character/guard/shuijing_break", K::Shatter},
        {"audio/character/guard/zhuanzhi", K::Shimmer},
        {"audio/character/pc/revive", K::Revive},
        {"audio/skill/hit_sword", K::HitSlash},
        {"audio/skill/hit_spear", K::HitPierce},
        {"audio/skill/hit_blunt", K::HitBlunt},
        {"audio/skill/hit_bow", K::HitPierce, 5},
        {"audio/skill/hit_gun", K::HitPierce, 9},
        {"audio/skill/hit_magic", K::HitMagic},
        {"audio/skill/hit_claw", K::HitClaw},
        {"audio/skill/shoot_bow", K::Shot},
        {"audio/skill/shoot_gun", K::Gunshot},
        {"audio/skill/shoot_magic", K::Shot, 7},
        {"audio/skill/spell_fire", K::SpellFire},
        {"audio/skill/spell_ice", K::SpellIce},
        {"audio/skill/spell_wind", K::SpellWind},
        {"audio/skill/spell_earth", K::SpellEarth},
        {"audio/skill/spell_lightning", K::SpellLightning},
        {"audio/skill/spell_heal", K::SpellHeal},
        {"audio/skill/spell_summon", K::SpellSummon},
        {"audio/buff/buff_up", K::BuffUp},
        {"audio/buff/buff_down", K::BuffDown},
        {"audio/buff/shield", K::ShieldUp},
        {"audio/buff/stun", K::Stun},
    };
    // The two groups place the name differently: "pc" becomes "audio/character/pc/dead", while
    // "yeti" becomes "audio/character/enemy/yeti_dead".
    for (const Death &d : kCareers)
        c.push_back({std::string("audio/character/") + d.name + "/dead", d.kind, d.pitch});
    for (const Death &d : kEnemies)
        c.push_back({std::string("audio/character/enemy/") + d.name + "_dead", d.kind, d.pitch});
    return c;
}

} // namespace

bool IsMusic(SoundKind kind) {
    // Depends on the order of the SoundKind enum: CalmLoop must stay the first music kind, with
    // every effect before it. An effect added after it would be given eight seconds and skip the
    // length check.
    return kind >= SoundKind::CalmLoop;
}

// Picks the length in seconds in a fixed order: music is always 8, whatever the entry says; next
// comes a positive length set in the entry; last the default of its kind. A Click with length 0
// lasts 0.08, and with length 0.2 it lasts 0.2.
double LengthOf(const SoundEntry &entry) {
    if (IsMusic(entry.kind))
        return 8.0;
    if (entry.length > 0.0)
        return entry.length;
    switch (entry.kind) {
    case K::Click:
        return 0.08;
    case K::RisingClick:
    case K::PageFlip:
    case K::Shot:
        return 0.22;
    case K::PauseTone:
    case K::Swoosh:
    case K::HitSlash:
    case K::HitPierce:
    case K::HitClaw:
    case K::Gunshot:
        return 0.3;
    case K::Coin:
    case K::HitBlunt:
    case K::HitMagic:
    case K::Gem:
    case K::Cash:
        return 0.45;
    case K::Whoosh:
    case K::Chime:
    case K::Medal:
    case K::BuffUp:
    case K::BuffDown:
    case K::ShieldUp:
    case K::Stun:
    case K::Shatter:
        return 0.7;
    case K::Bell:
    case K::CoinShower:
    case K::DeathHuman:
    case K::DeathSmall:
    case K::DeathBeast:
    case K::DeathFlyer:
    case K::SpellFire:
    case K::SpellIce:
    case K::SpellWind:
    case K::SpellEarth:
    case K::SpellLightning:
    case K::SpellHeal:
    case K::SpellSummon:
    case K::Growl:
        return 0.9;
    case K::DeathGiant:
    case K::Revive:
    case K::Shimmer:
        return 1.3;
    case K::Fanfare:
    case K::Alarm:
    case K::DeathBoss:
        return 1.6;
    case K::Lament:
        return 1.9;
    // An effect kind added to the enum without a case above ends up here and lasts one second.
    default:
        return 1.0;
    }
}

// Returns an empty string for a valid entry, otherwise one line about the first rule it breaks.
// Messages are cut to 255 characters by the buffer, so a very long path can push out the reason.
std::string CheckRecipe(const SoundEntry &entry) {
    char line[256];
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. Two dots in a row are refused anywhere, even inside a name such as
    // "audio/a..b", so no path can climb out of the folder.
    if (entry.path.rfind("audio/", 0) != 0 || entry.path.find("..") != std::string::npos) {
        std::snprintf(line, sizeof line, "%s: the path is not under audio/", entry.path.c_str());
        return line;
    }
    if (entry.pitch < -24 || entry.pitch > 24) {
        std::snprintf(line, sizeof line, "%s: pitch %d is out of range -24 to 24", entry.path.c_str(), entry.pitch);
        return line;
    }
    // A length of 0 passes because it asks LengthOf for the default. Music is exempt, since
    // LengthOf ignores its length field.
    if (!IsMusic(entry.kind) &&
        (entry.length < 0.0 || (entry.length > 0.0 && (entry.length < 0.05 || entry.length > 2.0)))) {
        std::snprintf(line, sizeof line, "%s: length %g s is out of range 0.05 to 2", entry.path.c_str(), entry.length);
        return line;
    }
    return {};
}

const std::vector<SoundEntry> &SoundCatalog() {
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference; entries keep the order in which Build adds them.
    static const std::vector<SoundEntry> catalog = Build();
    return catalog;
}

} // namespace sound_synth
