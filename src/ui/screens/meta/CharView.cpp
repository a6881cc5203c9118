/*
 * Runs the character screen: a roster of cloned buttons, the details of the picked character and
 * one button that buys or upgrades it. InitValue builds the roster at the first opening; after
 * that each pick goes through Select, which reads level, medals and stats afresh, fills the texts
 * and chooses an Action for the button. Upgrade and Buy act on the manager's result and either
 * call Select again to redraw or show a tip. A success also starts a wait, during which
 * _waitUpgrade blocks both; its end may bring an award offer or an interstitial.
 */
#include "ui/screens/meta/CharView.h"

#include <any>
#include <string>
#include <utility>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/TaskManager.h"
#include "core/UIUtils.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/SkillDataReadHelper.h"
#include "data/TaskType.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/UnlockManager.h"
#include "progress/XunzhangType.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/screenFormat.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

// Text ids of the screen.
constexpr int kCooldownLabel = 2;
constexpr int kManualCast = 3;
constexpr int kAutoCast = 4;
constexpr int kUnlockLabel = 5;
constexpr int kLevelLabel = 6;
constexpr int kUpgradeLabel = 84;
constexpr int kTopLevelHint = 1019;
constexpr int kJapaneseLabelSize = 30;
constexpr int kLabelSize = 36;

// Gives null for an empty handle, so callers need not test a part before showing or hiding it.
template <class T> engine::GameObject *ObjectOf(const engine::Handle<T> &part) {
    T *c = part.Get();
    return c ? c->gameObject() : nullptr;
}

template <class T> void Show(const engine::Handle<T> &part, bool shown) {
    screenparts::SetShown(ObjectOf(part), shown);
}

const std::string &Tr(int id) {
    return TranslateConfig::GetLValue(id);
}

// The game manager's level comes first; the static lookup stands in when there is no manager.
int LevelOf(int type) {
    MyGameManager *game = Main::GetGameManager();
    return game ? game->GetLevel(type) : CharacterLevelManager::GetLevel(type);
}

// The attack speed the screen shows: a base by the speed text's id, one more every ten levels.
int AttackSpeed(int attackSpeedTranslateID, int level) {
    // Integer division makes the steps: id 8 at level 23 shows 10 + 2 = 12, id 9 at level 9 still
    // shows 15, and any other id starts from 5.
    const int base = attackSpeedTranslateID == 8 ? 10 : attackSpeedTranslateID == 9 ? 15 : 5;
    return base + level / 10;
}

void SetInteractable(HButton *button, bool on) {
    if (button)
        button->interactable = on;
}

} // namespace

