/*
 * Leads the player through one career switch, driven by a row of kLessons. InitValue checks that
 * the scene fits the lesson, puts the highlight over the slot and binds both buttons. A tap on the
 * highlight runs ShowMock, which replaces it with the mock popup, and a release on the first
 * career there runs Finish. Both the finished and the skipped tutorial go through Resume and then
 * CloseAndPass, so the battle continues before the step is passed.
 */
#include "ui/screens/battle/CareerTeachView.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/CareerItem.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

// A career without a row gives an empty label, not a price of 0.
std::string CostOf(int type) {
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
    return row ? std::to_string(row->cost) : std::string();
}

void PlaceAt(engine::Transform *t, const engine::Vector2 &at) {
    if (auto *rect = engine::RectTransform::Of(t))
        rect->SetAnchoredPosition(at);
}

// All four slots are required even if the lesson's own index would fit: with three slots, a lesson
// on slot 0 still gets null.
SlotEntity *LessonSlot(const CareerTeachView::Lesson &lesson) {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!team || team->slotList.size() < static_cast<size_t>(CareerTeachView::kSlotsNeeded))
        return nullptr;
    return team->slotList[static_cast<size_t>(lesson.slot)].Get();
}

} // namespace

// The subclasses choose their row by index, so the order here must match the numbers they pass.
// The first row reads as slot 0, careers 300 and 401, tip text 2017, step Teach_7 and level 1.
const CareerTeachView::Lesson CareerTeachView::kLessons[3] = {
    {"SwitchCareerNewTeachView", GlobalUIVariables::CloseSwitchCareerNewTeachView, 0, 300, 401, 2017,
     NewTeachType::Teach_7, 1},
    // Kept: the sniper tutorial's close name is spelt so.
    {"SwitchCareerSniperNewTeachView", GlobalUIVariables::CloseSwitchCareerSniperNewTeachView, 2, 201, 500, 2018,
     NewTeachType::Teach_9, 2},
    {"SwitchCareerLierenNewTeachView", GlobalUIVariables::CloseSwitchCareerLierenNewTeachView, 3, 400, 301, 2019,
     NewTeachType::Teach_11, 9},
};

void CareerTeachView::ViewBind() {
    BaseView::ViewBind();
    // The view name is a string_view, so it is turned into a string before the suffix is joined
    // on. The first lesson registers as SwitchCareerNewTeachViewAction.
    RegisterAction(std::string(lesson().viewName) + "Action");
}

void CareerTeachView::InitValue() {
    viewcontracts::LogOnce(lesson().viewName, gameObject());
    const Lesson &l = lesson();
    SlotEntity *slot = LessonSlot(l);
    // Only the first career has to be offered by the slot, because it is the one Finish switches
    // to. The second one just has its price shown.
    if (!slot ||
        std::find(slot->guardTypeList.begin(), slot->guardTypeList.end(), l.firstCareer) == slot->guardTypeList.end()) {
        // Mended: a scene without the lesson's slot or career neither reads past its slots nor
        // holds the battle.
        SelfTeamManager *team = Main::GetSelfTeamManager();
        const size_t slots = team ? team->slotList.size() : 0;
        const std::string why =
            slot ? "slot " + std::to_string(l.slot) + " does not offer career " + std::to_string(l.firstCareer)
                 : "the scene has " + std::to_string(slots) + " guard slots, not four";
        engine::Log::Warning(std::string(l.viewName) + ": " + why + "; the tutorial is skipped");
        Resume();
        CloseAndPass();
        return;
    }
    // In front of the bars, so its background takes their touches.
    transform()->SetAsLastSibling();
    const engine::Vector2 at = battlescreen::CanvasPoint(slot->transform()->position(), false);
    if (HButton *highlight = callSwitchBtn.Get()) {
        highlight->gameObject()->SetActive(true);
        PlaceAt(highlight->transform(), at);
    }
    // The mock popup stays hidden until the highlight is tapped, so the two steps are not on
    // screen together.
    screenparts::SetShown(callSwitchTransform.Get() ? callSwitchTransform->gameObject() : nullptr, false);
    screenparts::SetText(masterCost.Get(), CostOf(l.firstCareer));
    screenparts::SetText(longqishiCost.Get(), CostOf(l.secondCareer));
    screenparts::SetText(tip.Get(), TranslateConfig::GetLValue(l.tipTextId));
    engine::Handle<CareerTeachView> self(this);
    if (HButton *highlight = callSwitchBtn.Get())
        highlight->onClickAction = [self](HButton *) { ShowMock(self); };
    // Raised for the whole tutorial and not just for one press: in this class Resume is what
    // lowers it again.
    screenparts::SetTapUI(true);
    if (HButton *take = callMasterBtn.Get()) {
        take->onPointDown = [](const std::any &) { screenparts::SetTapUI(true); };
        take->onPointUp = [self](const std::any &) { Finish(self); };
    }
}

// The slot is looked up again at the tap. If it is gone, the mock popup still opens, at the place
// it already had, so the player can reach its button and finish.
void CareerTeachView::ShowMock(engine::Handle<CareerTeachView> self) {
    CareerTeachView *view = self.Get();
    SlotEntity *slot = view ? LessonSlot(view->lesson()) : nullptr;
    if (!view)
        return;
    if (engine::Transform *mock = view->callSwitchTransform.Get()) {
        mock->gameObject()->SetActive(true);
        if (slot)
            PlaceAt(mock, battlescreen::CanvasPoint(slot->transform()->position(), false));
    }
    screenparts::SetShown(view->callSwitchBtn.Get() ? view->callSwitchBtn->gameObject() : nullptr, false);
}

// The battle is resumed before the switch is tried, so it continues even when the slot answers
// NotOffered; the step is passed in that case too.
void CareerTeachView::Finish(engine::Handle<CareerTeachView> self) {
    CareerTeachView *view = self.Get();
    if (!view)
        return;
    // This refers to a row of the static table, not to view data, so it stays valid even if the
    // view goes away during the switch.
    const Lesson &l = view->lesson();
    view->Resume();
    engine::Handle<SlotEntity> slot(LessonSlot(l));
    // Kept: the tutorial's career is free, whatever its price.
    CareerItem::SwitchAndCharge(
        l.firstCareer,
        [slot, career = l.firstCareer] {
            SlotEntity *s = slot.Get();
            return s ? s->TurnTo(career) : SlotTurn::NotOffered;
        },
        0);
    // The switch sends several close messages, so the view is fetched from its handle again before
    // it is used.
    if ((view = self.Get()))
        view->CloseAndPass();
}

void CareerTeachView::Resume() {
    screenparts::SetTapUI(false);
    // Only this tutorial's reason: a pause screen opened over it keeps the battle paused.
    if (MyGameManager *game = Main::GetGameManager())
        game->Resume(PauseReason::Tutorial(static_cast<int>(lesson().step)));
}

void CareerTeachView::CloseAndPass() {
    // The step is copied before the close message goes out, because that message may end this
    // view. Nothing after the send reads a member.
    const NewTeachType step = lesson().step;
    screennotify::Send(lesson().closeName);
    if (NewTeachManager *teach = Main::GetNewTeachManager())
        teach->SetPass(step);
}
