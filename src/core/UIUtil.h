#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine

// Helpers of the screens and widgets: the cooldown overlay, alpha fades, number jumps and small
// helpers for canvas labels (engine::Text), widgets (engine::Graphic), buttons and toggles. A
// "bar" is an engine::Slider, its value set as a fraction of its range.
class UIUtil {
public:
    // What a finished cooldown overlay calls; the argument is always empty.
    using CDFinish = std::function<void(const std::any &)>;

    // Starts CDExecutSpan on the Main object and returns its handle, so that the caller can stop
    // it (then cdFinish is not called and the label is left as it is). Without Main: logged, empty.
    static engine::SequenceHandle LuaCDExecutSpan(engine::Image *cdSprite, float totalTime, float spanTimeSeconds,
                                                  engine::Text *label, CDFinish cdFinish);
    // The overlay: the filled image falls from span / total to 0 over span seconds of game time
    // and the label counts down (whole seconds rounded up, tenths in the last second). Game time
    // passing while the battle is paused counts, but the overlay does not move meanwhile. Two
    // frames after the end: fill 0, cdFinish, empty label. A total of 0 or less finishes at once.
    static engine::Sequence CDExecutSpan(engine::Image *cdSprite, float totalFillAmount, float spanTimeSeconds,
                                         engine::Text *label, CDFinish cdFinish);

    // Begin on every active node of go's subtree (go first, pre-order) that carries a graphic;
    // the second form skips nodes named notIncludeName, the third any node named in the list (a
    // null list skips none) and drops the graphic test.
    static void TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha);
    static void TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha,
                                std::string_view notIncludeName);
    static void TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha,
                                const std::vector<std::string> *notIncludeNames);
    // A linear alpha tween of go's graphic (else its canvas group), without delay; a duration of
    // 0 or less sets toAlpha at once and returns the finished tween. Empty when go has neither.
    static engine::TweenHandle Begin(engine::GameObject *go, float duration, float fromAlpha, float toAlpha);

    // Number jumps; the caller starts them on a host. The label form adds jumpSpeed each frame up
    // to (or down to) toNumber and ends the frame after reaching it. The bar form runs only when
    // fromNumber < toNumber and shows fromNumber / limitNumber. A label or bar that goes away
    // ends the jump; a limit of 0 or less shows nothing.
    static engine::Sequence JumpNumber(engine::Text *label, int fromNumber, int toNumber, int jumpSpeed);
    static engine::Sequence JumpNumber(engine::Slider *bar, float fromNumber, float toNumber, int limitNumber,
                                       float jumpSpeed);

    // The first text (graphic) at or below the object. A label text is the value's text form, or
    // empty for an empty value.
    static void SetLabelContents(engine::GameObject *obj, const std::any &labelText);
    static void SetLabelContents(engine::GameObject *container, std::string_view labelName, const std::any &labelText);
    static std::string GetLabelContents(engine::GameObject *container, std::string_view labelName);
    static void SetWidgetColor(engine::GameObject *obj, const engine::Color &col);
    static void SetWidgetColor(engine::GameObject *container, std::string_view labelName, const engine::Color &col);

    // The names from the root down to obj joined by "/" (no leading "/"); "<null>" without obj.
    static std::string GetFullNamePath(const engine::GameObject *obj);

    // An engine button shows one look for every state, its target graphic (else the image on its
    // object), so the state sprite and the state colours all land there.
    static void SetUIButtonStateSprite(engine::Button *btn, std::string_view spriteName);
    static void SetUIButtonStateColor(engine::Button *btn, const engine::Color &color);
    // Adds to the click list (a toggle: its change list) a call of the method registered under
    // that name for methodScript's type, with args in order. A receiver that has gone is skipped;
    // a missing method or arguments that do not fit are logged at the call.
    static void SetBtnClickMethod(engine::Button *button, engine::Component *methodScript, std::string method,
                                  std::vector<std::any> args);
    static void SetBtnClickMethod(engine::GameObject *buttonObject, engine::Component *methodScript, std::string method,
                                  std::vector<std::any> args);
    static void SetToggleClickMethod(engine::Toggle *toggle, engine::Component *methodScript, std::string method,
                                     std::vector<std::any> args);
    static void SetToggleClickMethod(engine::GameObject *toggleObject, engine::Component *methodScript,
                                     std::string method, std::vector<std::any> args);
    // The first toggle that is on, among the active and enabled toggles of the scene in scene
    // order, whose group has that groupId (a toggle without a group is in group 0); or null.
    static engine::Toggle *GetRadioToggle(int groupId);
};
