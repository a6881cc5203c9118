#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class HButton;

// The reward overlay ("baoxiang") of the shop, the settings and the talent screen. A currency
// reveal shows "+ n" with its images, lets the collect button close it from 1.2 s on and closes
// itself at 2.2 s; a chest reveal shows its icons one by one (the first at 0.7 s, then every
// 0.5 s) and stays until collected. The reveals run on Main, so they outlast the screen that
// started them. The overlay only displays: whoever starts it has already paid.
//
// Each start stops the reveal running on this overlay (hiding that one's text, images and icons)
// and clears the collect button; a collect tap ends only the reveal that wired it.
class CurrencyOverlay {
public:
    static constexpr float kCollectFrom = 1.2f;
    static constexpr float kCloseAt = 2.2f;
    static constexpr float kFirstIconAt = 0.7f;
    static constexpr float kIconInterval = 0.5f;
    static constexpr const char *kCurrencySound = "audio/ui/shop_fly_jinbi";
    static constexpr const char *kChestSound = "audio/ui/char_upgrade_btn_click";

    // What one reveal shows, besides the panel; shown and hidden objects are set as it starts
    // (chest art, a divider line).
    struct Currency {
        engine::Handle<engine::Text> text;
        std::vector<engine::Handle<engine::Image>> images;
        std::vector<engine::Handle<engine::GameObject>> shown;
        std::vector<engine::Handle<engine::GameObject>> hidden;
    };
    struct Chest {
        std::vector<engine::Handle<engine::Image>> icons;
        engine::Vector2 iconSize = {58.0f, 58.0f};
        std::vector<engine::Handle<engine::GameObject>> shown;
        std::vector<engine::Handle<engine::GameObject>> hidden;
    };

    engine::Handle<engine::GameObject> panel;
    engine::Handle<HButton> collectBtn;

    // "+ amount"; atCollectable runs once when the collect button goes live (1.2 s), atClosed once
    // when the reveal closes (by itself or collected; not when a later start replaces it).
    void StartCurrency(const Currency &look, int amount, std::function<void()> atCollectable = {},
                       std::function<void()> atClosed = {});
    // One icon per sprite, in order, as many as the chest has icons.
    void StartChest(const Chest &look, const std::vector<std::string> &sprites);
    // Stops the running reveal where it is (its parts hidden, the panel left as it is).
    void Stop();
    bool running() const { return _sequence.IsRunning(); }
    const engine::SequenceHandle &sequence() const { return _sequence; }

private:
    struct Run;
    static engine::Sequence CurrencyCor(std::shared_ptr<Run> run, int amount);
    static engine::Sequence ChestCor(std::shared_ptr<Run> run, std::vector<std::string> sprites);
    void Begin(std::shared_ptr<Run> run, engine::Sequence body);

    std::shared_ptr<Run> _run;
    engine::SequenceHandle _sequence;
};
