#pragma once

#include <string>

#include "Canvas.h"
#include "artCatalog.h"

namespace placeholder_art {

// Draws one frame of a body's clip as a flat silhouette with a dark outline, facing right: idle
// breathes, run strides, the attack swings the gear, a hit leans back pale, death kneels and then
// lies flat, the entrance fades in. Effects are single pictures.
class BodyPainter {
public:
    static Canvas Paint(const BodyEntry &body, const std::string &clip, int frame);
    static Canvas PaintStill(const StillEntry &still);

private:
    struct Pose {
        float bob = 0.0f;
        float stride = 0.0f;
        int arm = 0; // 0 down, 1 raised, 2 thrust forward
        float lean = 0.0f;
        int pale = 0;
        int fade = 100;
        int lying = 0; // 0 standing, 1 kneeling, 2 flat
        bool wingsUp = true;
    };
    static Pose PoseFor(const std::string &clip, int frame);
    static void Humanoid(Canvas &c, const BodyEntry &body, const Pose &pose);
    static void LyingHumanoid(Canvas &c, const BodyEntry &body);
    static void Beast(Canvas &c, const BodyEntry &body, const Pose &pose);
    static void Beetle(Canvas &c, const BodyEntry &body, const Pose &pose);
    static void Flyer(Canvas &c, const BodyEntry &body, const Pose &pose);
    static void Crystal(Canvas &c, const BodyEntry &body, const std::string &clip, int frame);
    static void GearAt(Canvas &c, const BodyEntry &body, Point hand, int arm, float scale);
};

} // namespace placeholder_art
