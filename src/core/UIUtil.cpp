/*
 * Drives the frame-by-frame effects of canvas widgets (cooldown overlays, alpha fades, running
 * numbers) and binds buttons and toggles to methods called by name. The sequence functions turn
 * raw widget pointers into handles and pass them to file-local sequences, which resolve the
 * handles again after a wait because a widget may be gone by then. LuaCDExecutSpan starts its
 * sequence on Main; the other sequences are returned for the caller to start. The child fades and
 * the toggle search share ActivePreOrder, so both leave out inactive branches.
 */
#include "core/UIUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "core/Util.h"
#include "core/boxed.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Handle;

double Now() {
    return engine::Engine::Current().time().timeAsDouble();
}

// Without a game manager nothing counts as paused, so an overlay outside a battle keeps moving.
bool BattlePaused() {
    MyGameManager *game = Main::GetGameManager();
    return game && game->isPause();
}

// Truncated toward zero, kept inside int's range.
int WholeSeconds(float seconds) {
    double whole = std::trunc(static_cast<double>(seconds));
    // Clamped before the cast, because converting a double outside int's range is undefined; 3e9
    // becomes 2147483647.
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(whole);
}

// Rounds to the nearest tenth, so 0.46 gives "0.5" and 0.96 already gives "1.0".
std::string OneDecimal(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

// The overlay keeps its own copy of the fill, so that it still ends on time when the image goes.
class Fill {
public:
    explicit Fill(Handle<engine::Image> image) : _image(image) {}
    // Reads the live image while there is one, so other code that sets its fillAmount to 0 ends
    // the overlay's loop early.
    float Get() const {
        engine::Image *image = _image.Get();
        return image ? image->fillAmount : _value;
    }
    void Set(float value) {
        // A span longer than the total shows as full: 12 of 10 gives 1.2, stored as 1.
        _value = engine::mathf::Clamp01(value);
        if (engine::Image *image = _image.Get())
            image->SetFillAmount(_value);
    }

private:
    Handle<engine::Image> _image;
    float _value = 0.0f;
};

engine::Sequence CoolDown(Handle<engine::Image> image, float total, float span, Handle<engine::Text> label,
                          UIUtil::CDFinish cdFinish) {
    Fill fill(image);
    // A total of 0 or less has nothing to show; dividing by it would leave the overlay stuck.
    if (total > 0.0f) {
        // Remaining time is taken from this fixed start on each pass, not summed per frame, so the
        // first step after a pause jumps to where the overlay should be by then.
        const double start = Now();
        const double end = start + span;
        fill.Set(span / total);
        int remembered = WholeSeconds(span);
        // A span of 0 or less clamps the fill to 0, so the loop is skipped and only the closing
        // steps run.
        while (fill.Get() != 0.0f) {
            // Paused game time still counts: the end does not move.
            while (BattlePaused())
                co_await engine::NextFrame{};
            const double now = Now();
            if (now > end)
                break;
            // The clock values are subtracted as doubles and only the small difference becomes a
            // float, so the countdown stays smooth when the clock is large.
            const float remaining = std::max(0.0f, span - static_cast<float>(now - start));
            const int whole = WholeSeconds(remaining);
            // Rewrites the label when the whole second changes, and on every frame once it is 0:
            // with 4.3 s left it reads 5, with 1.5 s it reads 2, and with 0.46 s it reads 0.5.
            if (engine::Text *text = label.Get(); text && (remembered <= 0 || remembered != whole)) {
                remembered = whole;
                text->SetText(whole >= 1 ? std::to_string(whole + 1) : OneDecimal(remaining));
            }
            fill.Set(remaining / total);
            co_await engine::NextFrame{};
        }
        co_await engine::WaitFrames(2);
    }
    fill.Set(0.0f);
    if (cdFinish)
        cdFinish(std::any{});
    // Resolved again because cdFinish may have destroyed the label. Clearing comes last, so text
    // that cdFinish writes to this label does not stay.
    if (engine::Text *text = label.Get())
        text->SetText("");
}

engine::Sequence JumpLabel(Handle<engine::Text> label, int from, int to, int speed) {
    // Held in 64 bits so that adding the speed near int's limits cannot overflow before the clamp.
    int64_t value = from;
    while (value != to) {
        // From 0 to 10 at speed 4 the label shows 4, 8 and 10. A speed with the wrong sign lands
        // on the target in one step: 0 to 10 at -1 gives max(-1, 10).
        value += speed;
        if (speed > 0)
            value = std::min<int64_t>(value, to);
        else if (speed < 0)
            value = std::max<int64_t>(value, to);
        engine::Text *text = label.Get();
        if (!text)
            co_return;
        text->SetText(std::to_string(value));
        co_await engine::NextFrame{};
    }
}

engine::Sequence JumpBar(Handle<engine::Slider> bar, float from, float to, int limit, float speed) {
    // Checked before the loop because the limit is the divisor of every step.
    if (limit <= 0) {
        engine::Log::Error("JumpNumber: a bar's limit must be above 0, got " + std::to_string(limit));
        co_return;
    }
    while (from < to) {
        // From 0 to 10 at speed 4 with limit 20, the bar is set to 0.2, 0.4 and 0.5; the min keeps
        // the last step from passing the target.
        from = std::min(from + speed, to);
        engine::Slider *slider = bar.Get();
        if (!slider)
            co_return;
        slider->SetNormalizedValue(from / static_cast<float>(limit));
        co_await engine::NextFrame{};
    }
}

// An inactive node cuts off its whole subtree. The callable is handed down by reference, so its
// captured state is shared by the entire walk. The object must not be null.
template <class F> void ActivePreOrder(engine::GameObject *obj, F &&f) {
    if (!obj->activeInHierarchy())
        return;
    f(obj);
    for (int i = 0; i < obj->childCount(); ++i)
        ActivePreOrder(obj->child(i), f);
}

// The result may be null, and it may be a graphic that is not an image, so callers have to test
// for both.
engine::Graphic *ButtonLook(engine::Button *btn) {
    if (!btn)
        return nullptr;
    if (engine::Graphic *graphic = btn->targetGraphic.Get())
        return graphic;
    return btn->GetComponent<engine::Image>();
}

// One bound call of a click or change list.
void CallByName(const char *binder, const Handle<engine::Component> &target, const std::string &method,
                const std::vector<std::any> &args) {
    engine::Component *receiver = target.Get();
    if (!receiver)
        return;
    // Both failures are logged with the binder's name and the receiver's full path, so that the
    // wrong binding can be found in the scene.
    switch (engine::Engine::Current().components().SendMessage(*receiver, method, args)) {
    case engine::MessageResult::Delivered:
        break;
    case engine::MessageResult::NoReceiver:
        engine::Log::Error(std::string(binder) + ": no method " + method + " registered for the component on " +
                           UIUtil::GetFullNamePath(receiver->gameObject()));
        break;
    case engine::MessageResult::BadArguments:
        engine::Log::Error(std::string(binder) + ": the arguments do not fit " + method + " on " +
                           UIUtil::GetFullNamePath(receiver->gameObject()));
        break;
    }
}

} // namespace

