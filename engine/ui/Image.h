#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/render/PreparedImage.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced, Tiled };
// Horizontal: origin 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
// 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <> struct EnumNames<ImageType> {
    static constexpr std::pair<const char *, int> values[] = {
        {"Simple", 0}, {"Filled", 1}, {"Sliced", 2}, {"Tiled", 3}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<const char *, int> values[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
};

// A sprite (asset key) stretched over the rectangle, tinted by color; without a sprite a plain
// colour rectangle. A filled image shows fillAmount (0 to 1) of itself (cooldown overlays);
// preserveAspect fits the sprite's shape inside the rectangle. A missing sprite draws a magenta
// placeholder.
//
// Sliced and tiled images cut the sprite by border (its pixels: left, bottom, right, top, one
// sprite pixel to one canvas unit): the corners keep their size, the edges and the centre stretch
// (sliced) or repeat (tiled). A tiled image without a border repeats the whole sprite. A rectangle
// smaller than two borders shrinks the borders in proportion.
class Image : public Graphic {
public:
    // One piece of a sliced or tiled image: where it goes in the rectangle and which part of the
    // sprite it shows (both with the lower-left origin).
    struct Piece {
        Rect target;
        Rect source;
    };
    // At most this many tiles are drawn; a tiny sprite over a large rectangle stops there.
    static constexpr size_t kMaxPieces = 4096;

    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    std::vector<float> border;

    void SetFillAmount(float amount) { fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    // With the material's shader "UI/Wave" the picture is drawn in horizontal strips, each slid
    // sideways by the wave ("_Frequency", "_Magnitude" and the clock's time).
    void Draw(UIDrawContext &context) override;
    bool PopulateMesh(UIMesh &mesh, UIDrawContext &context) override;

    // The pieces of a sliced (tiled false) or tiled image of the sprite rectangle spriteRect over
    // target. A border with fewer than four entries counts as none.
    static std::vector<Piece> SlicePieces(const Rect &target, const Rect &spriteRect, const std::vector<float> &border,
                                          bool tiled);
    // The picture as last drawn, kept while it stays the same (see PreparedImage).
    const PreparedImage &prepared() const { return _prepared; }

private:
    struct Shape;
    bool Resolve(UIDrawContext &context, Shape &shape);
    float FillStart() const;
    // Draws a radial fill through the renderer's batch; false when it must be drawn as a fan.
    bool DrawSector(UIDrawContext &context, const Shape &shape) const;
    void BuildFan(const Shape &shape, UIMesh &mesh) const;
    void DrawWave(UIDrawContext &context, const Shape &shape);

    PreparedImage _prepared;
};

} // namespace engine
