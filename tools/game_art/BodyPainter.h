#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "IconSet.h"
#include "artCatalog.h"

namespace game_art {

struct ClipEntry {
    std::string name;
    int frames = 1;
    double length = 1.0;
    bool loop = false;
    // How often each frame is listed, in order (empty: once each). The death clip holds its last
    // frame; it loops so the corpse does not stand up again before it is cleared.
    std::vector<int> repeats;
    // The frames in playing order when they are not simply 0, 1, ... (idle breathes in and out).
    std::vector<int> order;
};

// The clips of a body in controller order, the idle clip first: idle breathing, the run cycle, the
// attack's wind-up and strike, the hit, the knock-back (enemies), the fall (the fade is the death
// state's), the entrance (bodies that have one). A crystal idles, flashes and breaks.
std::vector<ClipEntry> ClipsOf(const BodyEntry &body);
std::vector<ClipEntry> CrystalClips();

// Paints the frames of the bodies: the icon's silhouette in the body's colour, lit from the upper
// left, outlined darker, facing right with its feet on the bottom row's centre, posed per frame.
class BodyPainter {
public:
    explicit BodyPainter(IconSet &icons) : _icons(icons) {}

    // False (error set) when the icon is missing or does not rasterise.
    bool Paint(const BodyEntry &body, const std::string &clip, int frame, Canvas &out);
    bool PaintCrystal(const CrystalEntry &crystal, const std::string &crystalIcon, const std::string &clip, int frame,
                      Canvas &out);
    // The silhouette alone, centred on a square of size pixels (portraits and buttons).
    bool PaintPortrait(const std::string &icon, Rgba tint, int size, float fill, Canvas &out);
    const std::string &error() const { return _error; }

    static int Width(const BodyEntry &body, int glyphWidth);
    static constexpr int kCrystalHeight = 180;
    static constexpr int kCrystalWidth = 120;

private:
    struct Pose {
        float lean = 0.0f;          // degrees, positive leans forward (to the right)
        float dx = 0.0f, dy = 0.0f; // in body heights
        float sx = 1.0f, sy = 1.0f;
        float pale = 0.0f, dark = 0.0f, alpha = 1.0f;
        int strike = 0; // 1 the strike, 2 its trail
    };
    static Pose PoseFor(const BodyEntry &body, const std::string &clip, int frame);
    // The icon at the size where its covered rows are glyphHeight pixels tall.
    const Mask *Glyph(const std::string &icon, int glyphHeight, int &x0, int &y0, int &x1, int &y1);
    void Strike(Canvas &c, const BodyEntry &body, float frontX, float height, int strike);

    IconSet &_icons;
    std::string _error;
};

// The figure look: mask coloured with tint, shading and an outline of the given width.
Canvas Figure(const Mask &shape, Rgba tint, float outline);

} // namespace game_art
