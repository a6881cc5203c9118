#pragma once

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/flow/NewHintTipsView.h"

// The action of the hint lines ("NewHintTipsView", placed in the scene). Kept: a hint sent before
// the view has bound itself is logged and dropped, as designed.
class NewHintTipsViewAction : public ScreenViewAction {
public:
    NewHintTipsViewAction()
        : ScreenViewAction(
              "NewHintTipsView",
              {Other<NewHintTipsView>(
                   GlobalUIVariables::ShowHintTip,
                   [](NewHintTipsView &view, const NotificationData &n) { view.AddHintInfo(Text(n, 0)); }, kNoViewLine),
               Other<NewHintTipsView>(
                   GlobalUIVariables::ShowHintTipWithIcon,
                   [](NewHintTipsView &view, const NotificationData &n) {
                       view.AddHintInfo(Text(n, 2), Text(n, 1), Text(n, 0), n.ReadOr<bool>(3, true).value_or(true));
                   },
                   kNoViewLine)}) {}

private:
    static std::string Text(const NotificationData &n, size_t index) {
        return n.ReadOr<std::string>(index, std::string()).value_or(std::string());
    }
    static constexpr const char *kNoViewLine = "HintTip is null : ShowHintTip";
};
