/*
 * Binds two notifications to the title view: OpenEnterView runs InitValue and CloseEnterView runs
 * Close, which stops the title music; neither handler reads the notification's payload.
 */
#include "ui/screens/flow/EnterViewAction.h"

#include "app/GlobalUIVariables.h"
#include "ui/screens/flow/EnterView.h"

EnterViewAction::EnterViewAction()
    : ScreenViewAction(EnterView::kViewName,
                       {Open<EnterView>(GlobalUIVariables::OpenEnterView,
                                        [](EnterView &view, const NotificationData &) { view.InitValue(); }),
                        Close<EnterView>(GlobalUIVariables::CloseEnterView,
                                         [](EnterView &view, const NotificationData &) { view.Close(); })}) {}