void CharView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("CharViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

HButton *CharView::selectItem() const {
    // The selection keeps a transform, so the button is looked up on its object; null while
    // nothing is selected.
    engine::Transform *t = _selection.selected();
    return t ? t->gameObject()->GetComponent<HButton>() : nullptr;
}

void CharView::InitValue() {
    AdsManager::GetInstance().ShowInterstitialByPercent(5);
    screenparts::SetShown(ObjectOf(discriptionTrans), false);
    // A wait left from an earlier opening must not block the buttons of this one.
    _waitUpgrade = false;
    // A filled itemList marks the roster as built. Reopening then only redraws the last picked
    // character, whose level, gold and medals may have changed in the meantime; the highlight is
    // not touched.
    if (!itemList.empty()) {
        Select(_currentConfig);
        return;
    }
    auto imageOf = [](const engine::Handle<HButton> &b) {
        HButton *button = b.Get();
        return engine::Handle<engine::Image>(button ? button->gameObject()->GetComponent<engine::Image>() : nullptr);
    };
    _skill1Image = imageOf(skill1Btn);
    _skill2Image = imageOf(skill2Btn);
    _skill3Image = imageOf(skill3Btn);
    _upgradeImage = imageOf(upgradeBtn);
    // The tip panel works on this view's own parts, so they are handed over before any Upgrade or
    // Buy can show a tip.
    _tip.panel = engine::Handle<engine::GameObject>(ObjectOf(tipTransform));
    _tip.title = tipName;
    _tip.content = tipContent;
    _tip.firstIcons = tipJinbiList;
    _tip.secondIcons = tipXunzhangList;
    _tip.okBtn = okTipBtn;
    _tip.shopBtn = toShopViewBtn;

    // Kept: the roster is built once per run; later openings reuse it.
    if (HButton *source = cItemBtn.Get())
        _roster = CloneList(source->gameObject());
    engine::Handle<CharView> self(this);
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        if (!row || !cItemBtn.Get())
            break;
        engine::GameObject *clone = _roster.Add();
        if (!clone)
            break;
        // Each roster button carries its character's name, so input scripts can aim at it.
        clone->SetName(row->name);
        clone->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        clone->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Added before the button is looked up, so SizeRoster also counts a clone that turns out
        // to have no button.
        itemList.emplace_back(clone);
        if (!row->icon.empty())
            if (engine::Image *image = clone->GetComponent<engine::Image>())
                image->sprite = row->icon;
        HButton *button = clone->GetComponent<HButton>();
        if (!button)
            continue;
        // The press comes long after this loop, so the closure keeps its own shared pointer to the
        // row, and handles instead of raw pointers to the view and the button.
        std::shared_ptr<const CharacterInfoConfig> config = row;
        engine::Handle<HButton> pressed(button);
        button->onClickAction = [self, config, pressed](HButton *) {
            if (CharView *v = self.Get()) {
                v->Select(config);
                v->SelectBtn(pressed.Get(), true);
            }
        };
        // The first character that has a button becomes the opening choice, highlighted without
        // the click sound because nobody pressed it. Its details are drawn by the Select at the
        // end of this method.
        if (!_firstConfig) {
            _firstConfig = config;
            SelectBtn(button, false);
        }
    }
    SizeRoster();
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self](HButton *) {
            // The sound answers the press at once, while leaving the screen waits for the delay in
            // OKBtnCor.
            if (CharView *v = self.Get()) {
                screensound::Play(kCloseSound);
                v->StartSequence(OKBtnCor(self));
            }
        };
    Select(_firstConfig);
}

void CharView::SizeRoster() {
    // The roster's content grows with its rows, so that its scroll view can move it.
    HButton *source = cItemBtn.Get();
    engine::Transform *parent = source ? source->transform()->parent() : nullptr;
    auto *content = parent ? dynamic_cast<engine::RectTransform *>(parent) : nullptr;
    auto *row = source ? dynamic_cast<engine::RectTransform *>(source->transform()) : nullptr;
    // Without rect transforms on both the template button and its parent there is nothing to
    // measure, and the content keeps its size.
    if (!content || !row)
        return;
    const auto *layout = content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0.0f;
    const float padding = layout ? layout->paddingTop + layout->paddingBottom : 0.0f;
    const float rows = static_cast<float>(itemList.size());
    // There is one gap fewer than there are rows, and none for an empty list. With 11 rows of
    // height 100, spacing 10 and padding 20 the content becomes 20 + 1100 + 100 = 1220 high.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       padding + rows * row->sizeDelta.y + (rows > 0 ? rows - 1 : 0) * spacing);
}

// Moves only the highlight; the details are the work of Select, which is why a roster press calls
// both.
void CharView::SelectBtn(HButton *btn, bool playAudio) {
    if (playAudio)
        screensound::Play(kClickSound);
    _selection.Select(btn ? btn->transform() : nullptr);
}