engine::SequenceHandle UIUtil::LuaCDExecutSpan(engine::Image *cdSprite, float totalTime, float spanTimeSeconds,
                                               engine::Text *label, CDFinish cdFinish) {
    Main *main = Main::GetInstance();
    if (!main) {
        engine::Log::Error("LuaCDExecutSpan: there is no Main object to run the cooldown overlay on");
        return {};
    }
    return main->StartSequence(CDExecutSpan(cdSprite, totalTime, spanTimeSeconds, label, std::move(cdFinish)));
}

// The raw pointers become handles here, before the sequence is made, so that no raw widget pointer
// is kept across frames.
engine::Sequence UIUtil::CDExecutSpan(engine::Image *cdSprite, float totalFillAmount, float spanTimeSeconds,
                                      engine::Text *label, CDFinish cdFinish) {
    return CoolDown(Handle<engine::Image>(cdSprite), totalFillAmount, spanTimeSeconds, Handle<engine::Text>(label),
                    std::move(cdFinish));
}

void UIUtil::TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha) {
    // The explicit string_view selects the overload with a single name; a bare {} would fit the
    // list pointer as well and be ambiguous.
    TweenAlphaChild(go, dur, fromAlpha, toAlpha, std::string_view());
}

void UIUtil::TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha,
                             std::string_view notIncludeName) {
    if (!go)
        return;
    // Leaving a node out by name does not leave out its children: the walk still goes below it.
    ActivePreOrder(go, [&](engine::GameObject *node) {
        if (node->GetComponent<engine::Graphic>() && (notIncludeName.empty() || node->name() != notIncludeName))
            Begin(node, dur, fromAlpha, toAlpha);
    });
}

