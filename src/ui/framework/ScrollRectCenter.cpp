/*
 * Works out, for each item, the content coordinate that puts it in the centre, and steers the
 * content to one of them. Awake fills the list and puts horizontal content on its first item;
 * starting a drag cancels centring, ending it picks the nearest coordinate, and Update eases
 * towards that. One index links the coordinates, the centre flags and the content's children, so
 * the children must keep the order they had in Awake.
 */
#include "ui/framework/ScrollRectCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// sizeDelta is the item's size when its anchors coincide; a child without a rect transform counts
// as zero.
engine::Vector2 ItemSize(engine::Transform *child) {
    auto *rt = dynamic_cast<engine::RectTransform *>(child);
    return rt ? rt->sizeDelta : engine::Vector2();
}

} // namespace

void ScrollRectCenter::Awake() {
    engine::ScrollRect *scroll = GetComponent<engine::ScrollRect>();
    _scrollView = scroll;
    if (!scroll) {
        engine::Log::Error("ScrollRect is null");
        return;
    }
    _content = scroll->content;
    engine::RectTransform *content = _content.Get();
    engine::LayoutGroup *layout = content ? content->gameObject()->GetComponent<engine::LayoutGroup>() : nullptr;
    if (!layout)
        engine::Log::Error("LayoutGroup component is null");
    // Centring the first or last item can leave the content past the view's edge, and clamped or
    // elastic movement would pull it back.
    scroll->movementType = engine::MovementType::Unrestricted;
    if (!content)
        return;
    auto *own = dynamic_cast<engine::RectTransform *>(transform());
    engine::Vector2 view = own ? own->rect().Size() : engine::Vector2();
    const std::vector<engine::Transform *> &items = content->children();
    auto *list = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup *>(layout);
    auto *grid = dynamic_cast<engine::GridLayoutGroup *>(layout);
    bool vertical = Dir == ScrollDir::Vertical;
    bool verticalList = dynamic_cast<engine::VerticalLayoutGroup *>(layout) != nullptr;
    bool horizontalList = dynamic_cast<engine::HorizontalLayoutGroup *>(layout) != nullptr;
    // A missing layout ends in one of these two checks as well, since its casts all give null.
    // Past them, either list or grid is set, which the position branches below depend on.
    if (vertical && !(verticalList || grid)) {
        engine::Log::Error("Vertical ScrollView is using HorizontalLayoutGroup");
        return;
    }
    if (!vertical && !(horizontalList || grid)) {
        engine::Log::Error("Horizontal ScrollView is using VerticalLayoutGroup");
        return;
    }
    // An empty content has no item to centre.
    if (items.empty())
        return;
    float r = vertical ? view.y : view.x;
    // Later items need the content further left, or further up, so x values fall and y values
    // rise. In a view of 600 with items of 100 and spacing 20, a horizontal list gives 250, 130,
    // 10 and a vertical one -250, -130, -10. Grids step by cell size plus spacing for each child,
    // as in a single row or column.
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Vector2 size = ItemSize(items[i]);
        engine::Vector2 previous = i > 0 ? ItemSize(items[i - 1]) : engine::Vector2();
        float pos = 0.0f;
        if (vertical && list)
            pos = i == 0 ? size.y / 2 - r / 2 : _childrenPos[i - 1] + list->spacing + size.y / 2 + previous.y / 2;
        else if (vertical)
            pos = i == 0 ? grid->cellSize.y / 2 - r / 2 : _childrenPos[i - 1] + grid->cellSize.y + grid->spacing.y;
        else if (list)
            pos = i == 0 ? r / 2 - size.x / 2 : _childrenPos[i - 1] - (list->spacing + size.x / 2 + previous.x / 2);
        else
            pos = i == 0 ? r / 2 - grid->cellSize.x / 2 : _childrenPos[i - 1] - (grid->cellSize.x + grid->spacing.x);
        _childrenPos.push_back(pos);
        // Only horizontal views get flags, so SetItemSizeBack has no effect in a vertical one.
        if (!vertical)
            _isInCenterList.push_back(false);
    }
    if (!vertical) {
        engine::Vector3 p = content->localPosition();
        content->SetLocalPosition({_childrenPos[0], p.y, p.z});
    }
}

