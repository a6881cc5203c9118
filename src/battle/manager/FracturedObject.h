#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// A stand-in for a mesh-fracture component on the parent of pre-cut UI pieces: Explode sends each
// piece away from the centre at a speed that falls with its distance (the same flight every time)
// under a pull downward, spinning; ResetChunks stops them. Pieces move in canvas units.
class FracturedObject : public engine::Component {
public:
    static constexpr float kGravity = -2400.0f;

    void Explode(const engine::Vector3 &center, float force, float radius);
    void ResetChunks();
    bool exploding() const { return _exploding; }

    void Update() override;

private:
    struct Flight {
        engine::Vector3 velocity;
        float spin = 0.0f;
    };
    std::vector<Flight> _flights;
    bool _exploding = false;
};