// Redraws the whole detail side for one character. The pointer is taken by value, so info stays
// valid while _currentConfig is replaced, even when the caller's pointer lives in a button closure
// that this call rebinds.
void CharView::Select(std::shared_ptr<const CharacterInfoConfig> infoConfig) {
    if (!infoConfig)
        return;
    const CharacterInfoConfig &info = *infoConfig;
    const int level = LevelOf(info.type);
    const CharacterLevelPropertyConfig *current = CharacterLevelPropertyConfig::GetConfig(info.type, level);
    // No row for level + 1 means the character is at its top level: the bar is then full and the
    // medal text empty.
    const CharacterLevelPropertyConfig *next = CharacterLevelPropertyConfig::GetConfig(info.type, level + 1);
    const int medals = CoinManager::GetInstance().GetXunzhang(static_cast<XunzhangType>(info.type));

    // Remembered so that the next opening returns to this character.
    _currentConfig = infoConfig;
    if (!info.bigimage.empty())
        if (engine::Image *big = bigImage.Get())
            big->sprite = info.bigimage;
    screenparts::SetText(levelNameText.Get(), Tr(kLevelLabel));
    screenparts::SetText(levelText.Get(), std::to_string(level));
    screenparts::SetText(nameText.Get(), Tr(info.nameTranslateID));

    float progress = 1.0f;
    std::string medalText;
    if (next) {
        // Mended: a level costing no medals shows a full bar, not a division by zero.
        progress = next->cost_card > 0 ? static_cast<float>(medals) / static_cast<float>(next->cost_card) : 1.0f;
        // With 3 medals and a cost of 10 the bar stands at 0.3 and the text reads 3/10.
        medalText = std::to_string(medals) + "/" + std::to_string(next->cost_card);
    }
    if (engine::Slider *bar = slider.Get())
        bar->SetValue(progress, false);
    screenparts::SetText(xunzhangText.Get(), medalText);
    if (engine::Image *icon = xunzhangIcon.Get())
        icon->sprite = info.xunzhangicon;

    engine::Log::Info(Tr(info.attackSpeedTranslateID) + ":" + std::to_string(info.attackSpeedTranslateID));
    if (current) {
        const bool magic = current->isMagic == 1;
        screenparts::SetText(hpText.Get(), std::to_string(current->hp));
        // The text's parent is the whole row, so the attack kind the character does not use
        // disappears completely, not just its number.
        engine::Transform *magicRow = magicText.Get() ? magicText->transform()->parent() : nullptr;
        engine::Transform *physicRow = physicText.Get() ? physicText->transform()->parent() : nullptr;
        screenparts::SetShown(magicRow ? magicRow->gameObject() : nullptr, magic);
        screenparts::SetShown(physicRow ? physicRow->gameObject() : nullptr, !magic);
        screenparts::SetText(magic ? magicText.Get() : physicText.Get(),
                             std::to_string(magic ? current->mag : current->atk));
        screenparts::SetText(magicDefText.Get(), std::to_string(current->mag_def));
        screenparts::SetText(physicDefText.Get(), std::to_string(current->def));
        screenparts::SetText(attackSpeedText.Get(), std::to_string(AttackSpeed(info.attackSpeedTranslateID, level)));
        screenparts::SetText(critText.Get(), std::to_string(current->crt) + "%");
        // The gold cost is read from the row of the current level, while the medal cost above
        // comes from the row of the next one.
        screenparts::SetText(
            needJinbiText.Get(),
            screenkit::GoldOverCost(CoinManager::GetInstance().GetCoin(CoinType::jinbi), current->cost));
    } else {
        // Mended: a level without its stats row shows empty stats and a dead action button.
        engine::Log::Error("CharView: character " + std::to_string(info.type) + " has no stats row for level " +
                           std::to_string(level));
        // The attack speed is blanked here too, because on this screen its number is written only
        // together with the stats.
        for (const auto *text : {&hpText, &magicText, &physicText, &magicDefText, &physicDefText, &attackSpeedText,
                                 &critText, &needJinbiText})
            screenparts::SetText(text->Get(), "");
    }

    SetSkillInfo(info, level);

    // The order decides. A missing stats row comes first, so such a character can be neither
    // bought nor upgraded; an unbought character that has to be bought comes before the lock
    // check, so it shows its price and not the lock.
    Action action = Action::Upgrade;
    if (!current)
        action = Action::Broken;
    else if (CharacterLevelManager::isNeedtoBuy(info.type) && !CharacterLevelManager::isBuy(info.type))
        action = Action::Buy;
    else if (!UnlockManager::IsUnlock(info.type))
        // The one availability rule decides here as everywhere else.
        action = Action::Locked;
    ShowAction(action, info);
    // Only these two actions bind a press, each with the character now shown, so the button does
    // not act on the one picked before.
    if (action == Action::Buy)
        SetBuyBtn(infoConfig);
    else if (action == Action::Upgrade)
        SetUpdateBtn(infoConfig);

    // The closure needs only the description panel, so it holds that handle and not the view.
    engine::Handle<engine::Transform> panel = discriptionTrans;
    if (HButton *container = containerBtn.Get())
        container->onClickAction = [panel](HButton *) {
            screensound::Play(kClickSound);
            screenparts::SetShown(panel.Get() ? panel->gameObject() : nullptr, false);
        };
}