// The index is checked against the present child count, because children may have been removed
// since it was set.
engine::GameObject *ScrollRectCenter::CurCenterChildItem() const {
    engine::RectTransform *content = _content.Get();
    if (!content || _curCenterChildIndex < 0 || _curCenterChildIndex >= content->childCount())
        return nullptr;
    return content->GetChild(_curCenterChildIndex)->gameObject();
}

float ScrollRectCenter::ContentCoordinate() const {
    engine::RectTransform *content = _content.Get();
    if (!content)
        return 0.0f;
    return Dir == ScrollDir::Vertical ? content->localPosition().y : content->localPosition().x;
}

void ScrollRectCenter::SetContentCoordinate(float value) {
    if (engine::RectTransform *content = _content.Get()) {
        engine::Vector3 p = content->localPosition();
        content->SetLocalPosition(Dir == ScrollDir::Vertical ? engine::Vector3(p.x, value, p.z)
                                                             : engine::Vector3(value, p.y, p.z));
    }
}

void ScrollRectCenter::OnBeginDrag(engine::PointerEventData &) {
    // Otherwise Update would keep pulling the content towards the old target during the drag.
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void ScrollRectCenter::OnDrag(engine::PointerEventData &) {
    isDraging = true;
}

void ScrollRectCenter::OnEndDrag(engine::PointerEventData &) {
    isDraging = false;
    // The list is empty when Awake returned early, and the lookup of the best entry needs at least
    // one.
    if (_childrenPos.empty())
        return;
    float current = ContentCoordinate();
    size_t best = 0;
    // With positions 250, 130, 10 and the content at 180, the distances are 70, 50 and 170, so
    // index 1 wins. A tie keeps the lower index.
    for (size_t i = 1; i < _childrenPos.size(); ++i)
        if (std::fabs(_childrenPos[i] - current) < std::fabs(_childrenPos[best] - current))
            best = i;
    _targetPos = _childrenPos[best];
    _curCenterChildIndex = static_cast<int>(best);
    currentItem = CurCenterChildItem();
    _isCentering = true;
}

// Clears the flag without touching the scale. If the item is still in range, the next horizontal
// pass in Update takes it as newly entered and starts the scale-up again.
void ScrollRectCenter::SetItemSizeBack() {
    if (_curCenterChildIndex >= 0 && static_cast<size_t>(_curCenterChildIndex) < _isInCenterList.size())
        _isInCenterList[static_cast<size_t>(_curCenterChildIndex)] = false;
}

void ScrollRectCenter::Update() {
    float dt = engine::Engine::Current().time().deltaTime();
    if (_isCentering) {
        float current = ContentCoordinate();
        // The share of the remaining distance covered this frame: speed 10 and 0.016 s give 0.16.
        // The cap at 1 keeps a long frame from overshooting the target.
        float factor = std::min(1.0f, MoveToCenterSpeed * dt);
        float next = current + (_targetPos - current) * factor;
        SetContentCoordinate(next);
        // Each step covers only part of the distance, so a small tolerance ends the glide.
        if (std::fabs(next - _targetPos) < 0.01f)
            _isCentering = false;
    }
    engine::RectTransform *content = _content.Get();
    if (Dir != ScrollDir::Horizontal || isLevelContainerIn || !content)
        return;
    float x = content->localPosition().x;
    // The child count may have changed since Awake; the smallest of the three keeps every index
    // below valid.
    size_t n = std::min({_childrenPos.size(), _isInCenterList.size(), static_cast<size_t>(content->childCount())});
    for (size_t i = 0; i < n; ++i) {
        engine::Transform *item = content->GetChild(static_cast<int>(i));
        engine::Transform *first = item->childCount() > 0 ? item->GetChild(0) : nullptr;
        bool inside = std::fabs(_childrenPos[i] - x) < kCenterRange;
        // Acts only when an item crosses the edge of the range, so one tween starts per crossing
        // instead of one per frame.
        if (inside && !_isInCenterList[i]) {
            _curCenterChildIndex = static_cast<int>(i);
            _isInCenterList[i] = true;
            if (first)
                engine::Tweens::ScaleTo(first, engine::Vector3(1.2f, 1.2f, 1.2f), 0.2f);
        } else if (!inside && _isInCenterList[i]) {
            _isInCenterList[i] = false;
            if (first)
                engine::Tweens::ScaleTo(first, engine::Vector3::One(), 0.2f);
        }
    }
}
