#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HButton;

// An enemy tip that nothing in the game opens. Shown, it stops scaled time until its OK.
class EntityTipView : public BaseView {
public:
    static constexpr const char *kViewName = "EntityTipView";

    // Set on the template; the texts and the icon are never filled.
    engine::Handle<engine::Text> entityName;
    engine::Handle<engine::Image> entityIcon;
    engine::Handle<engine::Text> discTitle;
    engine::Handle<engine::Text> disc;
    engine::Handle<HButton> okBtn;

    void ViewBind() override;

    void InitValue(int enemyID);
};
