#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class HButton;

// The paged strategy tips, opened from the encyclopedia ("OpenStrategyTipsView"): one tip of
// StrategyTipsConfig at a time, with back and next arrows that grey out at the ends.
class StrategyTipsView : public BaseView {
public:
    // Set on the template.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> discription;
    engine::Handle<engine::Text> numberText;
    engine::Handle<HButton> nextBtn;
    engine::Handle<HButton> lastBtn;
    engine::Handle<HButton> okBtn;
    // The greyed arrows, shown over the live ones at the ends.
    engine::Handle<engine::GameObject> lastNullImage;
    engine::Handle<engine::GameObject> nextNullImage;

    void ViewBind() override;

    // Back to the first tip, with the buttons bound.
    void InitValue();
    void ShowDiscription();
    void SetFanyeBtn();

    int index() const { return _index; }

private:
    void Next();
    void Last();

    int _index = 0;
};
