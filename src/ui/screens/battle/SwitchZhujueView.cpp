#include "ui/screens/battle/SwitchZhujueView.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/battle/SwitchZhujueItem.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/viewContracts.h"

void SwitchZhujueView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("SwitchZhujueViewAction");
}

void SwitchZhujueView::SetContent(SlotPlayerEntity *slotEntity, int type1, int type2, int type3, int currentIndex) {
    viewcontracts::LogOnce(kViewName, gameObject());
    // Kept: the hero popup leaves the crystal popup open.
    _slotEntity = engine::Handle<SlotPlayerEntity>(slotEntity);
    _type1 = type1;
    _type2 = type2;
    _type3 = type3;
    _index = currentIndex;
    ResetContent();
}

void SwitchZhujueView::ResetContent() {
    _tick = 0.0f;
    if (!_slotEntity.Get()) {
        // Mended: a slot already gone takes the popup down.
        screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
        return;
    }
    SetPosition();
    const int types[] = {_type1, _type2, _type3};
    SwitchZhujueItem *items[] = {item1.Get(), item2.Get(), item3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!items[i])
            continue;
        items[i]->slotEntity = _slotEntity;
        items[i]->Show(types[i], _index == i);
    }
}

void SwitchZhujueView::SetPosition() {
    EntityManager *entities = Main::GetEntityManager();
    CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
    if (!hero) {
        // Mended: without a hero there is nothing to follow; the popup goes.
        screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
        return;
    }
    if (engine::RectTransform *body = container.Get())
        body->SetAnchoredPosition(battlescreen::CanvasPoint(hero->GetPosition(), false));
}

void SwitchZhujueView::Update() {
    BaseView::Update();
    _tick += engine::Engine::Current().time().deltaTime();
    // Kept: the close is sent on every frame after the 4 s until the popup is hidden.
    if (_tick > kShowSeconds)
        screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
    SetPosition();
}
