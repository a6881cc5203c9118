#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Ground with relief: a grid of heights over the object's local x-z rectangle from (0, 0) to
// (size.x, size.z), resolutionX by resolutionZ samples, row by row along z (heights[z * resolutionX
// + x]), each scaled by size.y. No heights makes a flat plane. It answers ray casts only (the path
// finder's downward casts, the character controller's ground probe); overlaps ignore it.
class HeightFieldCollider : public Collider {
public:
    Vector3 size = {10.0f, 1.0f, 10.0f};
    int resolutionX = 2;
    int resolutionZ = 2;
    std::vector<float> heights;

    bool Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const override;
    float DistanceToSegment(const Vector3 &a, const Vector3 &b) const override;

    // The local height at sample (x, z); 0 outside the grid or without heights.
    float SampleHeight(int x, int z) const;
    // Largest counts a template may give (4096 by 4096 samples).
    static constexpr int kMaxResolution = 4096;

private:
    bool Valid() const;
    mutable bool _reported = false;
};

}  // namespace engine
