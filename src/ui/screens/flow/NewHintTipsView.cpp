/*
 * Shows short hint lines as copies of one template child, reused through a cache. AddHintInfo
 * takes a copy, fills it, links it to the line before, appends it to the list and then steps the
 * live lines. LateUpdate drives the lines frame by frame, and OnFinishRecycleItem takes a line off
 * the list and gives its object back to the cache.
 */
#include "ui/screens/flow/NewHintTipsView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/screens/flow/HintInfoItem.h"
#include "ui/screens/screenParts.h"

namespace {

constexpr const char *kItemName = "HintInfoItem";

// A null parent or an unknown path gives null, which the two helpers below hand on to screenparts.
engine::GameObject *Child(engine::GameObject *parent, std::string_view path) {
    engine::Transform *t = parent ? parent->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetShown(engine::GameObject *parent, std::string_view path, bool shown) {
    screenparts::SetShown(Child(parent, path), shown);
}

void SetText(engine::GameObject *parent, std::string_view path, const std::string &text) {
    engine::GameObject *obj = Child(parent, path);
    screenparts::SetText(obj ? obj->GetComponent<engine::Text>() : nullptr, text);
}

} // namespace

void NewHintTipsView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("NewHintTipsViewAction");
}

void NewHintTipsView::Start() {
    engine::Transform *item = transform()->Find(kItemName);
    // Without the child the handle stays empty and AddHintInfo returns null for each hint, so the
    // error is logged here once and not per hint.
    _HintInfoItemObj = item ? item->gameObject() : nullptr;
    if (!item)
        engine::Log::Error("NewHintTipsView has no child \"HintInfoItem\"; hints are not shown");
    StartSequence(BindNextFrame(engine::Handle<NewHintTipsView>(this)));
}

// Takes a handle because the view may be destroyed during the one-frame wait; nothing is bound
// then.
engine::Sequence NewHintTipsView::BindNextFrame(engine::Handle<NewHintTipsView> view) {
    co_await engine::NextFrame();
    if (NewHintTipsView *v = view.Get())
        v->ViewBind();
}

// Returns a separate vector of pointers, leaving out handles whose line is gone, so StepHintItems
// can walk it even if a step changes the list.
std::vector<HintInfoItem *> NewHintTipsView::liveItems() const {
    std::vector<HintInfoItem *> items;
    for (const auto &handle : _HintInfoItemList)
        if (HintInfoItem *item = handle.Get())
            items.push_back(item);
    return items;
}

void NewHintTipsView::LateUpdate() {
    // A line may finish (and leave the list) during its update, so walk a snapshot and skip the
    // lines that have left.
    const std::vector<engine::Handle<HintInfoItem>> snapshot = _HintInfoItemList;
    for (const auto &handle : snapshot) {
        if (std::find(_HintInfoItemList.begin(), _HintInfoItemList.end(), handle) == _HintInfoItemList.end())
            continue;
        // The count is read anew for each line. If the first of three lines leaves during its
        // update, it was passed 3 and the other two are passed 2.
        if (HintInfoItem *item = handle.Get())
            item->OnUpdate(liveCount());
    }
}

void NewHintTipsView::AddHintInfo(const std::string &hintInfo) {
    AddHintInfo(false, "", hintInfo, "", false);
}

engine::GameObject *NewHintTipsView::AddHintInfo(const std::string &title, const std::string &value,
                                                 const std::string &iconName, bool isRawImage) {
    return AddHintInfo(true, title, value, iconName, isRawImage);
}

engine::GameObject *NewHintTipsView::AddHintInfo(bool isImage, const std::string &title, const std::string &value,
                                                 const std::string &iconName, bool isRawImage) {
    // A finished line must not become the upper neighbour of the new one, so the chain starts
    // afresh here.
    if (HintInfoItem *last = _LastHintInfoItem.Get(); last && last->IsFinish())
        _LastHintInfoItem = {};
    engine::GameObject *original = _HintInfoItemObj.Get();
    if (!original)
        return nullptr;
    engine::GameObject *go = _ObjCache.GetFromCacheWithoutIndex(*original, transform(), true);
    if (!go)
        return nullptr;
    HintInfoItem *item = go->GetComponent<HintInfoItem>();
    if (!item) {
        engine::Log::Error("NewHintTipsView: \"HintInfoItem\" has no HintInfoItem component");
        // The copy was already taken out of the cache, so it has to go back before the early
        // return or it could not be reused.
        _ObjCache.RecycleToCache(go);
        return nullptr;
    }
    // A reused copy may have been the other kind of line last time, so both branches set the two
    // children explicitly, one on and one off.
    if (isImage) {
        SetShown(go, "LableHint", false);
        SetShown(go, "ImageHint", true);
        SetShown(go, "ImageHint/Quality", false);
        // Kept: the icon's picture is the template's; the name only picks raw or common image.
        if (!iconName.empty()) {
            SetShown(go, "ImageHint/IconImage", isRawImage);
            SetShown(go, "ImageHint/IconCommonImage", !isRawImage);
        }
        SetText(go, "ImageHint/ValueText", value);
        SetText(go, "ImageHint/TitleText", title.empty() ? kDefaultTitle : title);
    } else {
        SetShown(go, "LableHint", true);
        SetShown(go, "ImageHint", false);
        SetText(go, "LableHint/Text", value);
    }
    // A reused item may still hold the neighbours of its earlier use, so these are cleared before
    // the new links are made. The links go both ways: the previous line gets this one below it,
    // this one gets the previous line above it.
    item->ClearUpDownItem();
    if (HintInfoItem *last = _LastHintInfoItem.Get()) {
        last->SetDownItem(item);
        item->SetUpItem(last);
    }
    _LastHintInfoItem = item;
    _HintInfoItemList.emplace_back(item);
    item->OnEnter(this);
    // Comes after the new line has joined the list, so that line is stepped too: with two lines
    // showing, a third hint makes three OnStep calls.
    StepHintItems();
    return go;
}

void NewHintTipsView::StepHintItems() {
    for (HintInfoItem *item : liveItems())
        item->OnStep();
}

// Expects a non-null item. It leaves the list first, so the search in LateUpdate no longer finds
// it and skips it. The tween is killed before the object is recycled, because the next hint may
// take that object. While other lines remain, _LastHintInfoItem is left alone, and the IsFinish
// test in AddHintInfo deals with it.
void NewHintTipsView::OnFinishRecycleItem(HintInfoItem *item) {
    engine::Handle<HintInfoItem> handle(item);
    _HintInfoItemList.erase(std::remove(_HintInfoItemList.begin(), _HintInfoItemList.end(), handle),
                            _HintInfoItemList.end());
    item->KillTween();
    _ObjCache.RecycleToCache(item->gameObject());
    if (_HintInfoItemList.empty())
        _LastHintInfoItem = {};
}
