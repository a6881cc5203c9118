#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/ui/BaseMeshEffect.h"

// Bends a text along a curve: each vertex moves up by the text's width times curve at its place
// across the text (0 at the left edge, 1 at the right). A text without width is left straight.
class TextCurveController : public engine::BaseMeshEffect {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);

    void ModifyMesh(engine::UIMesh &mesh) override;

private:
    bool _reported = false;
};
