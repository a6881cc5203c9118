#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// The looping idle of an animated picture drawn on a canvas: steps the Image on its own object
// through the frames, spread evenly over length seconds. The canvas draws it in its place among
// the panel's parts, which a sprite renderer could not.
class ShowIdleCom : public engine::Component {
public:
    // Set on the template.
    std::vector<std::string> frames;
    float length = 1.0f;

    void Update() override;

    // The frame index shown after t seconds (-1 without frames).
    int FrameAt(float t) const;

private:
    float _time = 0.0f;
};
