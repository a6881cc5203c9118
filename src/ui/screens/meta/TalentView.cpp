/*
 * Runs the talent screen, where a player picks a talent, sees its cost in diamonds and stones, and
 * upgrades it. InitValue binds every item to its node before selecting the first one.
 * SetCurrentItem then redraws the detail area from that node, and UpgradePress works on whichever
 * item is selected. After a successful upgrade the same item is selected again so that its new
 * level and costs appear. When diamonds or stones run short, a tip panel opens instead and offers
 * the way to the shop.
 */
#include "ui/screens/meta/TalentView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/BaseTalentNode.h"
#include "core/UIUtils.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "platform/AnalyticsService.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/meta/TalentItem.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

// Gives null for an empty handle, so the result can go straight to a show or hide call.
template <class C> engine::GameObject *ObjectOf(const engine::Handle<C> &part) {
    C *c = part.Get();
    return c ? c->gameObject() : nullptr;
}

void Hint(int textId) {
    screennotify::Send(GlobalUIVariables::ShowHintTip, {std::any(TranslateConfig::GetLValue(textId))});
}

} // namespace

void TalentView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("TalentViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

// Built anew from the view's handles at each use, so no panel state is kept between Hide and Show.
TipPanel TalentView::Tip() const {
    TipPanel tip;
    tip.panel = ObjectOf(tipTransform);
    tip.title = tipName;
    tip.content = tipContent;
    tip.firstIcons = tipZuanshiImageList;
    tip.secondIcons = tipTianfushiImageList;
    tip.okBtn = tipOKBtn;
    tip.shopBtn = toShopBtn;
    return tip;
}

void TalentView::InitValue() {
    AdsManager::GetInstance().ShowInterstitialByPercent(5);
    AnalyticsService::Get().Event("Enter_Talent_View");
    Tip().Hide();
    _upgradeImage = upgradeBtn.Get() ? upgradeBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
    // OnRegist must come before OnInit: it fetches the node, and OnInit returns at once without
    // one. SetCurrentItem at the end relies on both, as it reads the node and the sprite recorded
    // while the level was drawn.
    for (const auto &item : talentList)
        if (TalentItem *t = item.Get())
            t->OnRegist();
    for (const auto &item : talentList)
        if (TalentItem *t = item.Get())
            t->OnInit(this);
    engine::Handle<TalentView> self(this);
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self](HButton *) {
            if (TalentView *v = self.Get())
                v->Back();
        };
    if (HButton *upgrade = upgradeBtn.Get())
        upgrade->onClickAction = [self](HButton *) {
            if (TalentView *v = self.Get())
                v->UpgradePress();
        };
    // Kept: every opening selects the first talent again.
    SetCurrentItem(talentList.empty() ? nullptr : talentList.front().Get(), false);
}

// The sound plays even when the item is then refused. An item that is null or has no node leaves
// the earlier selection and its texts in place.
void TalentView::SetCurrentItem(TalentItem *item, bool playAudio) {
    if (playAudio)
        screensound::Play(kClickSound);
    if (!item || !item->talentNode)
        return;
    _selection.Select(item->transform());
    currentItem = item;
    const BaseTalentNode &node = *item->talentNode;
    screenparts::SetText(nameText.Get(), TranslateConfig::GetLValue(item->talentNameTranslateID));
    screenparts::SetText(discriptionText.Get(), TranslateConfig::GetLValue(item->talentDisTranslateID));
    screenparts::SetText(upgradeText.Get(),
                         TranslateConfig::GetLValue(node.talentLevel == 0 ? kLearnTextId : kUpgradeTextId));
    RefreshZuanshi();

    // A need of -1 means that the node asks for no stones at this level.
    const int need = node.GetNeedTianfishi();
    const int held = node.GetHasTianfushi();
    // Kept: level 0 shows its stones against three, though learning needs none.
    const int against = need == -1 ? kLevelZeroStones : need;
    // The stone row is hidden only when no stones are asked for above level 0. With 1 stone held
    // and 2 needed, the text reads "1/2" and the bar stands at 0.5; at level 0 with a need of -1,
    // the same stone reads "1/3".
    const bool row = need != -1 || node.talentLevel == 0;
    engine::Text *stones = tianfushiText.Get();
    // The text's parent is switched, which takes along whatever else sits under it; the slider and
    // the picture are switched separately.
    if (stones && stones->transform()->parent())
        stones->transform()->parent()->gameObject()->SetActive(row);
    screenparts::SetShown(ObjectOf(slider), row);
    screenparts::SetShown(ObjectOf(tianfuImage), row);
    screenparts::SetText(stones, std::to_string(held) + "/" + std::to_string(against));
    if (engine::Slider *bar = slider.Get())
        bar->SetValue(static_cast<float>(held) / static_cast<float>(against), false);
    if (engine::Image *picture = tianfuImage.Get())
        picture->sprite = item->currentSprite;
}

