/*
 * Casts rays against a grid of heights in the object's local frame. Raycast checks the grid with
 * Valid, clips the ray to the box around the heights, then steps from cell to cell along the ray's
 * x-z track, testing two triangles in each, so most of a large grid's triangles are not tested.
 */
#include "engine/physics/HeightFieldCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/geometry.h"

namespace engine {

bool HeightFieldCollider::Valid() const {
    // Each side needs 2 samples or more, because Raycast divides by the count less 1 to get the
    // cell size.
    bool ok = resolutionX >= 2 && resolutionZ >= 2 && resolutionX <= kMaxResolution && resolutionZ <= kMaxResolution &&
              size.x > 0.0f && size.z > 0.0f &&
              (heights.empty() || heights.size() == static_cast<size_t>(resolutionX) * static_cast<size_t>(resolutionZ));
    // The mutable flag lets this const check log the first failure only, rather than once per ray.
    if (!ok && !_reported) {
        _reported = true;
        Log::Error("Height field on " + name() + " is malformed (resolution " + std::to_string(resolutionX) + " x " +
                   std::to_string(resolutionZ) + ", " + std::to_string(heights.size()) +
                   " heights); ray casts ignore it");
    }
    return ok;
}

float HeightFieldCollider::SampleHeight(int x, int z) const {
    if (heights.empty() || x < 0 || z < 0 || x >= resolutionX || z >= resolutionZ)
        return 0.0f;
    // With resolutionX 4, sample (1, 2) is at index 9.
    size_t i = static_cast<size_t>(z) * static_cast<size_t>(resolutionX) + static_cast<size_t>(x);
    return i < heights.size() ? heights[i] * size.y : 0.0f;
}

bool HeightFieldCollider::Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const {
    if (!Valid())
        return false;
    // The local frame is an affine image of the world, so a local ray with the mapped direction keeps
    // the world distance as its parameter.
    const Transform *t = transform();
    Vector3 o = t->InverseTransformPoint(ray.origin);
    Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
    // Both bounds start at 0, so a field without heights gets a box around its flat plane.
    float minH = 0.0f;
    float maxH = 0.0f;
    for (float h : heights) {
        minH = std::min(minH, h * size.y);
        maxH = std::max(maxH, h * size.y);
    }
    // Clip the ray to the field's bounding box.
    float t0 = 0.0f;
    float t1 = maxDistance;
    // The small margin gives the box of a flat field some thickness, so that rounding does not
    // lose hits on it.
    const float lo[3] = {0.0f, minH - 1e-4f, 0.0f};
    const float hi[3] = {size.x, maxH + 1e-4f, size.z};
    const float os[3] = {o.x, o.y, o.z};
    const float ds[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of sides is either outside them for its whole length or not
        // limited by them, and dividing by its direction would be useless.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i])
                return false;
            continue;
        }
        float a = (lo[i] - os[i]) / ds[i];
        float b = (hi[i] - os[i]) / ds[i];
        // A ray in the negative direction meets the upper side first.
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    // Walk the cells under the ray's x-z track, two triangles per cell.
    const float cx = size.x / static_cast<float>(resolutionX - 1);
    const float cz = size.z / static_cast<float>(resolutionZ - 1);
    Vector3 start = o + d * t0;
    // Clamped because an entry point on the far edge, or rounding, can name a cell past the grid:
    // with 5 samples the last cell is 3.
    int ix = std::clamp(static_cast<int>(std::floor(start.x / cx)), 0, resolutionX - 2);
    int iz = std::clamp(static_cast<int>(std::floor(start.z / cz)), 0, resolutionZ - 2);
    const float inf = std::numeric_limits<float>::infinity();
    int stepX = d.x > 0.0f ? 1 : (d.x < 0.0f ? -1 : 0);
    int stepZ = d.z > 0.0f ? 1 : (d.z < 0.0f ? -1 : 0);
    // tMaxX is where the ray crosses the next cell border in x, and tDeltaX the distance between
    // such borders. With cells 2 wide, o.x 3 and d.x 1, the ray starts in cell 1, crosses at 1 and
    // then every 2.
    float tMaxX = stepX == 0 ? inf : (((stepX > 0 ? ix + 1 : ix) * cx) - o.x) / d.x;
    float tMaxZ = stepZ == 0 ? inf : (((stepZ > 0 ? iz + 1 : iz) * cz) - o.z) / d.z;
    float tDeltaX = stepX == 0 ? inf : cx / std::fabs(d.x);
    float tDeltaZ = stepZ == 0 ? inf : cz / std::fabs(d.z);
    for (int steps = 0; steps < resolutionX + resolutionZ + 2; ++steps) {
        Vector3 p00(ix * cx, SampleHeight(ix, iz), iz * cz);
        Vector3 p10((ix + 1) * cx, SampleHeight(ix + 1, iz), iz * cz);
        Vector3 p01(ix * cx, SampleHeight(ix, iz + 1), (iz + 1) * cz);
        Vector3 p11((ix + 1) * cx, SampleHeight(ix + 1, iz + 1), (iz + 1) * cz);
        std::optional<geometry::Entry3> best;
        for (const auto &entry : {geometry::RayTriangle(o, d, p00, p10, p11), geometry::RayTriangle(o, d, p00, p11, p01)})
            if (entry && entry->distance >= t0 && entry->distance <= t1 && (!best || entry->distance < best->distance))
                best = entry;
        // Cells come in the order the ray meets them, so the first cell with a hit ends the
        // search.
        if (best) {
            hit.distance = best->distance;
            hit.point = ray.GetPoint(best->distance);
            hit.normal = t->TransformDirection(best->normal).Normalized();
            return true;
        }
        // For a vertical ray both values are infinite, so the walk ends after its one cell.
        if (tMaxX < tMaxZ) {
            if (tMaxX > t1)
                break;
            ix += stepX;
            tMaxX += tDeltaX;
        } else {
            if (tMaxZ > t1)
                break;
            iz += stepZ;
            tMaxZ += tDeltaZ;
        }
        if (ix < 0 || iz < 0 || ix > resolutionX - 2 || iz > resolutionZ - 2)
            break;
    }
    return false;
}

float HeightFieldCollider::DistanceToSegment(const Vector3 &, const Vector3 &) const {
    return std::numeric_limits<float>::infinity();
}

}  // namespace engine
