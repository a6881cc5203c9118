/*
 * Turns engine pointer and selection events into the subclass hooks, and records hover and
 * selection on the way. Each flag is set before its hook runs, so a hook reads the new state.
 */
#include "ui/framework/ButtonFeedback.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

void ButtonFeedback::Awake() {
    // Keeps Setup to a single run if Awake is called again.
    if (m_Started)
        return;
    m_Started = true;
    Setup();
}

void ButtonFeedback::OnPointerEnter(engine::PointerEventData &) {
    _isPointerInside = true;
    Enter();
}

void ButtonFeedback::OnPointerExit(engine::PointerEventData &) {
    _isPointerInside = false;
    Exit();
}

void ButtonFeedback::OnPointerDown(engine::PointerEventData &eventData) {
    if (eventData.button != engine::PointerButton::Left)
        return;
    Down();
}

void ButtonFeedback::OnPointerUp(engine::PointerEventData &eventData) {
    if (eventData.button != engine::PointerButton::Left)
        return;
    Up();
}

void ButtonFeedback::OnSelect() {
    _hasSelection = true;
    Select();
}

void ButtonFeedback::OnDeselect() {
    _hasSelection = false;
    Deselect();
}

void ButtonFeedback::ClearSelection() {
    engine::EventSystem *events = engine::EventSystem::Current();
    // The check keeps one button from dropping another object's selection.
    if (events && events->currentSelectedGameObject() == gameObject())
        events->SetSelectedGameObject(nullptr);
}
