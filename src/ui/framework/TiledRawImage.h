#pragma once

#include "engine/ui/RawImage.h"

// A raw image whose texture repeats at its own pixel size however large the rectangle is.
class TiledRawImage : public engine::RawImage {
public:
    void Draw(engine::UIDrawContext &context) override;
};
