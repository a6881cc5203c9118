#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
class HButton;

// The award offer: a random diamond reward (40 for a fifth of the draws, 30 or 25 for two fifths
// each) for a rewarded video; once the video completes it pays, tells the screen it was offered
// on to refresh its diamonds, and shows the reward effect. Nothing in normal play opens it.
class AwardView : public BaseView {
public:
    static constexpr const char *kViewName = "AwardView";

    // Set on the template.
    engine::Handle<engine::Text> coinCount;
    engine::Handle<engine::Transform> trans1;
    engine::Handle<engine::Transform> trans2;
    engine::Handle<engine::Transform> trans3;
    engine::Handle<engine::Transform> trans4;
    std::vector<engine::Handle<engine::Transform>> tranList;
    engine::Handle<HButton> watchBtn;
    engine::Handle<HButton> watchBigBtn;
    engine::Handle<HButton> okBtn;
    engine::Handle<engine::Text> btnText;
    engine::Handle<engine::Text> titleText;
    // Which screen the offer was made on (0 home map ... 4 shop; others: none to refresh).
    int pageValue = 0;
    // Kept: one amount for the class, replaced by each offer; a video pays the amount held when
    // it completes.
    static inline int _reward = 0;

    // The reward of a draw r from 0 to 99.
    static int RewardFor(int r);
    // The notification that refreshes the diamonds of a page; empty for none.
    static std::string_view RefreshFor(int page);

    void ViewBind() override;
    void InitValue(int pagevalue);
    void ShowAdByPercent();
    void Close() {}

private:
    static void AdFinish(engine::Handle<AwardView> view);
};
