#pragma once

#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Horizontal: origin 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
// 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <> struct EnumNames<ImageType> {
    static constexpr std::pair<const char *, int> values[] = {{"Simple", 0}, {"Filled", 1}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<const char *, int> values[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
};

// A sprite (asset key) stretched over the rectangle, tinted by color; without a sprite a plain
// colour rectangle. A filled image shows fillAmount (0 to 1) of itself (cooldown overlays);
// preserveAspect fits the sprite's shape inside the rectangle. A missing sprite draws a magenta
// placeholder.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void SetFillAmount(float amount) { fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    // With the material's shader "UI/Wave" the picture is drawn in horizontal strips, each slid
    // sideways by the wave ("_Frequency", "_Magnitude" and the clock's time).
    void Draw(UIDrawContext &context) override;
    bool PopulateMesh(UIMesh &mesh, UIDrawContext &context) override;

private:
    struct Shape;
    bool Resolve(UIDrawContext &context, Shape &shape);
    void BuildFan(const Shape &shape, UIMesh &mesh) const;
    void DrawWave(UIDrawContext &context, const Shape &shape);
};

} // namespace engine
