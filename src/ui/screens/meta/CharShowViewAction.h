/*
 * Connects the showcase's open and close notifications to its view. The open one carries the
 * character type at position 0 and the opener's FinishHandler at position 1, and both go to
 * InitValue.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "app/payloadTypes.h"
#include "ui/screens/meta/CharShowView.h"

// The action of the new-character showcase ("CharShowView").
class CharShowViewAction : public ScreenViewAction {
public:
    CharShowViewAction()
        : ScreenViewAction("CharShowView", {Open<CharShowView>(GlobalUIVariables::OpenCharShowView,
                                                               [](CharShowView &view, const NotificationData &n) {
                                                                   // Either value may be missing: the type then becomes
                                                                   // -1, which has no entry in Pictures, and the
                                                                   // handler an empty one, which Confirm skips.
                                                                   const int *type = n.Read<int>(0);
                                                                   const FinishHandler *done = n.Read<FinishHandler>(1);
                                                                   view.InitValue(type ? *type : -1,
                                                                                  done ? *done : FinishHandler());
                                                               }),
                                            Close(GlobalUIVariables::CloseCharShowView)}) {}
};