// Sets the look of the one button that all four actions share. Broken looks like Upgrade but is
// disabled, and Locked shows the lock in place of both texts.
void CharView::ShowAction(Action action, const CharacterInfoConfig &info) {
    const bool buy = action == Action::Buy;
    Show(buyZuanshiIcon, buy);
    Show(buyText, buy);
    Show(lockImage, action == Action::Locked);
    Show(upgradeText, action == Action::Upgrade || action == Action::Broken);
    SetInteractable(upgradeBtn.Get(), buy || action == Action::Upgrade);
    // The price of a character that has to be bought is kept as a negative unlockLevel: -200 is
    // shown as 200.
    if (buy)
        screenparts::SetText(buyText.Get(), std::to_string(-info.unlockLevel));
    if (action == Action::Upgrade || action == Action::Broken) {
        screenparts::SetText(upgradeText.Get(), Tr(kUpgradeLabel));
        // The size is set at each redraw, so it follows a language changed between two of them.
        if (engine::Text *label = upgradeText.Get())
            label->fontSize = LanguageManager::Language == LanguageType::japanese ? kJapaneseLabelSize : kLabelSize;
    }
    // The press of the character shown before may still be bound, so it is removed as well as
    // disabled.
    if (action == Action::Broken)
        if (HButton *button = upgradeBtn.Get())
            button->onClickAction = nullptr;
}

// Fills the three skill slots in one loop. Each Slot points at this view's members and lives only
// for this call, so the press closures capture the skill and the special flag, never the slot.
void CharView::SetSkillInfo(const CharacterInfoConfig &infoConfig, int level) {
    struct Slot {
        int id;
        const engine::Handle<HButton> *button;
        const engine::Handle<engine::Image> *image;
        const engine::Handle<engine::Image> *lock;
        bool special;
    };
    const Slot slots[] = {{infoConfig.skill1, &skill1Btn, &_skill1Image, &skill1LockImage, false},
                          {infoConfig.skill2, &skill2Btn, &_skill2Image, &skill2LockImage, false},
                          {infoConfig.specialSkill, &skill3Btn, &_skill3Image, &skill3LockImage, true}};
    engine::Handle<CharView> self(this);
    for (const Slot &slot : slots) {
        // Mended: a skill id of 0 or without a record hides that skill's button and lock.
        std::shared_ptr<const SkillResourceModel> skill =
            slot.id != 0 ? SkillDataReadHelper::ReadSkillData(slot.id) : nullptr;
        HButton *button = slot.button->Get();
        Show(*slot.button, skill != nullptr);
        // A skill opens one level after levelUnlock: with levelUnlock 4 it is still locked at
        // level 4 and open from level 5. The description text adds the same 1, so both must change
        // together.
        Show(*slot.lock, skill && skill->propertyModel.levelUnlock >= level);
        if (!button)
            continue;
        if (!skill) {
            // The slot may have shown another character's skill before; its press must not open
            // that old description.
            button->onClickAction = nullptr;
            continue;
        }
        const SkillPropertyModel &p = skill->propertyModel;
        // A record without an icon keeps the template's empty slot.
        if (engine::Image *image = slot.image->Get(); image && !p.image.empty())
            image->sprite = p.image;
        const bool special = slot.special;
        // Sharing ownership of the skill record keeps it alive until this press is replaced. The
        // texts are looked up at the press, so they come in the language in use by then.
        button->onClickAction = [self, skill, special](HButton *) {
            CharView *v = self.Get();
            if (!v)
                return;
            const SkillPropertyModel &model = skill->propertyModel;
            screenparts::SetShown(ObjectOf(v->discriptionTrans), true);
            screenparts::SetText(v->skillDisText.Get(), Tr(model.discripTranslateID));
            screenparts::SetText(v->skillNameText.Get(), Tr(model.nameTranslateID));
            screenparts::SetText(v->skillcdText.Get(),
                                 "<color=yellow>" + Tr(kCooldownLabel) + " : " + Tr(model.cdTranslateID) + "</color>");
            screenparts::SetText(v->unlockText.Get(),
                                 Tr(kUnlockLabel) + " :  " + std::to_string(model.levelUnlock + 1));
            // Only the third slot holds the special skill, so it alone is described as cast by
            // hand.
            screenparts::SetText(v->zidongText.Get(),
                                 "<color=yellow>" + Tr(special ? kManualCast : kAutoCast) + "</color>");
            screensound::Play(kClickSound);
        };
    }
}

