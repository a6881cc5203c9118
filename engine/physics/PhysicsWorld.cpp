/*
 * Keeps the enabled colliders in two lists, 3D and 2D, and answers each query by going through one
 * list and asking the colliders that pass Takes. Ray casts keep the nearest hit; overlaps compare
 * a collider's distance with the radius. Colliders enter and leave through Add and Remove, and
 * since the lists hold handles, an entry that no longer leads to a collider is skipped by queries
 * and dropped at the next Add or Remove on its list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// Gives null when no engine context is current, so callers must check the result.
PhysicsWorld *PhysicsWorld::Current() {
    EngineContext *engine = EngineContext::CurrentOrNull();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

template <class C>
bool PhysicsWorld::Takes(const C *collider, uint32_t layerMask) {
    if (!collider || !collider->isActiveAndEnabled() || collider->isDestroying())
        return false;
    int layer = collider->gameObject()->layer();
    // The range is checked before the shift, since shifting a 32-bit value by 32 or more is
    // undefined. Layer 3 passes a mask of 8.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray &ray, float maxDistance, uint32_t layerMask,
                                                const Transform *ignoreHierarchy) const {
    // The negated comparison also refuses NaN, which a plain test for less than 0 would let
    // through. An infinite length is allowed.
    if (!(maxDistance >= 0.0f) || ray.direction.SqrMagnitude() == 0.0f)
        return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Handle<Collider> &h : _colliders) {
        Collider *c = h.Get();
        if (!Takes(c, layerMask))
            continue;
        if (ignoreHierarchy && c->transform()->IsChildOf(ignoreHierarchy))
            continue;
        RaycastHit hit;
        // Each hit shortens the ray for the colliders after it: after a hit at 4 on a ray of 10,
        // the rest are asked only up to 4. On a tie the earlier collider in the list stays.
        float limit = best ? best->distance : maxDistance;
        if (c->Raycast(ray, limit, hit) && (!best || hit.distance < best->distance)) {
            hit.collider = c;
            best = hit;
        }
    }
    return best;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3 &origin, const Vector3 &direction, float maxDistance,
                                                uint32_t layerMask) const {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<Collider *> PhysicsWorld::OverlapCapsule(const Vector3 &point0, const Vector3 &point1, float radius,
                                                     uint32_t layerMask) const {
    std::vector<Collider *> out;
    // A negative radius counts as 0, which still finds colliders that the segment itself touches.
    float r = std::max(radius, 0.0f);
    for (const Handle<Collider> &h : _colliders) {
        Collider *c = h.Get();
        if (Takes(c, layerMask) && c->DistanceToSegment(point0, point1) <= r)
            out.push_back(c);
    }
    return out;
}

std::vector<Collider *> PhysicsWorld::OverlapSphere(const Vector3 &center, float radius, uint32_t layerMask) const {
    // A sphere is a capsule whose ends coincide, so DistanceToSegment must cope with a segment of
    // no length.
    return OverlapCapsule(center, center, radius, layerMask);
}

bool PhysicsWorld::CheckCapsule(const Vector3 &point0, const Vector3 &point1, float radius, uint32_t layerMask) const {
    // The same test as in OverlapCapsule, but it stops at the first match and builds no list.
    float r = std::max(radius, 0.0f);
    for (const Handle<Collider> &h : _colliders) {
        Collider *c = h.Get();
        if (Takes(c, layerMask) && c->DistanceToSegment(point0, point1) <= r)
            return true;
    }
    return false;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast2D(const Vector2 &origin, const Vector2 &direction, float distance,
                                                    uint32_t layerMask) const {
    if (!(distance >= 0.0f))
        return std::nullopt;
    Ray2D ray(origin, direction);
    std::optional<RaycastHit2D> best;
    for (const Handle<Collider2D> &h : _colliders2D) {
        Collider2D *c = h.Get();
        if (!Takes(c, layerMask))
            continue;
        RaycastHit2D hit;
        if (c->Raycast(ray, best ? best->distance : distance, hit) && (!best || hit.distance < best->distance)) {
            hit.collider = c;
            // A hit at 2.5 on a cast of 10 gives 0.25. An infinite or zero length has no useful
            // ratio and gives 0.
            hit.fraction = std::isfinite(distance) && distance > 0.0f ? hit.distance / distance : 0.0f;
            best = hit;
        }
    }
    return best;
}

Collider2D *PhysicsWorld::OverlapPoint2D(const Vector2 &point, uint32_t layerMask) const {
    for (const Handle<Collider2D> &h : _colliders2D) {
        Collider2D *c = h.Get();
        // Where several colliders cover the point, the first in the list wins, which depends on
        // the order they were enabled.
        if (Takes(c, layerMask) && c->DistanceToPoint(point) <= 0.0f)
            return c;
    }
    return nullptr;
}

std::vector<Collider2D *> PhysicsWorld::OverlapCircle2D(const Vector2 &center, float radius, uint32_t layerMask) const {
    std::vector<Collider2D *> out;
    float r = std::max(radius, 0.0f);
    for (const Handle<Collider2D> &h : _colliders2D) {
        Collider2D *c = h.Get();
        if (Takes(c, layerMask) && c->DistanceToPoint(center) <= r)
            out.push_back(c);
    }
    return out;
}

void PhysicsWorld::Add(Collider *collider) {
    std::erase_if(_colliders, [](const Handle<Collider> &h) { return !h.Get(); });
    // Adding a collider twice keeps one entry; with two, the overlap queries would return it
    // twice.
    if (std::find(_colliders.begin(), _colliders.end(), Handle<Collider>(collider)) == _colliders.end())
        _colliders.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider *collider) {
    std::erase_if(_colliders, [collider](const Handle<Collider> &h) { return !h.Get() || h.Get() == collider; });
}

void PhysicsWorld::Add(Collider2D *collider) {
    std::erase_if(_colliders2D, [](const Handle<Collider2D> &h) { return !h.Get(); });
    if (std::find(_colliders2D.begin(), _colliders2D.end(), Handle<Collider2D>(collider)) == _colliders2D.end())
        _colliders2D.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider2D *collider) {
    std::erase_if(_colliders2D, [collider](const Handle<Collider2D> &h) { return !h.Get() || h.Get() == collider; });
}

}  // namespace engine
