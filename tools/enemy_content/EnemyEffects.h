#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

// The effect bodies the enemy skills name (hit sparks, missiles, warning rings, blasts, lasers,
// buff auras), built as templates over the pictures the art tool draws under "Tex/Go/". A skill
// asks for a path; the generator writes every path asked for once.
class EnemyEffects {
public:
    // A hit spark of a weapon family ("sword", "fire", ...), shown for half a second.
    std::string Hit(const std::string &spark);
    // A homing missile with the picture "Tex/Go/missile/<picture>".
    std::string Missile(const std::string &picture);
    // A warning ring of the given radius on the ground.
    std::string Warning(float radius);
    // The visible body of an area of the given radius, drawn as a large spark.
    std::string Blast(const std::string &spark, float radius);
    // A thrown object (a picture of "Tex/Go/missile/") that the throw moves itself.
    std::string Thrown(const std::string &picture);
    // A laser beam in one of the art's three colours ("red", "blue", "green").
    std::string Laser(const std::string &colour);
    // An aura over a buffed character ("attack", "defence", "speed", "stun", ...).
    std::string Aura(const std::string &kind);

    // Every template asked for, by asset path.
    const std::map<std::string, nlohmann::ordered_json> &templates() const { return _templates; }

private:
    std::string Add(const std::string &path, nlohmann::ordered_json body);

    std::map<std::string, nlohmann::ordered_json> _templates;
};