void CharView::SetUpdateBtn(std::shared_ptr<const CharacterInfoConfig> infoConfig) {
    engine::Handle<CharView> self(this);
    if (HButton *button = upgradeBtn.Get())
        button->onClickAction = [self, infoConfig](HButton *) {
            if (CharView *v = self.Get())
                v->Upgrade(infoConfig);
        };
}

void CharView::SetBuyBtn(std::shared_ptr<const CharacterInfoConfig> infoConfig) {
    engine::Handle<CharView> self(this);
    if (HButton *button = upgradeBtn.Get())
        button->onClickAction = [self, infoConfig](HButton *) {
            if (CharView *v = self.Get())
                v->Buy(infoConfig);
        };
}

// Tries one level-up and answers each result. A press during the wait after a success does
// nothing, which spaces out upgrades. The pointer is by value because Select, called from here,
// replaces the closure the press came from.
void CharView::Upgrade(std::shared_ptr<const CharacterInfoConfig> infoConfig) {
    MyGameManager *game = Main::GetGameManager();
    if (_waitUpgrade || !infoConfig || !game)
        return;
    switch (game->Upgrade(infoConfig->type)) {
    case CharacterLevelManager::kUpgraded:
        screensound::Play(kUpgradeSound);
        Flash();
        UpgradeWait();
        // Select reads the new level, so stats, costs, skill locks and the button all follow the
        // upgrade.
        Select(infoConfig);
        if (TaskManager *tasks = Main::GetTaskManager())
            tasks->CheckTaskFinish(TaskType::STRENGTHEN, 0);
        break;
    case CharacterLevelManager::kGoldShort:
        // Gold puts its icon in the third field and leaves the fourth empty; the medal tip below
        // does the reverse.
        ShowTip({Tr(1005), Tr(1008), std::string(kGoldIcon), std::nullopt, Tr(1016)});
        break;
    case CharacterLevelManager::kHighestLevel:
        // The manager has sent its own hint already; both follow each other.
        screennotify::Send(GlobalUIVariables::ShowHintTip, {std::any(Tr(kTopLevelHint))});
        break;
    case CharacterLevelManager::kMedalsShort: {
        // The tip reuses the medal icon that Select set for this character; without that image the
        // sprite name is empty.
        engine::Image *icon = xunzhangIcon.Get();
        ShowTip({Tr(1006), Tr(1009), std::nullopt, icon ? icon->sprite : std::string(), Tr(1015)});
        break;
    }
    default:
        // Kept: any other result (a level-up that was not saved among them) only rebinds the tip.
        break;
    }
    BindTip();
}

