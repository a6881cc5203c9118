#pragma once

#include <cstddef>

#include "engine/core/FieldTraits.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

// A Vector2 template field that remembers whether the template set it.
struct AuthoredVector2 {
    Vector2 value;
    bool isSet = false;
};

template <> struct FieldTraits<AuthoredVector2> {
    static bool Read(const nlohmann::json &j, AuthoredVector2 &out, const FieldReadContext &ctx) {
        if (!FieldTraits<Vector2>::Read(j, out.value, ctx))
            return false;
        out.isSet = true;
        return true;
    }
    static void Copy(const AuthoredVector2 &src, AuthoredVector2 &dst, const FieldCopyContext &) { dst = src; }
};

// The transform of a canvas element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), a size delta and an anchored position (the pivot's
// offset from the anchors' reference point). The local position stays the one source of truth,
// so tweens and code that move the local position work as on any transform; anchoredPosition is
// derived from it. When the parent's rectangle changes (a resized canvas), children keep their
// anchored positions. Re-parenting keeps the local (or world) position, as Transform does.
// In templates, "anchoredPosition" (when given) overrides the local position's x and y.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { _isRectTransform = true; }
    // t as a canvas rectangle, or null; the layout asks this of every node, so no dynamic_cast.
    static RectTransform *Of(Transform *t) {
        return t && t->isRectTransform() ? static_cast<RectTransform *>(t) : nullptr;
    }
    static const RectTransform *Of(const Transform *t) {
        return t && t->isRectTransform() ? static_cast<const RectTransform *>(t) : nullptr;
    }

    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 sizeDelta = {100.0f, 100.0f};
    AuthoredVector2 authoredAnchoredPosition;

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2 &position);
    // The pivot-relative rectangle in local units.
    Rect rect() const;
    Vector2 size() const { return rect().Size(); }
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2 &value);
    void SetOffsetMax(const Vector2 &value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Stretches over the parent (anchors 0 and 1, zero offsets).
    void StretchToParent();

    // Brings the local position in line with the parent's current rectangle (see the class note).
    void Sync();
    // The same for a caller that knows the parent's rectangle (the layout pass, walking down),
    // so no walk up to the canvas; parentRect must be what rect() of the parent returns (empty
    // under a plain transform).
    void Sync(const Rect &parentRect);
    Rect RectIn(const Rect &parentRect) const;
    void OnParentChanged() override;

private:
    Vector2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
    Vector2 AnchorReferenceIn(const Rect &parentRect) const;
    Rect ParentRect() const;

    mutable Vector2 _appliedReference;
    static constexpr size_t kMaxSyncDepth = 64;
    mutable bool _synced = false;
};

} // namespace engine
