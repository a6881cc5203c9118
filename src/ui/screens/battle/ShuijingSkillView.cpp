/*
 * Sells the crystal's upgrades: opening places the popup over the crystal and binds two buttons,
 * and releasing one tries to buy the next level of its line. talent1 and talent2 hold the levels,
 * from which price, skill index, lock and mark are all derived. A purchase keeps a fixed order:
 * close the popups, check the spar, cast the skill, and only then raise the level and take the
 * spar. The levels stay until ResetValue puts them back to 0.
 */
#include "ui/screens/battle/ShuijingSkillView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/battle/battleSpar.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

void ShuijingSkillView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("ShuijingSkillViewAction");
}

int ShuijingSkillView::Price(int level) {
    switch (level) {
    case 0:
        return TALENT_COST;
    case 1:
        return TALENT_COST2;
    case 2:
        return TALENT_COST3;
    default:
        return 0;
    }
}

int ShuijingSkillView::SkillIndex(int line, int level) {
    if (level < 0 || level >= kLevels)
        return -1;
    return (line == 1 ? 1 : 4) + level;
}

// A shown mark stands for a level not yet bought, since Buy hides the mark of the level it sells.
void ShuijingSkillView::ResetValue() {
    for (int line : {1, 2})
        for (const auto &mark : Marks(line))
            if (engine::Image *image = mark.Get())
                image->gameObject()->SetActive(true);
    talent1 = 0;
    talent2 = 0;
}

void ShuijingSkillView::SetContent() {
    viewcontracts::LogOnce(kViewName, gameObject());
    screennotify::Send(GlobalUIVariables::SwitchCareerResetContent);
    screennotify::Send(GlobalUIVariables::SwitchZhujueResetContent);
    SelfTeamManager *team = Main::GetSelfTeamManager();
    CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
    if (!crystal) {
        // Mended: a crystal already gone places nothing and takes the popup down.
        screennotify::Send(GlobalUIVariables::CloseShuijingSkillView);
        return;
    }
    if (engine::RectTransform *body = container.Get())
        body->SetAnchoredPosition(battlescreen::CanvasPoint(crystal->GetPosition(), false));
    SetCost();
    // The release handler holds a handle instead of this, so a release after the view is gone does
    // nothing.
    engine::Handle<ShuijingSkillView> self(this);
    for (int line : {1, 2}) {
        HButton *btn = (line == 1 ? talentBtn1 : talentBtn2).Get();
        if (!btn)
            continue;
        // The press gives the touch to the UI, and Buy takes it back as its first step, ahead of
        // its early returns.
        btn->onPointDown = [](const std::any &) { screenparts::SetTapUI(true); };
        btn->onPointUp = [self, line](const std::any &) {
            if (ShuijingSkillView *view = self.Get())
                view->Buy(line);
        };
    }
}

void ShuijingSkillView::SetCost() {
    const int spar = battlespar::Current();
    for (int line : {1, 2}) {
        const int level = line == 1 ? talent1 : talent2;
        engine::Text *cost = (line == 1 ? cost1 : cost2).Get();
        engine::Image *lock = (line == 1 ? lock1 : lock2).Get();
        // Without this branch a complete line would show the 0 that Price returns for it.
        if (level >= kLevels) {
            screenparts::SetText(cost, "");
            continue;
        }
        screenparts::SetText(cost, std::to_string(Price(level)));
        // The lock shows only while the spar is short: at level 1 it is on with 149 spar and off
        // with 150.
        if (lock)
            lock->gameObject()->SetActive(spar < Price(level));
    }
}

void ShuijingSkillView::Buy(int line) {
    screenparts::SetTapUI(false);
    battlespar::Announce();
    screennotify::Send(GlobalUIVariables::CloseSwitchCareerViewAction);
    screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
    screennotify::Send(GlobalUIVariables::CloseShuijingSkillView);
    // A reference, so the increment below raises talent1 or talent2 itself.
    int &level = line == 1 ? talent1 : talent2;
    // Kept: a complete line still asks for 120 spar before it does nothing.
    const int price = level < kLevels ? Price(level) : TALENT_COST;
    // The popups are already closed here, so a player short of spar gets the hint and has to open
    // the popup again.
    if (battlespar::Current() < price) {
        screennotify::Send(GlobalUIVariables::ShowHintTip, {std::any(TranslateConfig::GetLValue(kShortTextId))});
        return;
    }
    if (level < kLevels) {
        // With talent1 at 1, the price is 150 and the skill is 2; a successful cast hides
        // marks[1], sets talent1 to 2 and takes 150 spar.
        const int index = SkillIndex(line, level);
        SelfTeamManager *team = Main::GetSelfTeamManager();
        CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
        // Mended: the level is bought only with a cast that went off.
        if (!crystal || !crystal->PlaySpecialSkill(index)) {
            engine::Log::Warning("Crystal upgrade: special skill " + std::to_string(index) +
                                 " could not be cast; nothing bought");
            return;
        }
        std::vector<engine::Handle<engine::Image>> &marks = Marks(line);
        // The list is filled on the template and may hold fewer marks than levels; the level is
        // bought all the same.
        if (level < static_cast<int>(marks.size()))
            if (engine::Image *mark = marks[static_cast<size_t>(level)].Get())
                mark->gameObject()->SetActive(false);
        ++level;
        CoinManager::GetInstance().UseCoin(CoinType::jingshi, price);
        battlespar::Announce();
    }
    // Kept: line 2 sends the spar once more.
    if (line == 2)
        battlespar::Announce();
    SetCost();
}