void UIUtil::TweenAlphaChild(engine::GameObject *go, float dur, float fromAlpha, float toAlpha,
                             const std::vector<std::string> *notIncludeNames) {
    if (!go)
        return;
    // With no graphic test here, nodes that have only a canvas group fade too; for nodes with
    // neither, Begin returns an empty handle and nothing happens.
    ActivePreOrder(go, [&](engine::GameObject *node) {
        if (!notIncludeNames ||
            std::find(notIncludeNames->begin(), notIncludeNames->end(), node->name()) == notIncludeNames->end())
            Begin(node, dur, fromAlpha, toAlpha);
    });
}

engine::TweenHandle UIUtil::Begin(engine::GameObject *go, float duration, float fromAlpha, float toAlpha) {
    if (!go)
        return {};
    const float length = std::max(duration, 0.0f);
    engine::TweenHandle tween;
    // The graphic wins when an object has both, so its canvas group's alpha is left alone.
    if (engine::Graphic *graphic = go->GetComponent<engine::Graphic>())
        tween = engine::Tweens::FadeTo(graphic, toAlpha, length);
    else if (engine::CanvasGroup *group = go->GetComponent<engine::CanvasGroup>())
        tween = engine::Tweens::FadeTo(group, toAlpha, length);
    else
        return {};
    tween.SetFrom(fromAlpha).SetEase(engine::Ease::Linear);
    // Completed only after SetFrom and SetEase, so a fade without length ends on toAlpha rather
    // than on its start value.
    if (duration <= 0.0f)
        tween.Complete();
    return tween;
}

engine::Sequence UIUtil::JumpNumber(engine::Text *label, int fromNumber, int toNumber, int jumpSpeed) {
    return JumpLabel(Handle<engine::Text>(label), fromNumber, toNumber, jumpSpeed);
}

engine::Sequence UIUtil::JumpNumber(engine::Slider *bar, float fromNumber, float toNumber, int limitNumber,
                                    float jumpSpeed) {
    return JumpBar(Handle<engine::Slider>(bar), fromNumber, toNumber, limitNumber, jumpSpeed);
}

void UIUtil::SetLabelContents(engine::GameObject *obj, const std::any &labelText) {
    // An empty value blanks the label here and never reaches BoxedToString.
    if (engine::Text *text = Lattice::Util::FindComponent<engine::Text>(obj))
        text->SetText(labelText.has_value() ? BoxedToString(labelText) : std::string());
}

void UIUtil::SetLabelContents(engine::GameObject *container, std::string_view labelName, const std::any &labelText) {
    SetLabelContents(Lattice::Util::GetObjectExactMatch(container, labelName), labelText);
}

std::string UIUtil::GetLabelContents(engine::GameObject *container, std::string_view labelName) {
    engine::Text *text =
        Lattice::Util::FindComponent<engine::Text>(Lattice::Util::GetObjectExactMatch(container, labelName));
    // A missing label and a blank one both give an empty string, so the caller cannot tell them
    // apart.
    return text ? text->text : std::string();
}

void UIUtil::SetWidgetColor(engine::GameObject *obj, const engine::Color &col) {
    if (engine::Graphic *widget = Lattice::Util::FindComponent<engine::Graphic>(obj))
        widget->color = col;
}

