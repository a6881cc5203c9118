#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/BaikeView.h"

// The action of the encyclopedia's hub ("BaikeView"). Its closing does not call the view's Close.
class BaikeViewAction : public ScreenViewAction {
public:
    BaikeViewAction()
        : ScreenViewAction("BaikeView",
                           {Open<BaikeView>(GlobalUIVariables::OpenBaikeView,
                                            [](BaikeView &view, const NotificationData &) { view.InitValue(); }),
                            Close(GlobalUIVariables::CloseBaikeView)}) {}
};
