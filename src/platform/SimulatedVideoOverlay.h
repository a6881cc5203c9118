#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class RewardedVideoListener;

// The "video" of the simulated advertisement service: a full-screen panel on "FrontCanvas" that
// counts down and then reports the video completed and closed. With offerCloseEarly it also has a
// "close early" button, which reports only the close (no reward).
class SimulatedVideoOverlay : public engine::Component {
public:
    // Builds the overlay under "FrontCanvas" (switched on while the overlay lives); null (logged)
    // when the scene has none. frames: the video's length.
    static SimulatedVideoOverlay *Open(std::shared_ptr<RewardedVideoListener> listener, int frames,
                                       bool offerCloseEarly);
    static constexpr const char *kObjectName = "SimulatedVideo";

    void Update() override;
    void CloseEarly();
    int framesLeft() const { return _framesLeft; }

private:
    void Finish(bool completed);
    void ShowCountdown();

    std::shared_ptr<RewardedVideoListener> _listener;
    int _frames = 0;
    int _framesLeft = 0;
    bool _finished = false;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Text> _countdown;
    engine::Handle<engine::GameObject> _canvas;
    bool _canvasWasActive = true;
};
