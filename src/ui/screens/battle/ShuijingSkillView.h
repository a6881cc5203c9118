#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class HButton;

// The crystal's upgrade popup: two lines of three levels each, bought with spar; a level is the
// crystal's special skill of that line and level, cast at the purchase. The body sits over the
// crystal; the popup closes after every purchase attempt. The levels last until the next battle.
class ShuijingSkillView : public BaseView {
public:
    static constexpr const char *kViewName = "ShuijingSkillView";
    static constexpr int TALENT_COST = 120;
    static constexpr int TALENT_COST2 = 150;
    static constexpr int TALENT_COST3 = 200;
    static constexpr int kLevels = 3;
    static constexpr int kShortTextId = 1021;

    // The price of the next level of a line at that level, 0 for a complete line.
    static int Price(int level);
    // The crystal's special skill that buys the next level of line 1 or 2, -1 for a complete line.
    static int SkillIndex(int line, int level);

    // Set on the template.
    engine::Handle<HButton> talentBtn1;
    engine::Handle<HButton> talentBtn2;
    engine::Handle<engine::Text> cost1;
    engine::Handle<engine::Text> cost2;
    engine::Handle<engine::Image> lock1;
    engine::Handle<engine::Image> lock2;
    std::vector<engine::Handle<engine::Image>> talent1ImageList;
    std::vector<engine::Handle<engine::Image>> talent2ImageList;
    engine::Handle<engine::RectTransform> container;

    int talent1 = 0;
    int talent2 = 0;

    void ViewBind() override;

    // Both lines back to level 0 with every mark shown.
    void ResetValue();
    // The career popups refreshed, the body placed over the crystal, prices and locks, the presses.
    void SetContent();
    void SetCost();
    // The release of line 1's or line 2's button.
    void Buy(int line);

private:
    std::vector<engine::Handle<engine::Image>> &Marks(int line) {
        return line == 1 ? talent1ImageList : talent2ImageList;
    }
};
