#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

template <> struct engine::EnumNames<ScrollDir> {
    static constexpr std::pair<const char *, int> values[] = {{"Horizontal", 0}, {"Vertical", 1}};
};

// A scroll view that glides the item nearest the centre into the centre after a drag, and (when
// horizontal) scales the centred item's first child up. Item positions are computed once, at
// creation, from the children present then.
class ScrollRectCenter : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static constexpr float kCenterRange = 150.0f;

    ScrollDir Dir = ScrollDir::Horizontal;
    bool isDraging = false;
    bool isLevelContainerIn = false;
    float MoveToCenterSpeed = 10.0f;
    engine::Handle<engine::GameObject> currentItem;

    // The content's child at the centre index, or null.
    engine::GameObject *CurCenterChildItem() const;
    int curCenterChildIndex() const { return _curCenterChildIndex; }
    const std::vector<float> &childrenPos() const { return _childrenPos; }
    bool isCentering() const { return _isCentering; }
    void SetItemSizeBack();

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData &eventData) override;
    void OnDrag(engine::PointerEventData &eventData) override;
    void OnEndDrag(engine::PointerEventData &eventData) override;

private:
    float ContentCoordinate() const;
    void SetContentCoordinate(float value);

    bool _isCentering = false;
    engine::Handle<engine::ScrollRect> _scrollView;
    engine::Handle<engine::RectTransform> _content;
    std::vector<float> _childrenPos;
    std::vector<bool> _isInCenterList;
    float _targetPos = 0.0f;
    int _curCenterChildIndex = -1;
};
