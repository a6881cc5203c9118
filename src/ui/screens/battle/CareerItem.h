#pragma once

#include <functional>

#include "battle/entity/SlotTurn.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HButton;

// One career of a career popup: its skill icon, price and state, and the press that switches the
// slot to it. The guard popup's and the hero popup's items derive from it and only say what their
// slot holds and how it switches; the career tutorials switch through SwitchAndCharge too.
class CareerItem : public engine::Component {
public:
    enum class SwitchCareerType { CantUse = 0, NoJingshi = 1, EnoughJingshi = 2, Turnto = 3, IsCurrent = 4 };
    static constexpr int kShortTextId = 1021;
    static constexpr const char *kSwitchSound = "audio/character/guard/zhuanzhi";

    // The state of career type at a slot: type 0, a locked career or one without a body cannot be
    // used; the one at the slot's current position is current; a career whose character the slot
    // still holds alive is switched back to; else the spar decides.
    static SwitchCareerType CareerState(int type, bool slotHoldsIt, bool isCurrent, int spar);
    // Asks the slot to switch and takes cost only for a new character; then the spar counter, the
    // three popups' closes and the sound. False (a line, nothing else) when the slot does not
    // offer the career.
    static bool SwitchAndCharge(int type, const std::function<SlotTurn()> &turn, int cost);

    // Set on the template.
    engine::Handle<HButton> btn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> iconCantCall;
    engine::Handle<engine::Image> cantUseImage;
    engine::Handle<engine::Image> turntoImage;
    engine::Handle<engine::Image> isCurrentImage;
    engine::Handle<engine::Text> jingshiText;
    engine::Handle<engine::Text> cantUseJingshiText;

    int ctype = 0;

    // Shows career type with its state; type 0, or a type without configuration rows (a line),
    // hides the item and leaves it without a press handler.
    void Show(int type, bool isCurrent);
    void SetCareerType(SwitchCareerType type);
    // The press's release.
    void Release();
    SwitchCareerType type() const { return _type; }
    bool shown() const;

protected:
    // Whether the item's slot holds a living character of that career; false without a slot.
    virtual bool SlotHolds(int) const { return false; }
    virtual SlotTurn SlotTurnTo(int) { return SlotTurn::NotOffered; }

private:
    void Hide();

    SwitchCareerType _type = SwitchCareerType::CantUse;
};
