/*
 * Ties three notifications to the character screen: the opening one runs InitValue, the closing
 * one runs Close, and CloseTips is registered as an Other entry, beside the open and close pair.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/CharView.h"

// The action of the character screen ("CharView").
class CharViewAction : public ScreenViewAction {
public:
    // The handlers ignore the notification's arguments, so a sender has nothing to pass.
    CharViewAction()
        : ScreenViewAction("CharView",
                           {Open<CharView>(GlobalUIVariables::OpenCharView,
                                           [](CharView &view, const NotificationData &) { view.InitValue(); }),
                            Close<CharView>(GlobalUIVariables::CloseCharView,
                                            [](CharView &view, const NotificationData &) { view.Close(); }),
                            Other<CharView>(GlobalUIVariables::CloseCharTips,
                                            [](CharView &view, const NotificationData &) { view.CloseTips(); })}) {}
};
