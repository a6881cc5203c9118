/*
 * Connects the two award notifications to the offer's view: the open one passes its first value to
 * InitValue as the page, the close one closes it.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/AwardView.h"

// The action of the award offer ("AwardView").
class AwardViewAction : public ScreenViewAction {
public:
    AwardViewAction()
        : ScreenViewAction("AwardView", {Open<AwardView>(GlobalUIVariables::OpenAwardView,
                                                         [](AwardView &view, const NotificationData &n) {
                                                             // With no page to read, value_or gives 0.
                                                             view.InitValue(n.ReadOr<int>(0, 0).value_or(0));
                                                         }),
                                         Close(GlobalUIVariables::CloseAwardView)}) {}
};
