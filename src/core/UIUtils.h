#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {
class Image;
}

// Shared UI services reached through the single instance: the image flashes, opening a web
// address and the line separator of the table loaders.
class UIUtils {
public:
    static UIUtils &GetInstance();

    // Image flashes on the material property "_Bright", run on the Main object: up from 1 to 10
    // in 0.25 s, held 0.25 s, down to 1 in 0.5 s. One runs at a time: a new flash stops the
    // running one and puts its images back to normal (a copy flash's original materials back).
    // Bright stops quietly when its image goes; the list flashes skip images that went.
    void Bright(engine::Image *image);
    void BrightList(const std::vector<engine::Image *> &images);
    // Flashes copies of the images' materials and puts the originals back at the end.
    void BrightListCopy(const std::vector<engine::Image *> &images);
    // The running flash (stopped or finished once it is over).
    const engine::SequenceHandle &current() const { return _current; }

    // Asks the desktop to open an http or https address in its browser. The address goes to the
    // opener (xdg-open) as one argument of a process started without a shell; any other scheme,
    // and control characters, are refused. True when the opener was started.
    bool OpenURL(std::string_view url);
    // Whether OpenURL accepts the address.
    static bool IsOpenableUrl(std::string_view url);
    // The line separator: a line feed.
    std::string_view GetNewLine() const { return "\n"; }

private:
    // What a flash changed, so that a flash stopped midway can undo it.
    struct FlashState;
    enum class FlashKind { Single, List, Copy };
    void StartFlash(const std::vector<engine::Image *> &images, FlashKind kind);
    void StopCurrent();
    static engine::Sequence Flash(std::shared_ptr<FlashState> state, FlashKind kind);

    engine::SequenceHandle _current;
    std::shared_ptr<FlashState> _currentState;
};
