/*
 * Links transforms into a hierarchy and derives world poses from local ones on demand. Setters
 * store a local value and mark the subtree stale; the next query folds the chain of ancestors
 * downwards and caches each link. Two flags track this: a move or scale spoils the pose alone, a
 * rotation or new parent spoils the rotation too. Both marking walks stop early, relying on one
 * rule: a flag set on a transform is set throughout its subtree. Code that writes a local field
 * directly must keep that rule.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// A zero scale gives 0 rather than infinity, so a point taken into a flattened axis lands at 0
// there.
float SafeInverse(float v) { return v != 0.0f ? 1.0f / v : 0.0f; }

// Compares bits, not values: -0.0 differs from 0.0 and still gets stored, while a NaN with the
// same bits counts as unchanged, where == would call it different.
template <class T>
bool SameBits(const T &a, const T &b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform::~Transform() = default;

Transform *Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds on " + name() + ": " + std::to_string(index));
        return nullptr;
    }
    return _children.items()[static_cast<size_t>(index)];
}

// Resolves one segment per round, taking the first child of that name not being destroyed, without
// going back to try a later namesake. "MainCanvas/Root" is cut at index 10 and the search resumes
// at 11.
Transform *Transform::Find(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const Transform *current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Catches a leading, doubled or trailing slash: for "A/" start becomes 2, equal to the
        // size, so the loop runs once more and meets an empty segment.
        if (segment.empty())
            return nullptr;
        const Transform *next = nullptr;
        for (Transform *child : current->_children.items())
            if (child->gameObject()->name() == segment && !child->gameObject()->isDestroying()) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform *>(current);
}

Transform *Transform::root() {
    Transform *t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

// Starts at this transform itself, which so counts as its own child; SetParent relies on that to
// refuse a transform as its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform *ancestor) const {
    for (const Transform *t = this; t; t = t->_parent)
        if (t == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const TransformList &list = _parent ? _parent->_children : scene()._roots;
    size_t index = list.IndexOf(this);
    return index >= list.size() ? 0 : static_cast<int>(index);
}

void Transform::SetSiblingIndex(int index) {
    TransformList &list = _parent ? _parent->_children : scene()._roots;
    list.Move(this, static_cast<size_t>(std::max(index, 0)));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform *parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent " + name() + " under its own descendant " + parent->name());
        return;
    }
    if (parent && &parent->scene() != &scene()) {
        Log::Error("Cannot parent " + name() + " under an object of another scene");
        return;
    }
    // Read before detaching, while the local values still refer to the old parent.
    Pose world = WorldPose();
    DetachFromParent();
    _parent = parent;
    PoseChanged();
    if (parent)
        parent->_children.PushBack(this);
    else
        scene().AddRoot(this);
    // Solves world = parent * local for the local part. Without rotation, a world x of 10 under a
    // parent at x 4 with scale 2 gives (10 - 4) * 0.5 = 3, and a world scale of 1 becomes 0.5.
    if (worldPositionStays) {
        if (parent) {
            Pose p = parent->WorldPose();
            Quaternion inv = p.rotation.Inverse();
            Vector3 local = inv * (world.position - p.position);
            _localPosition = {local.x * SafeInverse(p.scale.x), local.y * SafeInverse(p.scale.y), local.z * SafeInverse(p.scale.z)};
            _localRotation = (inv * world.rotation).Normalized();
            _localScale = {world.scale.x * SafeInverse(p.scale.x), world.scale.y * SafeInverse(p.scale.y),
                           world.scale.z * SafeInverse(p.scale.z)};
        } else {
            _localPosition = world.position;
            _localRotation = world.rotation;
            _localScale = world.scale;
        }
    }
    PoseChanged();
    if (!gameObject()->isDestroying())
        scene().UpdateActiveInHierarchy(gameObject());
    OnParentChanged();
}

void Transform::DetachFromParent(bool later) {
    PoseChanged();
    // _parent selects the list, so it may be cleared only after the removal.
    TransformList &list = _parent ? _parent->_children : scene()._roots;
    if (later)
        list.RemoveLater(this);
    else
        list.Remove(this);
    _parent = nullptr;
}

// Setting a value a transform already has (a canvas root placed each frame) keeps the poses below
// it: same bits, same pose.
void Transform::SetLocalPosition(const Vector3 &p) {
    if (SameBits(_localPosition, p))
        return;
    _localPosition = p;
    PlaceChanged();
}
void Transform::SetLocalRotation(const Quaternion &q) {
    if (SameBits(_localRotation, q))
        return;
    _localRotation = q;
    PoseChanged();
}
void Transform::SetLocalScale(const Vector3 &s) {
    if (SameBits(_localScale, s))
        return;
    _localScale = s;
    PlaceChanged();
}

void Transform::PoseChanged() {
    // Both flags must be set to stop: after a mere move the pose is stale, but rotations below may
    // still be marked good and the walk has to reach them.
    if (_worldPoseStale && _worldRotationStale)
        return;
    _worldPoseStale = true;
    _worldRotationStale = true;
    for (Transform *child : _children.items())
        child->PoseChanged();
}

void Transform::PlaceChanged() {
    if (_worldPoseStale)
        return;
    _worldPoseStale = true;
    for (Transform *child : _children.items())
        child->PlaceChanged();
}

Transform::Pose Transform::WorldPose() const {
    if (!_worldPoseStale)
        return _worldPose;
    // Folded from the nearest ancestor whose pose is known (or the root) down, keeping each
    // link's pose on the way, so a deep object costs one walk.
    const Transform *chain[64];
    int depth = 0;
    const Transform *known = nullptr;
    for (const Transform *t = this; t && depth < 64; t = t->_parent) {
        if (!t->_worldPoseStale) {
            known = t;
            break;
        }
        chain[depth++] = t;
    }
    Pose pose = known ? known->_worldPose : Pose{};
    for (int i = depth - 1; i >= 0; --i) {
        const Transform *t = chain[i];
        // Position comes first because it needs the parent's rotation and scale, which the next
        // two lines replace with this link's own. Parent at x 10 with scale 2, child at local x 3:
        // 10 + 2 * 3 = 16.
        pose.position = pose.position + pose.rotation * Vector3::Scale(pose.scale, t->_localPosition);
        pose.rotation = pose.rotation * t->_localRotation;
        pose.scale = Vector3::Scale(pose.scale, t->_localScale);
        t->_worldPose = pose;
        t->_worldPoseStale = false;
        t->_worldRotationStale = false;
    }
    return pose;
}

Quaternion Transform::WorldRotation() const {
    // The same fold as WorldPose's, rotations only, from the nearest ancestor whose rotation is
    // known, so the bits match what WorldPose gives.
    const Transform *chain[64];
    int depth = 0;
    const Transform *known = nullptr;
    for (const Transform *t = this; t; t = t->_parent) {
        if (!t->_worldRotationStale) {
            known = t;
            break;
        }
        if (depth == 64)
            return WorldPose().rotation;
        chain[depth++] = t;
    }
    Quaternion rotation = known ? known->_worldPose.rotation : Quaternion{};
    for (int i = depth - 1; i >= 0; --i) {
        const Transform *t = chain[i];
        rotation = rotation * t->_localRotation;
        // Only the rotation is filled in; _worldPoseStale stays as it was, so position and scale
        // are still computed when asked for.
        t->_worldPose.rotation = rotation;
        t->_worldRotationStale = false;
    }
    return rotation;
}

void Transform::SetPosition(const Vector3 &p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!_parent)
        return _localRotation;
    return _worldRotationStale ? WorldRotation() : _worldPose.rotation;
}

void Transform::SetRotation(const Quaternion &q) {
    SetLocalRotation(_parent ? (_parent->rotation().Inverse() * q).Normalized() : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform *t = _parent; t; t = t->_parent)
        s = Vector3::Scale(s, t->_localScale);
    return s;
}

// Self turns delta by the rotation but does not scale it, so moving an object of scale 5 by 1
// covers one world unit.
void Transform::Translate(const Vector3 &delta, Space space) {
    if (space == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const Vector3 &eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation((_localRotation * q).Normalized());
    else
        SetRotation((q * rotation()).Normalized());
}

Vector3 Transform::TransformPoint(const Vector3 &p) const {
    Pose pose = WorldPose();
    return pose.position + pose.rotation * Vector3::Scale(pose.scale, p);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. An axis of zero scale
// yields 0, so the original coordinate is lost there.
Vector3 Transform::InverseTransformPoint(const Vector3 &p) const {
    Pose pose = WorldPose();
    Vector3 local = pose.rotation.Inverse() * (p - pose.position);
    return {local.x * SafeInverse(pose.scale.x), local.y * SafeInverse(pose.scale.y), local.z * SafeInverse(pose.scale.z)};
}

}  // namespace engine
