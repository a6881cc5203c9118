#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Ray.h"
#include "engine/core/Ray2D.h"
#include "engine/core/RaycastHit.h"
#include "engine/core/RaycastHit2D.h"

namespace engine {

class Collider;
class Collider2D;
class Transform;

// The physics queries: ray casts and overlap tests against the enabled colliders of active objects,
// filtered by layer mask (bit n = layer n; see Layers::GetMask). 3D queries see the 3D colliders,
// 2D queries (world x-y plane) the 2D ones. There is no simulation: queries answer from the colliders'
// current poses. Reach it with engine.GetSystem<PhysicsWorld>() or PhysicsWorld::Current().
class PhysicsWorld : public EngineSystem {
public:
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The physics of the running engine, or null.
    static PhysicsWorld *Current();

    // The nearest hit within maxDistance. A ray that starts inside a 3D collider does not hit it.
    // Colliders on ignoreHierarchy's object or below it are skipped (a mover probing past itself).
    std::optional<RaycastHit> Raycast(const Ray &ray, float maxDistance = kInfinity,
                                      uint32_t layerMask = kDefaultRaycastLayers,
                                      const Transform *ignoreHierarchy = nullptr) const;
    std::optional<RaycastHit> Raycast(const Vector3 &origin, const Vector3 &direction, float maxDistance = kInfinity,
                                      uint32_t layerMask = kDefaultRaycastLayers) const;
    // Colliders that touch the sphere / the capsule between the two end-point centres; in
    // registration order. Height fields take no part in overlaps.
    std::vector<Collider *> OverlapSphere(const Vector3 &center, float radius,
                                          uint32_t layerMask = kDefaultRaycastLayers) const;
    std::vector<Collider *> OverlapCapsule(const Vector3 &point0, const Vector3 &point1, float radius,
                                           uint32_t layerMask = kDefaultRaycastLayers) const;
    bool CheckCapsule(const Vector3 &point0, const Vector3 &point1, float radius,
                      uint32_t layerMask = kDefaultRaycastLayers) const;

    // The nearest 2D hit along the direction within distance; a zero direction tests the origin point.
    // A ray that starts inside a 2D collider hits it at distance 0.
    std::optional<RaycastHit2D> Raycast2D(const Vector2 &origin, const Vector2 &direction, float distance = kInfinity,
                                          uint32_t layerMask = kDefaultRaycastLayers) const;
    // The first 2D collider (registration order) that contains the point.
    Collider2D *OverlapPoint2D(const Vector2 &point, uint32_t layerMask = kDefaultRaycastLayers) const;
    std::vector<Collider2D *> OverlapCircle2D(const Vector2 &center, float radius,
                                              uint32_t layerMask = kDefaultRaycastLayers) const;

    // Colliders join while enabled (their OnEnable and OnDisable call these).
    void Add(Collider *collider);
    void Remove(Collider *collider);
    void Add(Collider2D *collider);
    void Remove(Collider2D *collider);
    size_t colliderCount() const { return _colliders.size() + _colliders2D.size(); }

private:
    template <class C>
    static bool Takes(const C *collider, uint32_t layerMask);

    std::vector<Handle<Collider>> _colliders;
    std::vector<Handle<Collider2D>> _colliders2D;
};

}  // namespace engine
