#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class RectTransform;
}
class SlotEntity;
class SwitchCareerItem;

// A guard slot's career popup: one item per career the slot offers, over the slot. Refreshes act
// only while it is open.
class SwitchCareerView : public BaseView {
public:
    static constexpr const char *kViewName = "SwitchCareerView";

    // Set on the template.
    engine::Handle<engine::RectTransform> container;
    engine::Handle<SwitchCareerItem> item1;
    engine::Handle<SwitchCareerItem> item2;

    void ViewBind() override;

    void SetContent(SlotEntity *slotEntity, int type1, int type2, int currentIndex);
    // Places the body over the slot and recomputes both items; a slot already gone closes the popup.
    void ResetContent();
    void Close() { _isOpen = false; }
    bool isOpen() const { return _isOpen; }

private:
    engine::Handle<SlotEntity> _slotEntity;
    int _type1 = 0;
    int _type2 = 0;
    int _currentIndex = -1;
    bool _isOpen = false;
};
