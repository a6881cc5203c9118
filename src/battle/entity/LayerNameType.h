/*
 * Gathers layer names as compile-time constants, so that callers share one spelling and need no
 * instance of the struct. The values are plain C strings: comparing two of them with == compares
 * addresses, not text.
 */
#pragma once

// Names of the render and physics layers the battle uses.
struct LayerNameType {
    static constexpr const char *StageObject = "StageObject";
    static constexpr const char *CharacterEffect = "CharacterEffect";
    static constexpr const char *SceneEffect = "SceneEffect";
    static constexpr const char *UI = "UI";
    static constexpr const char *SceneTerran = "SceneTerran";
    static constexpr const char *SceneObject = "SceneObject";
    static constexpr const char *SceneDecoration = "SceneDecoration";
    static constexpr const char *Water = "Water";
    static constexpr const char *Player = "Player";
    static constexpr const char *Enemy = "Enemy";
    static constexpr const char *NPC = "NPC";
    static constexpr const char *UI3D = "UI3D";
    // The identifier and its text differ in case here, and again for the lower-case names further
    // down: callEntity holds "CallEntity". Use the constant's value, not its identifier, when a
    // layer is looked up by name.
    static constexpr const char *COVERUI = "CoverUI";
    static constexpr const char *NoRender = "NoRender";
    static constexpr const char *Fog = "Fog";
    static constexpr const char *Wall = "Wall";
    static constexpr const char *Default = "Default";
    static constexpr const char *terrian = "Terrian";
    static constexpr const char *blocks = "Blocks";
    static constexpr const char *guard = "Guard";
    static constexpr const char *callEntity = "CallEntity";
    static constexpr const char *door = "Door";
    static constexpr const char *Shuijing = "Shuijing";
};