void UIUtil::SetWidgetColor(engine::GameObject *container, std::string_view labelName, const engine::Color &col) {
    SetWidgetColor(Lattice::Util::GetObjectExactMatch(container, labelName), col);
}

std::string UIUtil::GetFullNamePath(const engine::GameObject *obj) {
    if (!obj)
        return "<null>";
    std::string path = obj->name();
    // Builds the path from the leaf upwards by prepending: "Btn", then "Panel/Btn", then
    // "Root/Panel/Btn".
    for (const engine::GameObject *o = obj->parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

void UIUtil::SetUIButtonStateSprite(engine::Button *btn, std::string_view spriteName) {
    // The cast gives null both for a missing look and for a graphic that is not an image, and in
    // either case nothing changes.
    if (auto *image = dynamic_cast<engine::Image *>(ButtonLook(btn)))
        image->sprite = std::string(spriteName);
}

void UIUtil::SetUIButtonStateColor(engine::Button *btn, const engine::Color &color) {
    if (engine::Graphic *look = ButtonLook(btn))
        look->color = color;
}

void UIUtil::SetBtnClickMethod(engine::Button *button, engine::Component *methodScript, std::string method,
                               std::vector<std::any> args) {
    if (!button)
        return;
    // Reported while binding, where the caller is still known, instead of at some later click.
    if (!methodScript) {
        engine::Log::Error("SetBtnClickMethod: no component to call " + method + " on");
        return;
    }
    // The listener holds a handle, not the pointer, so it may outlive the component. It owns the
    // method name and arguments, because the caller's copies are gone by the time of a click.
    button->onClick.AddListener([target = Handle<engine::Component>(methodScript), method = std::move(method),
                                 args = std::move(args)] { CallByName("SetBtnClickMethod", target, method, args); });
}

void UIUtil::SetBtnClickMethod(engine::GameObject *buttonObject, engine::Component *methodScript, std::string method,
                               std::vector<std::any> args) {
    // An object without a button passes null on, and the overload above ignores that without
    // logging.
    if (buttonObject)
        SetBtnClickMethod(buttonObject->GetComponent<engine::Button>(), methodScript, std::move(method),
                          std::move(args));
}

void UIUtil::SetToggleClickMethod(engine::Toggle *toggle, engine::Component *methodScript, std::string method,
                                  std::vector<std::any> args) {
    if (!toggle)
        return;
    if (!methodScript) {
        engine::Log::Error("SetToggleClickMethod: no component to call " + method + " on");
        return;
    }
    // The new state is dropped, so the method runs both when the toggle goes on and when it goes
    // off, and must read the state itself if it matters.
    toggle->onValueChanged.AddListener(
        [target = Handle<engine::Component>(methodScript), method = std::move(method), args = std::move(args)](bool) {
            CallByName("SetToggleClickMethod", target, method, args);
        });
}

void UIUtil::SetToggleClickMethod(engine::GameObject *toggleObject, engine::Component *methodScript, std::string method,
                                  std::vector<std::any> args) {
    if (toggleObject)
        SetToggleClickMethod(toggleObject->GetComponent<engine::Toggle>(), methodScript, std::move(method),
                             std::move(args));
}

engine::Toggle *UIUtil::GetRadioToggle(int groupId) {
    engine::Toggle *found = nullptr;
    for (engine::Transform *root : engine::Engine::Current().scene().rootObjects()) {
        ActivePreOrder(root->gameObject(), [&](engine::GameObject *node) {
            // The walk cannot be stopped from inside, so after a hit the remaining nodes return
            // here; this keeps the first match from being replaced by a later one.
            if (found)
                return;
            for (engine::Toggle *toggle : node->GetComponents<engine::Toggle>()) {
                const engine::ToggleGroup *group = toggle->group.Get();
                if (toggle->isActiveAndEnabled() && toggle->isOn && (group ? group->groupId : 0) == groupId) {
                    found = toggle;
                    return;
                }
            }
        });
        if (found)
            break;
    }
    return found;
}
