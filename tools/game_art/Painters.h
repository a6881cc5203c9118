#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// The pictures that need no icon, or only an icon that has been rasterised already: effects, the
// UI kit's frames and bars, the scenes' ground and sky. Each function is a pure function of its
// arguments.
namespace game_art::paint {

// A soft ground shadow.
Canvas Shadow(int width, int height);
// A glowing elliptic ring; inner 0 to 1 is the hole's share of the radius.
Canvas GlowRing(int width, int height, Rgba colour, float inner);
// An n-pointed star burst.
Canvas StarBurst(int size, Rgba colour, int points);
// Frame i of n of a rising burst of light (revive) or a turning ring (career switch).
Canvas ReviveBurst(int frame, int frames);
Canvas SwitchBurst(int frame, int frames, const Canvas &glyph);
// Frame i of 3 of a hit spark for a weapon kind (sword, spear, blunt, bow, gun, magic, claw,
// fire, ice).
Canvas HitSpark(const std::string &kind, int frame);
// The missiles: arrow, bullet, fireball, iceball, magic_orb, rock; facing right.
Canvas Missile(const std::string &kind);
// A beam segment that tiles along x.
Canvas LaserBeam(Rgba colour);
// A jagged bolt across the picture; variant picks the path.
Canvas Lightning(int variant);
// A warning area on the ground: circle or rect.
Canvas Warning(const std::string &shape);
// A buff's ground aura (or, for the shield, a bubble).
Canvas Aura(const std::string &kind);

// The UI kit: a framed panel, buttons in three looks, tabs, bars, a slot frame.
Canvas Panel(int size, int border, Rgba rim, Rgba fill);
Canvas Button(int width, int height, Rgba colour, const std::string &look);
Canvas Tab(int width, int height, bool on);
Canvas Bar(int width, int height, Rgba colour, bool back);
Canvas Slot(int size);
Canvas CloseButton(int size);
// A round or rounded-square badge behind a portrait.
Canvas Badge(int size, Rgba rim, Rgba fill, bool round);
// A gem with facets (talent stones).
Canvas Gem(int size, Rgba colour);
// A desaturated, darker copy (the greyed-out skill button).
Canvas Darkened(const Canvas &c);

// The scene layers: the ground that tiles both ways, the strip along its far edge, the sky with
// the hills that tiles along x.
Canvas Ground(int size, Rgba light, Rgba dark, uint32_t seed);
Canvas Edge(int width, int height, Rgba edge, Rgba ground, uint32_t seed);
Canvas Back(int width, int height, Rgba sky, Rgba skyLow, Rgba hills, uint32_t seed);

} // namespace game_art::paint
