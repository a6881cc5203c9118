/*
 * Runs InitValue at each OpenLanguageView, so the marks and the taps are rebuilt per opening. The
 * list has no closing entry, as the OK button hides the view through UIManager itself.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/LanguageView.h"

// The action of the language choice ("LanguageView").
class LanguageViewAction : public ScreenViewAction {
public:
    LanguageViewAction()
        : ScreenViewAction("LanguageView", {Open<LanguageView>(GlobalUIVariables::OpenLanguageView,
                                                               [](LanguageView &view, const NotificationData &) {
                                                                   view.InitValue();
                                                               })}) {}
};
