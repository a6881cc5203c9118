#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// Base of the small components that animate a button as the pointer and the keyboard selection
// move: it tracks whether the pointer is inside or down and whether the object is selected, runs
// the one-time set-up when the component is created, and hands each event to the subclass.
class ButtonFeedback : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler {
public:
    void Awake() override;
    void OnPointerEnter(engine::PointerEventData &eventData) override;
    void OnPointerExit(engine::PointerEventData &eventData) override;
    void OnPointerDown(engine::PointerEventData &eventData) override;
    void OnPointerUp(engine::PointerEventData &eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    bool isPointerInside() const { return _isPointerInside; }
    bool isPointerDown() const { return _isPointerDown; }
    bool hasSelection() const { return _hasSelection; }

protected:
    virtual void Setup() {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Down() {}
    virtual void Up() {}
    virtual void Select() {}
    virtual void Deselect() {}
    // Drops the event system's selection when it is this object.
    void ClearSelection();

    bool m_Started = false;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
};