// Buys the character with the same guards as Upgrade. After a success Select finds it bought and
// moves the button on to Upgrade or Locked.
void CharView::Buy(std::shared_ptr<const CharacterInfoConfig> infoConfig) {
    MyGameManager *game = Main::GetGameManager();
    if (_waitUpgrade || !infoConfig || !game)
        return;
    switch (game->characterLevelManager().SetBuy(infoConfig->type)) {
    case CharacterLevelManager::kDiamondsShort:
        ShowTip({Tr(1010), Tr(1013), std::string(kDiamondIcon), std::nullopt, Tr(1018)});
        break;
    case CharacterLevelManager::kBought:
        Flash();
        UpgradeWait();
        Select(infoConfig);
        engine::Log::Info("buy finish");
        break;
    default:
        break;
    }
    BindTip();
    // Kept: the purchase sound plays whatever the result.
    screensound::Play(kUpgradeSound);
}

void CharView::Flash() {
    // Only these two images: each image has its own material, so others on the same sprite stay.
    UIUtils::GetInstance().BrightList({bigImage.Get(), _upgradeImage.Get()});
}

// Opens the panel only; the presses of its buttons are set by BindTip, which Upgrade and Buy call
// after the result is handled.
void CharView::ShowTip(const TipPanel::Content &content) {
    _tip.Show(content, {});
}

// Binds the tip's two buttons: one only hides the tip, the other leaves for the shop.
void CharView::BindTip() {
    engine::Handle<CharView> self(this);
    if (HButton *ok = okTipBtn.Get())
        ok->onClickAction = [self](HButton *) {
            screensound::Play(kClickSound);
            if (CharView *v = self.Get())
                v->CloseTips();
        };
    // This closure uses no view, as it only sends notifications: the character screen closes
    // first, then the shop opens and is told where the visit came from.
    if (HButton *shop = toShopViewBtn.Get())
        shop->onClickAction = [](HButton *) {
            screensound::Play(kClickSound);
            screennotify::Send(GlobalUIVariables::CloseCharView);
            screennotify::Send(GlobalUIVariables::OpenShopView, {std::any(kShopSource)});
        };
}

void CharView::UpgradeWait() {
    // Only one wait may be pending, or an older one would end early and lift the block of the
    // newer.
    if (_waitSequence.IsRunning())
        StopSequence(_waitSequence);
    _waitUpgrade = true;
    _waitSequence = StartSequence(UpgradeWaitCor(engine::Handle<CharView>(this)));
}

// Lifts the block after the wait, then draws what follows. It takes a handle, not this, because
// the view may be gone when the wait ends; in that case nothing more happens.
engine::Sequence CharView::UpgradeWaitCor(engine::Handle<CharView> view) {
    co_await engine::WaitSeconds(kWaitSeconds);
    CharView *v = view.Get();
    if (!v)
        co_return;
    v->_waitUpgrade = false;
    const int r = screenkit::Draw(0, 100);
    // The bounds are checked in rising order: a draw of 12 asks for the award offer, 35 for an
    // interstitial and 70 for neither.
    if (r < 20)
        AdsManager::GetInstance().OpenAwardViewByPercent(100, 5);
    else if (r < 50)
        AdsManager::GetInstance().ShowInterstitialByPercent(100);
}

engine::Sequence CharView::OKBtnCor(engine::Handle<CharView> view) {
    co_await engine::WaitSeconds(kHomeDelay);
    // If the view has gone during the delay, neither notification is sent, so the home map is not
    // opened from a dead screen.
    if (!view.Get())
        co_return;
    screennotify::Send(GlobalUIVariables::CloseCharView);
    screennotify::Send(GlobalUIVariables::OpenGameView, {std::any(false)});
}

void CharView::CloseTips() {
    _tip.Hide();
}

// Stopping the wait also drops the draw at its end, so no offer or interstitial follows from it.
// The stopped sequence can no longer clear _waitUpgrade, so it is cleared here.
void CharView::Close() {
    if (_waitSequence.IsRunning())
        StopSequence(_waitSequence);
    _waitUpgrade = false;
}
