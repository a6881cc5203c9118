/*
 * Shows the enemies of one page at a time and the selected one in a panel. InitValue binds the
 * buttons and opens page 1; the previous and next buttons step from _page, and TabOfPage turns the
 * number into a tab for InitPage. InitPage stores the page, fills the slots from sceneMap, shows
 * the first slot through ShowInfo and updates the tab and button marks. ShowInfo and ClearInfo
 * share the picture's handle, _characterEntity, which Close also clears.
 */
#include "ui/screens/meta/EnemyBaikeView.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "battle/entity/BaseStageEntity.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/meta/baikePicture.h"
#include "ui/screens/meta/baikeTexts.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

// Child 1 of a page button marks it unavailable.
void ShowUnavailable(const engine::Handle<HButton> &button, bool shown) {
    HButton *b = button.Get();
    // Child 1 is the second child, so at least two are needed before it can be fetched.
    if (b && b->transform()->childCount() > 1)
        screenparts::SetShown(b->transform()->GetChild(1)->gameObject(), shown);
}

} // namespace

void EnemyBaikeView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("EnemyBaikeViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void EnemyBaikeView::InitValue() {
    screenparts::SetText(zurenText.Get(), TranslateConfig::GetLValue(baiketexts::kEnemiesHeading));
    if (HButton *b = okBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [] {
                              screennotify::Send(GlobalUIVariables::CloseEnemyBaikeView);
                              screennotify::Send(GlobalUIVariables::OpenBaikeView);
                          },
                          {});
    for (const auto &tab : pageItemList)
        if (EnemyBaikePageItem *t = tab.Get())
            t->Init();
    // Each opening starts on page 1, whatever page was shown last.
    InitPage(TabOfPage(1));
    engine::Handle<EnemyBaikeView> self(this);
    if (HButton *b = lastPageBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [self] {
                              if (EnemyBaikeView *v = self.Get())
                                  v->LastPage();
                          },
                          {});
    if (HButton *b = nextPageBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [self] {
                              if (EnemyBaikeView *v = self.Get())
                                  v->NextPage();
                          },
                          {});
}

void EnemyBaikeView::InitPage(EnemyBaikePageItem *pageItem) {
    // TabOfPage returns null for a page without a tab; leaving before _page is set keeps the
    // number in step with the slots still on screen.
    if (!pageItem)
        return;
    _page = pageItem->pageNumber;
    size_t k = 0;
    // A page the map does not know gives no rows, and the loop further down then empties every
    // slot.
    auto rows = EnemyLevelPropertyConfig::sceneMap.find(_page);
    if (rows != EnemyLevelPropertyConfig::sceneMap.end())
        for (const auto &row : rows->second) {
            if (k >= enemyBaikeItemList.size())
                break;
            // Skipped rows take no slot, so the icons stay packed: if the second of three rows has
            // no icon, the first and third land in slots 0 and 1.
            if (!row || row->icon.empty())
                continue;
            // An empty handle, unlike a skipped row, does use up its row, as k advances.
            if (EnemyBaikeItem *slot = enemyBaikeItemList[k].Get())
                slot->Init(row);
            ++k;
        }
    // Mended: slots past the page's rows are hidden instead of keeping an earlier page's enemies.
    for (; k < enemyBaikeItemList.size(); ++k)
        if (EnemyBaikeItem *slot = enemyBaikeItemList[k].Get())
            slot->Empty();
    // Needs the slots in their final state: on a page without rows the first slot holds none, so
    // the panel is cleared.
    ShowInfo(enemyBaikeItemList.empty() ? nullptr : enemyBaikeItemList.front().Get());
    for (const auto &tab : pageItemList)
        if (EnemyBaikePageItem *t = tab.Get())
            t == pageItem ? t->Select() : t->UnSelect();
    // This changes only the mark; the button keeps its listener, so LastPage and NextPage check
    // the bounds themselves.
    ShowUnavailable(lastPageBtn, _page == 1);
    ShowUnavailable(nextPageBtn, _page == kPages);
}

// Kept: previous on page 1 and next on the last page redraw the same page.
void EnemyBaikeView::LastPage() {
    InitPage(TabOfPage(_page > 1 ? _page - 1 : _page));
}

void EnemyBaikeView::NextPage() {
    // With the last page showing, the number stays at kPages instead of running past it.
    InitPage(TabOfPage(_page < kPages ? _page + 1 : _page));
}

EnemyBaikePageItem *EnemyBaikeView::TabOfPage(int page) const {
    // Pages count from 1 and the list from 0, so page 3 is index 2. Page 0 would wrap to the
    // largest size_t, and the test for page < 1 rejects it before the index is used.
    const size_t index = static_cast<size_t>(page - 1);
    if (page < 1 || index >= pageItemList.size() || !pageItemList[index].Get()) {
        engine::Log::Error("EnemyBaikeView: no tab for page " + std::to_string(page) + " among " +
                           std::to_string(pageItemList.size()) + "; the page stays");
        return nullptr;
    }
    // InitPage takes the page from the tab's own pageNumber, not from this index, so the tabs must
    // be listed in page order.
    return pageItemList[index].Get();
}

void EnemyBaikeView::ShowInfo(EnemyBaikeItem *item) {
    // At most the given slot ends up selected; null unselects all.
    for (const auto &slot : enemyBaikeItemList)
        if (EnemyBaikeItem *s = slot.Get())
            s == item ? s->Select() : s->Unselect();
    const EnemyLevelPropertyConfig *row = item ? item->characterInfo.get() : nullptr;
    // Mended: an empty page clears the panel instead of reading a row that is not there.
    if (!row) {
        ClearInfo();
        return;
    }
    // Mended: the translated name, not the table's internal one.
    const std::string &name = TranslateConfig::GetLValue(row->nameTranslateID);
    screenparts::SetText(nameText.Get(), name);
    // Both text fields receive the same name.
    screenparts::SetText(discText.Get(), name);
    baikepicture::Replace(_characterEntity, row->charactericon, icon.Get());
}

void EnemyBaikeView::ClearInfo() {
    // Clears the picture with the texts, so an empty page does not keep the last enemy on show.
    baikepicture::Clear(_characterEntity);
    screenparts::SetText(nameText.Get(), "");
    screenparts::SetText(discText.Get(), "");
}

void EnemyBaikeView::Close() {
    // Texts and slots are left alone, since the next InitValue fills them again.
    baikepicture::Clear(_characterEntity);
}
