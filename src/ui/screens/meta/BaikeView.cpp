/*
 * Wires the encyclopedia hub's four buttons to lists of screen notifications, so the view opens
 * and closes screens without calling them. ViewBind registers the action that answers the hub's
 * open and close notifications; that action calls InitValue on opening, which binds the buttons
 * anew.
 */
#include "ui/screens/meta/BaikeView.h"

#include <any>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "engine/core/GameObject.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/viewContracts.h"

namespace {

using Sends = std::vector<std::pair<std::string_view, std::vector<std::any>>>;

// The button sends the names in order.
void Bind(BaseView &view, const engine::Handle<HButton> &button, Sends sends) {
    // A button not set on the template is skipped. The closure owns its list, since Bind has
    // returned by the time of a press.
    if (HButton *b = button.Get())
        view.SetBtnClickMethod(b->gameObject(),
                               [sends = std::move(sends)] {
                                   for (const auto &[name, args] : sends)
                                       screennotify::Send(name, args);
                               },
                               {});
}

} // namespace

void BaikeView::ViewBind() {
    // The base step is empty and skipped.
    RegisterAction("BaikeViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void BaikeView::InitValue() {
    using G = GlobalUIVariables;
    Bind(*this, characterBtn, {{G::OpenCharacterBaikeView, {}}, {G::CloseBaikeView, {}}});
    Bind(*this, enemyBtn, {{G::OpenEnemyBaikeView, {}}, {G::CloseBaikeView, {}}});
    Bind(*this, okBtn, {{G::CloseBaikeView, {}}, {G::OpenGameView, {std::any(false)}}});
    // Kept: the hub stays open under the tips.
    Bind(*this, tipBtn, {{G::OpenStrategyTipsView, {}}});
}
