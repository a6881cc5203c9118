#pragma once

namespace engine {

// A subsystem that takes part in the frame (input, UI events, tweens, animation, rendering...).
// The engine calls each hook once per frame, systems in the order they were added; see Engine::Step.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Input() {}
    virtual void UIEvents() {}
    virtual void Tweens() {}
    virtual void Animation() {}
    virtual void Render() {}
    // After the end-of-frame waits, before deferred destruction.
    virtual void EndOfFrame() {}
    // The application is quitting (after the components' OnApplicationQuit).
    virtual void Shutdown() {}
};

}  // namespace engine
