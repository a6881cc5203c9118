/*
 * Translates SDL's event queue into the engine's input events. Poll empties the queue once per
 * call and appends events in the order they arrived, so a press and release within one frame both
 * survive. Pointer positions go through the renderer to become logical ones; keys and mouse
 * buttons go through the two helpers, and what those do not know is dropped.
 */
#include "engine/runtime/SdlInputSource.h"

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

KeyCode FromSdl(SDL_Keycode k) {
    // SDL's codes for letters and digits are their ASCII values ('a' is 97), and the cast relies
    // on KeyCode using the same numbers.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
        return static_cast<KeyCode>(k);
    switch (k) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        break;
    }
    // Both ranges run consecutively, so F5 is KeyCode::F1 + 4. Keys past F12 end up as None.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

// SDL numbers the buttons left 1, middle 2, right 3, while the engine wants left 0, right 1,
// middle 2, so subtracting one would swap the last two. Other buttons give -1, which Poll skips.
int Button(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : (b == SDL_BUTTON_RIGHT ? 1 : (b == SDL_BUTTON_MIDDLE ? 2 : -1));
}

} // namespace

void SdlInputSource::Poll(int64_t, std::vector<InputEvent> &events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            events.push_back({InputEvent::Type::Quit, {}, 0, KeyCode::None});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                events.push_back({InputEvent::Type::FocusLost, {}, 0, KeyCode::None});
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; skipping them keeps a finger from being
            // reported twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                events.push_back(
                    {InputEvent::Type::MouseMove,
                     _renderer.WindowToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0,
                     KeyCode::None});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && Button(e.button.button) >= 0)
                events.push_back(
                    {e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp,
                     _renderer.WindowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                     Button(e.button.button), KeyCode::None});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, letterbox included.
            Vector2 p = _renderer.WindowFractionToLogical(e.tfinger.x, e.tfinger.y);
            InputEvent::Type t = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                                 : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                          : InputEvent::Type::TouchMove;
            // SDL's finger id has 64 bits. The mask keeps the low 31, so the int is never
            // negative: 0x180000003 becomes 3.
            events.push_back({t, p, static_cast<int>(e.tfinger.fingerId & 0x7fffffff), KeyCode::None});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes SDL repeat the key-down; only the first one counts.
            if (!e.key.repeat)
                if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) {
                    // Down only, or the release would toggle straight back.
                    if (k == KeyCode::F11 && e.type == SDL_KEYDOWN)
                        _renderer.ToggleFullscreen();
                    events.push_back(
                        {e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, 0, k});
                }
            break;
        default:
            break;
        }
    }
}

} // namespace engine
