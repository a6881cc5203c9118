#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/payloadTypes.h"
#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/ExitGuard.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class HButton;

// The new-character showcase ("CharShowView"): a card introducing a character before the first
// battle it is available in, with its picture, name, description and stats. Confirming it calls
// the opener's FinishHandler, which starts the rounds.
class CharShowView : public BaseView {
public:
    static constexpr const char *kViewName = "CharShowView";
    static constexpr int kTitleText = 2002;
    static constexpr int kContentText = 2022;

    // Set on the template.
    engine::Handle<engine::Text> teachTitle, teachContent, nameText, contentText;
    engine::Handle<engine::Text> hpText, magicText, physicText, magicDefText, physicDefText, attackSpeedText, critText;
    engine::Handle<HButton> okBtn;
    engine::Handle<engine::GameObject> pc_Icon, pc_dilong_Icon, pc_tianlong_Icon, shooter_Icon, sniper_Icon,
        master_Icon, zhaohuanshi_Icon, lieren_Icon, longqishi_Icon, yuanguwuling_Icon, qilongfashi_Icon;

    // The character type of each picture field, in table order.
    static const std::vector<std::pair<int, engine::Handle<engine::GameObject> CharShowView::*>> &Pictures();

    void ViewBind() override;

    void InitValue(int type, FinishHandler finishCallback);

    engine::GameObject *currentGo() const { return _currentGo.Get(); }

private:
    void Confirm(const FinishHandler &finishCallback);

    std::map<int, engine::Handle<engine::GameObject>> _typeToGoMap;
    engine::Handle<engine::GameObject> _currentGo;
    // Mended: the OK button stays live while the card leaves; only its first press confirms.
    ExitGuard _exit;
};