void TalentView::RefreshZuanshi() {
    TalentItem *item = currentItem.Get();
    if (!item || !item->talentNode)
        return;
    // The price comes first here, unlike the stones: a price of 30 with 12 diamonds held reads
    // "30/12". A need of -1 shows the top-level text instead of numbers.
    const int need = item->talentNode->GetNeedZuanshi();
    screenparts::SetText(zuanshiText.Get(),
                         need == -1 ? TranslateConfig::GetLValue(kMaxLevelTextId)
                                    : std::to_string(need) + "/" +
                                          std::to_string(CoinManager::GetInstance().GetCoin(CoinType::zuanshi)));
}

// The item does the upgrade and returns the node's code, and this method only chooses the
// reaction. The sound plays before the result is known, so a refused upgrade is heard too.
void TalentView::UpgradePress() {
    TalentItem *item = currentItem.Get();
    if (!item) {
        Hint(kNoneChosenTextId);
        return;
    }
    screensound::Play(kUpgradeSound);
    const int code = item->UpgradeBtnClick();
    switch (code) {
    case BaseTalentNode::kUpgradeDone: {
        // One draw decides between the two ads, so at most one is asked for: below 20 the award
        // view, from 20 to 49 an interstitial, and from 50 on neither.
        const int r = screenkit::Draw(0, 100);
        if (r < 20)
            AdsManager::GetInstance().OpenAwardViewByPercent(100, 1);
        else if (r < 50)
            AdsManager::GetInstance().ShowInterstitialByPercent(100);
        // Kept: the click sound plays again here.
        SetCurrentItem(item, true);
        // currentImage already points to the picture of the new level, because the item redrew its
        // pictures during UpgradeBtnClick.
        UIUtils::GetInstance().BrightListCopy({item->currentImage.Get(), _upgradeImage.Get()});
        if (TaskManager *tasks = Main::GetTaskManager())
            tasks->CheckTaskFinish(TaskType::STRENGTHEN, 1);
        break;
    }
    case BaseTalentNode::kZuanshiShort:
    case BaseTalentNode::kStonesShort:
        ShowTip(code, *item);
        break;
    case BaseTalentNode::kMaxLevel:
        Hint(kAllAtTopTextId);
        break;
    default:
        // Kept: a level without a price shows nothing. An upgrade not saved was logged by the store.
        break;
    }
    // Runs after ShowTip, so these handlers are the last ones set on the tip's buttons during a
    // press.
    BindTipButtons();
}

// Fills one of the two icon kinds: a lack of diamonds sets firstIcon, a lack of stones sets
// secondIcon to the selected talent's current picture. The title, text and shop label follow the
// same choice.
void TalentView::ShowTip(int code, const TalentItem &item) {
    const bool diamonds = code == BaseTalentNode::kZuanshiShort;
    TipPanel::Content content;
    content.title = TranslateConfig::GetLValue(diamonds ? kDiamondsTitleId : kStonesTitleId);
    content.content = TranslateConfig::GetLValue(diamonds ? kDiamondsContentId : kStonesContentId);
    if (diamonds) {
        // The diamond icons keep the template's picture.
        const engine::Image *first = tipZuanshiImageList.empty() ? nullptr : tipZuanshiImageList.front().Get();
        // Reads the sprite that the first diamond icon already has and passes it back, or an empty
        // name if that icon is missing.
        content.firstIcon = first ? first->sprite : std::string();
    } else {
        content.secondIcon = item.currentSprite;
    }
    content.shopLabel = TranslateConfig::GetLValue(diamonds ? kDiamondsShopLabelId : kStonesShopLabelId);
    Tip().Show(content, {});
}

void TalentView::BindTipButtons() {
    // The handler keeps a handle to the panel and not the view, since closing the tip needs
    // nothing else.
    engine::Handle<engine::GameObject> panel = ObjectOf(tipTransform);
    if (HButton *ok = tipOKBtn.Get())
        ok->onClickAction = [panel](HButton *) {
            screensound::Play(kClickSound);
            screenparts::SetShown(panel.Get(), false);
        };
    if (HButton *shop = toShopBtn.Get())
        shop->onClickAction = [](HButton *) {
            screensound::Play(kClickSound);
            screennotify::Send(GlobalUIVariables::CloseTalentView);
            // The shop reads this first argument as its source view, which decides where its back
            // button leads.
            screennotify::Send(GlobalUIVariables::OpenShopView, {std::any(kShopSource)});
        };
}

// Hides the view directly through UIManager, whereas the tip's shop button closes it with the
// CloseTalentView notification. The game view is opened even when there is no UIManager.
void TalentView::Back() {
    screensound::Play(kCloseSound);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
    screennotify::Send(GlobalUIVariables::OpenGameView, {std::any(false)});
}
