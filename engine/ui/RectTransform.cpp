/*
 * Converts between the anchor description of a rectangle and the local position that the base
 * transform stores. The link is the anchor reference point: the anchored position is the local
 * position minus the reference last applied. Sync compares that stored reference with the current
 * one and shifts the local position by the difference, so code here that reads or sets anchored
 * positions syncs first. Sizes depend only on anchors, sizeDelta and the parent's size, so they
 * can be read without syncing.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

// Recurses through rect() up to the first parent that is not a rectangle. There the result is
// empty, so the topmost rectangle's size is just its sizeDelta.
Rect RectTransform::ParentRect() const {
    if (const auto *p = Of(parent()))
        return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReferenceIn(const Rect &p) const {
    float ax0 = p.x + p.width * anchorMin.x, ax1 = p.x + p.width * anchorMax.x;
    float ay0 = p.y + p.height * anchorMin.y, ay1 = p.y + p.height * anchorMax.y;
    // The pivot picks the point between the two anchors. With x anchors at -50 and 50, pivot 0.5
    // gives 0 and pivot 0 gives -50.
    return {ax0 + (ax1 - ax0) * pivot.x, ay0 + (ay1 - ay0) * pivot.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect &p) const {
    // The anchors' span plus sizeDelta: a parent 200 wide with anchors 0 and 1 and sizeDelta -20
    // gives 180, and pivot 0.5 puts x at -90.
    float w = p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::Sync() {
    Sync(ParentRect());
}

void RectTransform::Sync(const Rect &parentRect) {
    Vector2 reference = AnchorReferenceIn(parentRect);
    Vector3 local = localPosition();
    // The first sync has no earlier reference to compare with. It applies the authored position
    // once if there is one; otherwise the local position stays and only the reference is recorded.
    if (!_synced) {
        _synced = true;
        if (authoredAnchoredPosition.isSet) {
            authoredAnchoredPosition.isSet = false;
            SetLocalPosition({reference.x + authoredAnchoredPosition.value.x,
                              reference.y + authoredAnchoredPosition.value.y, local.z});
        }
    } else if (reference.x != _appliedReference.x || reference.y != _appliedReference.y) {
        // Moves by the change in reference, which leaves the anchored position as it was: if the
        // reference goes from 50 to 80, local x 60 becomes 90 and the offset stays 10.
        SetLocalPosition(
            {local.x + reference.x - _appliedReference.x, local.y + reference.y - _appliedReference.y, local.z});
    }
    _appliedReference = reference;
}

void RectTransform::OnParentChanged() {
    // Takes the new parent's reference without moving, so the local position stays and the
    // anchored position changes. Without this the next Sync would treat the new parent as a resize
    // and shift the element.
    _appliedReference = AnchorReference();
    _synced = true;
}

Vector2 RectTransform::anchoredPosition() const {
    // Reading must see the current parent rectangle; syncing only moves the local position the
    // way the next layout pass would.
    const_cast<RectTransform *>(this)->Sync();
    Vector3 local = localPosition();
    return {local.x - _appliedReference.x, local.y - _appliedReference.y};
}

void RectTransform::SetAnchoredPosition(const Vector2 &position) {
    // Anchors are plain fields that may have changed since the last sync, so the reference has to
    // be refreshed before it is added.
    Sync();
    Vector3 local = localPosition();
    SetLocalPosition({_appliedReference.x + position.x, _appliedReference.y + position.y, local.z});
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    // The anchors' span cancels out, so this is the distance from the lower-left anchor to the
    // lower-left corner even when the anchors are apart.
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1.0f - pivot.x), a.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMin(const Vector2 &value) {
    // Both values must be read before sizeDelta changes, as offsetMin depends on it. The
    // upper-right corner stays put: with size 100, pivot 0.5 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, and the maximum is still 50.
    Vector2 offset = value - offsetMin();
    Vector2 a = anchoredPosition();
    sizeDelta = sizeDelta - offset;
    SetAnchoredPosition({a.x + offset.x * (1.0f - pivot.x), a.y + offset.y * (1.0f - pivot.y)});
}

void RectTransform::SetOffsetMax(const Vector2 &value) {
    Vector2 offset = value - offsetMax();
    Vector2 a = anchoredPosition();
    sizeDelta = sizeDelta + offset;
    // The mirror case: growth to the upper right moves the pivot by its own share, which holds the
    // lower-left corner still.
    SetAnchoredPosition({a.x + offset.x * pivot.x, a.y + offset.y * pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = ParentRect();
    // Subtracts what the anchors already contribute: 150 wanted under a parent 200 wide with
    // anchors 0 and 1 gives -50.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // World corners read local positions, which the layout pass syncs only at the end of the frame:
    // a template made this frame would still sit at its parent's centre. Sync the chain from the top.
    const RectTransform *chain[kMaxSyncDepth];
    size_t depth = 0;
    // The walk ends at the first parent that is not a rectangle, or after kMaxSyncDepth entries
    // counted from this element upwards.
    for (const RectTransform *r = this; r && depth < kMaxSyncDepth; r = Of(r->parent()))
        chain[depth++] = r;
    while (depth > 0)
        const_cast<RectTransform *>(chain[--depth])->Sync();
    Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

void RectTransform::StretchToParent() {
    Sync();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // With the size equal to the parent's, a zero anchored position makes the edges coincide
    // whatever the pivot.
    SetAnchoredPosition({0, 0});
}

} // namespace engine
