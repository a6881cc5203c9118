#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

class HButton;

// The encyclopedia's hub, from the home map: characters, enemies, strategy tips and back.
class BaikeView : public BaseView {
public:
    static constexpr const char *kViewName = "BaikeView";

    // Set on the template.
    engine::Handle<HButton> characterBtn;
    engine::Handle<HButton> enemyBtn;
    engine::Handle<HButton> okBtn;
    engine::Handle<HButton> tipBtn;

    void ViewBind() override;
    void InitValue();
};
