#pragma once

class ContentValidator;

namespace engine {
class Engine;
}

// The content validator's check of the character bodies: every body named by the character and
// enemy tables and every template under "Character/Own", "Character/Enemy" and
// "Character/shuijing" must hold its visual (SpriteRenderer and Animator) and its
// CharacterResource on its first child, four sockets, a controller that resolves and has an idle
// clip, sprites that resolve for the renderers and every clip frame, and a missTime of 1 (the
// death fade is made for it). The effect bodies the code spawns by name must resolve with their
// sprites. Called from ContentValidator::Run after the tables are loaded.
void CheckCharacterBodies(ContentValidator &validator, engine::Engine &engine);
