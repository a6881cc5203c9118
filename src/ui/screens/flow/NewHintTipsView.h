#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/ListPrefabCache.h"

namespace engine {
class GameObject;
}
class HintInfoItem;

// The stack of short hint lines ("ShowHintTip"), placed in the scene on "FrontCanvas" rather
// than made by the view manager; it binds itself to its action one frame after it starts. Each
// line is a recycled copy of the inactive child "HintInfoItem" (a text line "LableHint" or an
// icon line "ImageHint"), driven by its HintInfoItem in this view's late update.
class NewHintTipsView : public BaseView {
public:
    // Not used.
    float LevelTime = 0.0f;

    void ViewBind() override;
    void Start() override;
    void LateUpdate() override;

    void AddHintInfo(const std::string &hintInfo);
    engine::GameObject *AddHintInfo(const std::string &title, const std::string &value, const std::string &iconName,
                                    bool isRawImage);
    engine::GameObject *AddHintInfo(bool isImage, const std::string &title, const std::string &value,
                                    const std::string &iconName, bool isRawImage);
    void StepHintItems();
    // Does nothing.
    void OnFinishRemoveItem(HintInfoItem *item) { (void)item; }
    void OnFinishRecycleItem(HintInfoItem *item);

    int liveCount() const { return static_cast<int>(_HintInfoItemList.size()); }
    // The live lines, oldest first (null entries never stay in the list).
    std::vector<HintInfoItem *> liveItems() const;
    const ListPrefabCache &cache() const { return _ObjCache; }

    // The title of an icon line without one.
    static constexpr const char *kDefaultTitle = "获得";

private:
    static engine::Sequence BindNextFrame(engine::Handle<NewHintTipsView> view);

    ListPrefabCache _ObjCache;
    engine::Handle<engine::GameObject> _HintInfoItemObj;
    std::vector<engine::Handle<HintInfoItem>> _HintInfoItemList;
    engine::Handle<HintInfoItem> _LastHintInfoItem;
};
