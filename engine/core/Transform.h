#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TransformList.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, and the object's place
// in the hierarchy. Every object has exactly one; it cannot be removed or disabled.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Hierarchy.
    Transform *parent() const { return _parent; }
    // Keeps the world pose by default; with worldPositionStays false the local values stay.
    void SetParent(Transform *parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform *GetChild(int index) const;
    const std::vector<Transform *> &children() const { return _children.items(); }
    // A direct child by name, or a slash path of child names such as "MainCanvas/Root".
    Transform *Find(std::string_view path) const;
    Transform *root();
    bool IsChildOf(const Transform *ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local pose.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3 &p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion &q);
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3 &degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3 &s);

    // World pose.
    Vector3 position() const {
        if (!_parent)
            return _localPosition;
        return _worldPoseStale ? WorldPose().position : _worldPose.position;
    }
    void SetPosition(const Vector3 &p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion &q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3 &degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of local scales (exact without skew).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }

    void Translate(const Vector3 &delta, Space space = Space::Self);
    void Rotate(const Vector3 &eulerDegrees, Space space = Space::Self);
    Vector3 TransformPoint(const Vector3 &p) const;
    Vector3 InverseTransformPoint(const Vector3 &p) const;
    Vector3 TransformDirection(const Vector3 &d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3 &d) const { return rotation().Inverse() * d; }

    // Called on a transform whose parent changed, after the change.
    virtual void OnParentChanged() {}

    // True for canvas rectangles (RectTransform::Of casts without a dynamic_cast).
    bool isRectTransform() const { return _isRectTransform; }

protected:
    bool _isRectTransform = false;

private:
    friend class GameObject;
    friend class Scene;
    friend class TransformList;
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
    };
    Pose WorldPose() const;
    Quaternion WorldRotation() const;
    // With later, the parent's list closes the gap on its next read (destruction does that).
    void DetachFromParent(bool later = false);
    // A change of this local rotation or of this place in the hierarchy makes the world poses of
    // this subtree stale. The walk stops at a stale transform: below a stale one all are stale.
    void PoseChanged();
    // A change of this local position or scale: the subtree's world rotations still hold, so a
    // moving object's parts keep them.
    void PlaceChanged();

    Transform *_parent = nullptr;
    TransformList _children;
    // Place in the parent's children or the scene's roots (kept by that list).
    uint32_t _listIndex = 0;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // Kept until this transform or an ancestor changes, so a burst of queries computes each pose
    // once and a moving object leaves the poses of the rest of the scene alone.
    mutable Pose _worldPose;
    mutable bool _worldPoseStale = true;
    // _worldPose.rotation alone; a stale rotation means a stale pose.
    mutable bool _worldRotationStale = true;
};

}  // namespace engine
