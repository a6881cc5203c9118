#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the shop ("ShopView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class ShopViewAction : public ScreenViewAction {
public:
    ShopViewAction()
        : ScreenViewAction("ShopView",
                           Placeholder({GlobalUIVariables::OpenShopView, GlobalUIVariables::CloseShopView,
                                        GlobalUIVariables::ResetShopValue, GlobalUIVariables::OpenTianfuBaoxiang,
                                        GlobalUIVariables::OpenXunzhangBaoxiang, GlobalUIVariables::OpenJinbiBaoxiang,
                                        GlobalUIVariables::OpenZuanshiBaoxiang})) {}
};
