/*
 * Pages through the rows of the tips table one at a time. InitValue goes back to the first row and
 * binds the buttons. Next and Last move _index inside the table and redraw through
 * ShowDiscription, which refreshes the arrows and the page number before the text.
 */
#include "ui/screens/flow/StrategyTipsView.h"

#include <string>

#include "app/Main.h"
#include "data/StrategyTipsConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/screenParts.h"

namespace {

constexpr const char *kViewName = "StrategyTipsView";
constexpr const char *kTitle = "提示";

// Returned as int so that count - 1 is -1 for an empty table. With the unsigned size it would wrap
// to a huge number, and Next would step past the end.
int TipCount() {
    return static_cast<int>(StrategyTipsConfig::dataList.size());
}

} // namespace

void StrategyTipsView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("StrategyTipsViewAction");
}

void StrategyTipsView::InitValue() {
    _index = 0;
    screenparts::SetText(title.Get(), kTitle);
    ShowDiscription();
    // The arrow handlers keep a handle instead of this, so a tap after the view is gone does
    // nothing.
    engine::Handle<StrategyTipsView> self(this);
    if (HButton *b = nextBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [self] {
                              if (StrategyTipsView *v = self.Get())
                                  v->Next();
                          },
                          {});
    if (HButton *b = lastBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [self] {
                              if (StrategyTipsView *v = self.Get())
                                  v->Last();
                          },
                          {});
    if (HButton *b = okBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [] {
                              if (UIManager *ui = Main::GetUIManager())
                                  ui->HidePersistentView(kViewName);
                          },
                          {});
}

// Stops at the last row without wrapping: with 5 tips _index stays at 4 and nothing is redrawn.
void StrategyTipsView::Next() {
    if (_index < TipCount() - 1) {
        ++_index;
        ShowDiscription();
    }
}

void StrategyTipsView::Last() {
    if (_index > 0) {
        --_index;
        ShowDiscription();
    }
}

void StrategyTipsView::ShowDiscription() {
    SetFanyeBtn();
    // An empty table reads no row: "0/0", both arrows greyed, no description.
    if (_index < 0 || _index >= TipCount()) {
        screenparts::SetText(discription.Get(), "");
        return;
    }
    screenparts::SetText(discription.Get(),
                         TranslateConfig::GetLValue(StrategyTipsConfig::dataList[_index]->contentid));
}

// The index counts from 0, the number shown from 1. With 5 tips, row 0 reads "1/5" and shows the
// image for the back arrow; row 4 reads "5/5" and shows the one for the next arrow. A single tip
// shows both.
void StrategyTipsView::SetFanyeBtn() {
    const int count = TipCount();
    screenparts::SetShown(lastNullImage.Get(), _index <= 0);
    screenparts::SetShown(nextNullImage.Get(), _index >= count - 1);
    screenparts::SetText(numberText.Get(), std::to_string(count == 0 ? 0 : _index + 1) + "/" + std::to_string(count));
}
