/*
 * Builds the JSON bodies of the enemies' visual effects and collects them in one map by asset
 * path. Each builder derives the path from its arguments, hands path and body to Add and returns
 * the path for a skill or buff to name. Nothing is written to disk here: the content generator
 * walks templates() after all skills and buffs have been built, so a path asked for later would
 * have no file.
 */
#include "EnemyEffects.h"

#include <cmath>
#include <string>

using nlohmann::ordered_json;

namespace {

// The art draws at 100 pixels per unit; a warning ring is 256 pixels wide.
constexpr float kWarningRadius = 1.28f;
// The radius a spark covers at scale 1, 48 pixels at the art's 100 per unit; Blast divides by it.
constexpr float kSparkRadius = 0.48f;
constexpr int kEffectOrder = 450;

// Gives a radius as whole tenths, so that names hold no decimal point: 1.25 becomes "13". Radii of
// 1.21 and 1.24 both give "12" and so share one template.
std::string Tenths(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 10.0f)));
}

ordered_json Sprite(const std::string &picture, int order) {
    return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

ordered_json Scale(float s) {
    return {{"scale", {s, s, 1.0f}}};
}

} // namespace

// emplace leaves an existing entry alone, so the first body stored under a path stays. A path must
// therefore name everything that shapes its body.
std::string EnemyEffects::Add(const std::string &path, ordered_json body) {
    _templates.emplace(path, std::move(body));
    return path;
}

std::string EnemyEffects::Hit(const std::string &spark) {
    return Add("Go/enemy/hit/" + spark,
               {{"name", "hit_" + spark}, {"components", {Sprite("Tex/Go/effect/hit_" + spark + "_1", kEffectOrder)}}});
}

std::string EnemyEffects::Missile(const std::string &picture) {
    // The controller turns the holder's +z along the flight; the picture lies in the holder's
    // y-z plane so that it stays in view and points where it flies.
    ordered_json keysScale = {{"keys", {{0, 0, 1, 1}, {1, 1, 1, 1}}}};
    // The ref "Tip" must match the name of the second child, which sits 0.25 ahead on +z, the
    // direction of flight. The picture is a child as well, so its quarter turn leaves the holder's
    // own axes to the controller.
    ordered_json body = {
        {"name", "missile_" + picture},
        {"components",
         {{{"type", "SocketController"}, {"fields", {{"socketList", {{{"ref", "Tip"}}}}}}},
          {{"type", "MissileMoveController"}, {"fields", {{"moveType", "bessel"}, {"curveScale", keysScale}}}}}},
        {"children",
         {{{"name", "Picture"},
           {"transform", {{"rotation", {0, -90, 0}}}},
           {"components", {Sprite("Tex/Go/missile/" + picture, kEffectOrder)}}},
          {{"name", "Tip"}, {"transform", {{"position", {0, 0, 0.25}}}}}}}};
    return Add("Go/enemy/missile/" + picture, std::move(body));
}

std::string EnemyEffects::Thrown(const std::string &picture) {
    return Add("Go/enemy/thrown/" + picture,
               {{"name", "thrown_" + picture}, {"components", {Sprite("Tex/Go/missile/" + picture, kEffectOrder)}}});
}

std::string EnemyEffects::Warning(float radius) {
    std::string name = "circle_" + Tenths(radius);
    // The ring is scaled from its drawn size: a radius of 2.56 gives 2.56 / 1.28 = 2, under the
    // name "circle_26".
    ordered_json body = {{"name", "warning_" + name},
                         {"children",
                          {{{"name", "Ring"},
                            {"transform", Scale(radius / kWarningRadius)},
                            {"components", {Sprite("Tex/Go/warning/circle", 2)}}}}}};
    return Add("Go/enemy/warning/" + name, std::move(body));
}

std::string EnemyEffects::Blast(const std::string &spark, float radius) {
    std::string name = spark + "_" + Tenths(radius);
    // A radius of 1.2 scales the spark by 1.2 / 0.48 = 2.5. The name holds both spark and radius,
    // as both change the body.
    ordered_json body = {{"name", "blast_" + name},
                         {"children",
                          {{{"name", "Burst"},
                            {"transform", Scale(radius / kSparkRadius)},
                            {"components", {Sprite("Tex/Go/effect/hit_" + spark + "_2", kEffectOrder)}}}}}};
    return Add("Go/enemy/blast/" + name, std::move(body));
}

std::string EnemyEffects::Laser(const std::string &colour) {
    ordered_json beam = {{"type", "LineRenderer"},
                         {"fields",
                          {{"useWorldSpace", true},
                           {"startWidth", 0.22},
                           {"endWidth", 0.16},
                           {"texture", "Tex/Go/laser/" + colour},
                           {"textureMode", "Tile"},
                           {"sortingOrder", kEffectOrder}}}};
    // The controller finds its line through the ref "Beam", so the child must keep that name and
    // carry the LineRenderer.
    ordered_json body = {
        {"name", "laser_" + colour},
        {"components",
         {{{"type", "LaserController"},
           {"fields", {{"lineRendererList", {{{"ref", "Beam"}, {"component", "LineRenderer"}}}}, {"speed", 2.0}}}}}},
        {"children", {{{"name", "Beam"}, {"components", {beam}}}}}};
    return Add("Go/enemy/laser/" + colour, std::move(body));
}

std::string EnemyEffects::Aura(const std::string &kind) {
    return Add("Go/enemy/buff/" + kind,
               {{"name", "aura_" + kind}, {"components", {Sprite("Tex/Go/buff/" + kind, kEffectOrder)}}});
}
