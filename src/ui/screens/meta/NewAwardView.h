#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
class HButton;

// The fixed offer: 100 diamonds and 100 gold for a rewarded video. Nothing in normal play opens it.
class NewAwardView : public BaseView {
public:
    static constexpr const char *kViewName = "NewAwardView";

    // Set on the template.
    engine::Handle<engine::Text> coinCount;
    engine::Handle<engine::Text> jinbiCount;
    std::vector<engine::Handle<engine::Transform>> tranList;
    engine::Handle<HButton> watchBtn;
    engine::Handle<HButton> watchBigBtn;
    engine::Handle<HButton> okBtn;
    engine::Handle<engine::Text> btnText;
    engine::Handle<engine::Text> titleText;
    static inline int _rewardZuanshi = 100;
    static inline int _rewardjinbi = 100;

    void ViewBind() override;
    void InitValue();
    void ShowAdByPercent();
    void Close() {}

private:
    static void AdFinish();
};
