/*
 * Shows the two careers a guard slot can switch to, over that slot. SetContent stores the slot,
 * types and index, and ResetContent draws from these stored values, so it can also redraw alone.
 */
#include "ui/screens/battle/SwitchCareerView.h"

#include "app/GlobalUIVariables.h"
#include "battle/entity/SlotEntity.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/battle/SwitchCareerItem.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/viewContracts.h"

void SwitchCareerView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("SwitchCareerViewAction");
}

void SwitchCareerView::SetContent(SlotEntity *slotEntity, int type1, int type2, int currentIndex) {
    viewcontracts::LogOnce(kViewName, gameObject());
    screennotify::Send(GlobalUIVariables::CloseShuijingSkillView);
    _slotEntity = engine::Handle<SlotEntity>(slotEntity);
    _type1 = type1;
    _type2 = type2;
    _currentIndex = currentIndex;
    _isOpen = true;
    ResetContent();
}

void SwitchCareerView::ResetContent() {
    // Before the first SetContent there is no slot to draw; without this check the branch below
    // would send a close.
    if (!_isOpen)
        return;
    SlotEntity *slot = _slotEntity.Get();
    if (!slot) {
        // Mended: a slot already gone places nothing and takes the popup down.
        screennotify::Send(GlobalUIVariables::CloseSwitchCareerViewAction);
        return;
    }
    if (engine::RectTransform *body = container.Get())
        body->SetAnchoredPosition(battlescreen::CanvasPoint(slot->transform()->position(), false));
    const int types[] = {_type1, _type2};
    SwitchCareerItem *items[] = {item1.Get(), item2.Get()};
    for (int i = 0; i < 2; ++i) {
        if (!items[i])
            continue;
        // The slot goes in before Show, since the item's slot checks read it.
        items[i]->slotEntity = _slotEntity;
        // A current index of 1 passes true to item2 only; one outside 0 and 1 passes true to
        // neither.
        items[i]->Show(types[i], _currentIndex == i);
    }
}
