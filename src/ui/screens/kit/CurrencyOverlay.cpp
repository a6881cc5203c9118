/*
 * Plays reward reveals as timed sequences on Main, one at a time per overlay. A start fills a Run
 * with the look's handles, and Begin stops the previous reveal, adds the panel and button, and
 * hands the sequence to Main. The sequence and the overlay share the Run, while the collect
 * handler holds it weakly. A currency reveal closes by time or by a tap; a chest reveal ends its
 * sequence with the button wired and waits for the tap.
 */
#include "ui/screens/kit/CurrencyOverlay.h"

#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/screenFormat.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

// What a started reveal holds: copies of the handles it touches, so it needs nothing of the
// overlay (or the view owning it) while it waits.
struct CurrencyOverlay::Run {
    engine::Handle<engine::GameObject> panel;
    engine::Handle<HButton> collectBtn;
    engine::Handle<engine::Text> text;
    std::vector<engine::Handle<engine::Image>> images;
    std::vector<engine::Handle<engine::GameObject>> shown;
    std::vector<engine::Handle<engine::GameObject>> hidden;
    // Set and read by chest reveals only; a currency reveal leaves its images at their own size.
    engine::Vector2 iconSize;
    std::function<void()> atCollectable;
    std::function<void()> atClosed;
    // Filled in by Begin after the start, so that a collect tap can stop the waiting sequence.
    engine::SequenceHandle sequence;

    void ShowParts(bool shown) const {
        if (engine::Text *t = text.Get())
            t->gameObject()->SetActive(shown);
        for (const auto &image : images)
            if (engine::Image *i = image.Get())
                i->gameObject()->SetActive(shown);
    }
    // The panel comes last, after the objects around it have been switched.
    void SetUp() const {
        for (const auto &obj : shown)
            screenparts::SetShown(obj.Get(), true);
        for (const auto &obj : hidden)
            screenparts::SetShown(obj.Get(), false);
        screenparts::SetShown(panel.Get(), true);
    }
    void Close() {
        ShowParts(false);
        screenparts::SetShown(panel.Get(), false);
        // Moved out and cleared before the call, so the callback runs at most once even if it
        // leads back into Close.
        if (auto closed = std::move(atClosed)) {
            atClosed = nullptr;
            closed();
        }
    }
    void ClearCollect() const {
        if (HButton *button = collectBtn.Get())
            button->onClickAction = nullptr;
    }
    // The collect button now ends this run only.
    void WireCollect(const std::shared_ptr<Run> &self) const {
        HButton *button = collectBtn.Get();
        if (!button)
            return;
        // A weak pointer keeps the button from prolonging the run's life; a tap after the run is
        // gone does nothing.
        std::weak_ptr<Run> weak = self;
        button->onClickAction = [weak](HButton *) {
            std::shared_ptr<Run> run = weak.lock();
            if (!run)
                return;
            // Stopping first keeps the timed close from following the tap. The locked local run
            // stays valid although the sequence gives up its share and the next call drops this
            // handler.
            run->sequence.Stop();
            run->ClearCollect();
            run->Close();
        };
    }
};

void CurrencyOverlay::StartCurrency(const Currency &look, int amount, std::function<void()> atCollectable,
                                    std::function<void()> atClosed) {
    auto run = std::make_shared<Run>();
    run->text = look.text;
    run->images = look.images;
    run->shown = look.shown;
    run->hidden = look.hidden;
    run->atCollectable = std::move(atCollectable);
    run->atClosed = std::move(atClosed);
    Begin(run, CurrencyCor(run, amount));
}

void CurrencyOverlay::StartChest(const Chest &look, const std::vector<std::string> &sprites) {
    auto run = std::make_shared<Run>();
    run->images = look.icons;
    run->iconSize = look.iconSize;
    run->shown = look.shown;
    run->hidden = look.hidden;
    Begin(run, ChestCor(run, sprites));
}

void CurrencyOverlay::Begin(std::shared_ptr<Run> run, engine::Sequence body) {
    // Must come before _run is replaced, since Stop reaches the old reveal's sequence and parts
    // through it.
    Stop();
    run->panel = panel;
    run->collectBtn = collectBtn;
    // The old handler goes at once, so the button does nothing until the new sequence wires it.
    run->ClearCollect();
    Main *host = Main::GetInstance();
    if (!host) {
        engine::Log::Warning("CurrencyOverlay: no Main to run the reveal on");
        return;
    }
    _run = run;
    _sequence = host->StartSequence(std::move(body));
    run->sequence = _sequence;
}

void CurrencyOverlay::Stop() {
    // _run is kept after a reveal ends by itself, so this also hides the icons of a chest whose
    // sequence has finished.
    if (_run) {
        _run->sequence.Stop();
        _run->ShowParts(false);
        _run.reset();
    }
    _sequence = {};
}

engine::Sequence CurrencyOverlay::CurrencyCor(std::shared_ptr<Run> run, int amount) {
    run->SetUp();
    screenparts::SetText(run->text.Get(), screenkit::PlusSpaced(amount));
    run->ShowParts(true);
    screensound::Play(kCurrencySound);
    // The panel is visible during this wait, but the collect button has no handler yet.
    co_await engine::WaitSeconds(kCollectFrom);
    run->WireCollect(run);
    if (run->atCollectable)
        run->atCollectable();
    // The second wait counts from the first: 2.2 - 1.2 leaves 1 second in which a tap can close
    // the reveal early.
    co_await engine::WaitSeconds(kCloseAt - kCollectFrom);
    run->ClearCollect();
    run->Close();
}

engine::Sequence CurrencyOverlay::ChestCor(std::shared_ptr<Run> run, std::vector<std::string> sprites) {
    screensound::Play(kChestSound);
    // Icons left visible by an earlier chest are hidden before the panel appears.
    run->ShowParts(false);
    run->SetUp();
    co_await engine::WaitSeconds(kFirstIconAt);
    // The shorter list sets the count: five sprites on three icons show three, and two sprites
    // leave the third icon hidden.
    for (size_t i = 0; i < sprites.size() && i < run->images.size(); ++i) {
        if (engine::Image *icon = run->images[i].Get()) {
            if (auto *rect = dynamic_cast<engine::RectTransform *>(icon->gameObject()->transform()))
                rect->sizeDelta = run->iconSize;
            icon->sprite = sprites[i];
            icon->gameObject()->SetActive(true);
        }
        // The wait also follows the last icon and applies to a missing one: with three icons at
        // 0.7, 1.2 and 1.7 s, collecting starts at 2.2 s.
        co_await engine::WaitSeconds(kIconInterval);
    }
    run->WireCollect(run);
}
