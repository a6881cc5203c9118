#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "ui/screens/meta/ResultView.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class HButton;

// The victory screen: shows and pays what the battle gathered (with the pass of the level and the
// finish-level tasks as one saved change), the icons of the medal and talent stone it dropped, a
// rating prompt after the first two levels until the player rates, and the ways out of
// ResultView; the video bonus is 100 on a chapter's boss level, else 60.
class WinView : public ResultView {
public:
    static constexpr const char *kViewName = "WinView";
    static constexpr int kBonus = 60;
    static constexpr int kBossBonus = 100;
    static constexpr int kRatingFromLevel = 3;

    // Set on the template.
    engine::Handle<engine::Image> xunzhangImage;
    engine::Handle<engine::Image> tianfushiImage;
    engine::Handle<engine::Transform> haopingTrans;
    engine::Handle<engine::Text> haopingTitleText;
    engine::Handle<engine::Text> toHaopingText;
    engine::Handle<engine::Text> haopingNextTimeText;
    engine::Handle<HButton> toHaopingBtn;
    engine::Handle<HButton> nextTimeBtn;

    void ViewBind() override;
    // "OpenWinView": fills the screen, pays and records the pass.
    void InitValue();
    // The rating prompt; the rate button stores the key.
    void ShowHaoping(const std::string &key);

protected:
    const char *ScreenName() const override { return kViewName; }
    int VideoPage() const override { return 1; }
    float VideoDelay() const override { return kHomeDelay; }

private:
    // Shows the icon of a dropped item; hidden when none dropped or the path names no sprite.
    void ShowIcon(engine::Image *image, const std::string &path, const char *what);
};
