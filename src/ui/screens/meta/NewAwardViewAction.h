/*
 * Opening runs InitValue. The closing notification, which AdFinish sends after the payment, is
 * registered without a handler, since the view has nothing of its own to tidy up.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/NewAwardView.h"

// The action of the fixed offer ("NewAwardView").
class NewAwardViewAction : public ScreenViewAction {
public:
    NewAwardViewAction()
        : ScreenViewAction("NewAwardView",
                           {Open<NewAwardView>(GlobalUIVariables::OpenNewAwardView,
                                               [](NewAwardView &view, const NotificationData &) { view.InitValue(); }),
                            Close(GlobalUIVariables::CloseNewAwardView)}) {}
};
