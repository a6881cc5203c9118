#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class RectTransform;
}
class SlotPlayerEntity;
class SwitchZhujueItem;

// The hero's career popup: one item per career of the hero slot, kept over the hero every frame,
// closing itself 4 s after it was last filled.
class SwitchZhujueView : public BaseView {
public:
    static constexpr const char *kViewName = "SwitchZhujueView";
    static constexpr float kShowSeconds = 4.0f;

    // Set on the template.
    engine::Handle<engine::RectTransform> container;
    engine::Handle<SwitchZhujueItem> item1;
    engine::Handle<SwitchZhujueItem> item2;
    engine::Handle<SwitchZhujueItem> item3;

    void ViewBind() override;
    void Update() override;

    void SetContent(SlotPlayerEntity *slotEntity, int type1, int type2, int type3, int currentIndex);
    // Restarts the 4 s, places the body and recomputes the items; a slot already gone closes it.
    void ResetContent();
    // Over the hero in play; without one the popup closes.
    void SetPosition();
    float tick() const { return _tick; }

private:
    engine::Handle<SlotPlayerEntity> _slotEntity;
    int _type1 = 0;
    int _type2 = 0;
    int _type3 = 0;
    int _index = -1;
    float _tick = 0.0f;
};
