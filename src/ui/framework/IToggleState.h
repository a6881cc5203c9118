#pragma once

// A component that follows HButton::SetToggleState.
class IToggleState {
public:
    virtual ~IToggleState() = default;
    virtual void ToggleState(bool isSelect) = 0;
};
