/*
 * Runs the battle skill bar by tying skill ids to buttons. InitValue empties the bar, then
 * ResetSkillBtn binds a character's first skill to a button; UpdateArmCD and ZhujueDead find that
 * button by skill id and do nothing for an id not yet bound. _armIdBtnDictionary holds the binding
 * and _corMap the latest cooldown sweep, both keyed by skill id. Press handlers and sweep endings
 * capture handles rather than raw pointers, because they run later, when the view, button or
 * character may be gone.
 */
#include "ui/screens/battle/ArmsControlView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "core/UIUtil.h"
#include "data/CharacterInfoConfig.h"
#include "data/SkillResourceModel.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/battle/battleSpar.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr int kZhujueTeachText = 2016;
constexpr const char *kCureText = "你受伤了，召唤友军为你治疗吧";

using screennotify::Send;

void Show(const HButton *btn, const char *name, bool shown) {
    screenparts::SetShown(ArmsControlView::Part(btn, name), shown);
}

// Toggles the parent instead of the text, so whatever else sits under that parent appears and
// disappears with it.
void ShowParentOf(engine::Text *text, bool shown) {
    engine::Transform *parent = text ? text->transform()->parent() : nullptr;
    screenparts::SetShown(parent ? parent->gameObject() : nullptr, shown);
}

template <class G> void ShowGraphic(const engine::Handle<G> &g, bool shown) {
    screenparts::SetShown(g.Get() ? g->gameObject() : nullptr, shown);
}

} // namespace

void ArmsControlView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("ArmsControlViewAction");
}

engine::GameObject *ArmsControlView::Part(const HButton *btn, const char *name) {
    engine::Transform *found = btn ? btn->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Valid indices run from 0 to btns.size() - 1: with five entries 4 is the last, while -1 and 5
// give null. A handle whose button is gone gives null as well.
HButton *ArmsControlView::At(int index) const {
    return index >= 0 && index < static_cast<int>(btns.size()) ? btns[index].Get() : nullptr;
}

HButton *ArmsControlView::ButtonFor(int skillId) const {
    auto it = _armIdBtnDictionary.find(skillId);
    return it == _armIdBtnDictionary.end() ? nullptr : it->second.Get();
}

// An entry stays in _corMap after its sweep has run out, so finding the id is not enough and the
// handle is asked too.
bool ArmsControlView::Sweeping(int skillId) const {
    auto it = _corMap.find(skillId);
    return it != _corMap.end() && it->second.IsRunning();
}

void ArmsControlView::InitValue() {
    viewcontracts::LogOnce(kViewName, gameObject());
    // Mended: a battle starts with no mapping and no sweep of the last one, so a career on
    // another slot shows its cooldowns on its own button.
    for (auto &[id, sweep] : _corMap)
        sweep.Stop();
    // Cleared only after the loop has stopped each sweep, since the map holds the handles needed
    // to stop them.
    _corMap.clear();
    _armIdBtnDictionary.clear();
    for (const engine::Handle<HButton> &handle : btns) {
        HButton *btn = handle.Get();
        if (!btn)
            continue;
        Show(btn, "btnImage", false);
        Show(btn, "unlockeffect", false);
        Show(btn, "Lock", true);
        Show(btn, "kulou", false);
        Show(btn, "Relive", false);
        if (engine::Image *fill = screenparts::PartOf<engine::Image>(btn, "CDImage"))
            fill->SetFillAmount(0.0f);
        screenparts::SetText(screenparts::PartOf<engine::Text>(btn, "Text"), "");
    }
}

void ArmsControlView::StopSweep(int skillId) {
    auto it = _corMap.find(skillId);
    if (it == _corMap.end())
        return;
    it->second.Stop();
    _corMap.erase(it);
}

// Any earlier sweep of the same skill is stopped first; otherwise two would write to the same fill
// and label. When the sweep ends the button becomes pressable again, with a flash if flashAtEnd is
// set.
void ArmsControlView::StartSweep(int skillId, HButton *btn, float total, float remaining, bool flashAtEnd) {
    StopSweep(skillId);
    engine::Handle<ArmsControlView> self(this);
    engine::Handle<HButton> target(btn);
    UIUtil::CDFinish end = [self, target, flashAtEnd](const std::any &) {
        HButton *b = target.Get();
        screenparts::SetPressable(b, true);
        if (ArmsControlView *v = self.Get(); v && flashAtEnd)
            v->PlayUnlockEffect(b);
    };
    engine::Image *fill = screenparts::PartOf<engine::Image>(btn, "CDImage");
    engine::Text *label = screenparts::PartOf<engine::Text>(btn, "Text");
    // The sweeps belong to the battle: leaving it stops them.
    engine::SequenceHandle sweep;
    // The game manager starts the sequence from CDExecutSpan itself, while LuaCDExecutSpan returns
    // a handle directly. Only one branch runs, so end is moved once.
    if (MyGameManager *game = Main::GetGameManager())
        sweep = game->StartBattleSequence(UIUtil::CDExecutSpan(fill, total, remaining, label, std::move(end)));
    else
        sweep = UIUtil::LuaCDExecutSpan(fill, total, remaining, label, std::move(end));
    _corMap[skillId] = sweep;
}

void ArmsControlView::ResetSkillBtn(int index, CharacterEntity *currentEntity) {
    HButton *btn = At(index);
    if (!btn || !currentEntity || currentEntity->skillList.empty()) {
        // Mended: a bad index or an entity without a special skill leaves the bar as it is.
        engine::Log::Warning(
            "ResetSkillBtn: " +
            std::string(!btn ? "no button " + std::to_string(index) : "an entity without special skills") +
            "; the skill bar is left as it is");
        return;
    }
    // Only the first entry of skillList gets a button. The check above has ruled out an empty
    // list, on which front() would be undefined.
    const int skillId = currentEntity->skillList.front();
    // Kept: within a battle the first button registered for a skill id keeps it.
    _armIdBtnDictionary.try_emplace(skillId, engine::Handle<HButton>(btn));
    Show(btn, "Lock", false);
    Show(btn, "btnImage", true);
    PlayUnlockEffect(btn);
    float total = 0.0f;
    float remaining = 0.0f;
    // Without a controller or a matching skill both times stay 0. For a skill with a cooldown of
    // 10 seconds and 4 left, the sweep gets 10 and 4, whereas UpdateArmCD passes the same number
    // twice.
    if (SkillObject *skill = currentEntity->skillController ? currentEntity->skillController->Find(skillId) : nullptr) {
        total = skill->GetModel().propertyModel.cd;
        remaining = skill->GetCurrentCDTime();
    }
    // No flash at the end, because PlayUnlockEffect has already played it above.
    StartSweep(skillId, btn, total, remaining, false);
    // With no config row for the character's type the icon keeps the sprite it had.
    if (const CharacterInfoConfig *row = CharacterInfoConfig::characterInfoMap.Find(currentEntity->type))
        if (engine::Image *icon = screenparts::PartOf<engine::Image>(btn, "btnImage"))
            icon->sprite = row->skillicon;
    engine::Handle<CharacterEntity> entity(currentEntity);
    engine::Handle<HButton> target(btn);
    // The handlers are assigned rather than added, so a button given to a new character stops
    // acting for the previous one.
    btn->onPointDown = [entity, target](const std::any &) { OnPress(entity, target); };
    btn->onPointUp = [](const std::any &) { screenparts::SetTapUI(false); };
}

// Static, so it depends on nothing in the view. Casting needs a character that still exists with
// hp above 0; the skull is checked separately, so a press for a dead hero skips the cast and can
// still reach Relive.
void ArmsControlView::OnPress(engine::Handle<CharacterEntity> entity, engine::Handle<HButton> btn) {
    Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
    screenparts::SetTapUI(true);
    if (CharacterEntity *character = entity.Get(); character && character->fightData.hp > 0) {
        character->PlaySpecialSkill(0);
        NewTeachManager *teach = Main::GetNewTeachManager();
        if (teach && !teach->IsPass(NewTeachType::teach_6)) {
            // Marked as passed before the notification goes out, so listeners already see the
            // lesson as done and later presses skip this block. The notification comes back to
            // this view through its action and hides the tutorial overlay.
            teach->SetPass(NewTeachType::teach_6);
            Send(GlobalUIVariables::ZhujueNewTeachFinish);
            // Mended: the touch stays held until the release, so this press orders nothing on the
            // battlefield under the button.
            // Mended: only the hero tutorial's own pause is lifted; any other reason holds on.
            if (MyGameManager *game = Main::GetGameManager())
                game->Resume(PauseReason::Tutorial(static_cast<int>(NewTeachType::teach_6)));
        }
    }
    engine::GameObject *skull = Part(btn.Get(), "kulou");
    if (skull && skull->activeInHierarchy()) {
        EntityManager *entities = Main::GetEntityManager();
        // The cast yields null when the player entity is not a PlayerEntity, and then no revival
        // is tried.
        auto *hero = entities ? dynamic_cast<PlayerEntity *>(entities->playerEntity.Get()) : nullptr;
        // Mended: a paid revival shows the spar left at once.
        if (hero && hero->Relive())
            battlespar::Announce();
    }
}

// The button is blocked until the sweep's ending unblocks it. Total and remaining are both cd, so
// the sweep starts from the full cooldown.
void ArmsControlView::UpdateArmCD(int skillId, float cd) {
    HButton *btn = ButtonFor(skillId);
    if (!btn)
        return;
    screenparts::SetPressable(btn, false);
    StartSweep(skillId, btn, cd, cd, true);
}

// The skull and prompt shown here are taken down by PlayUnlockEffect, which runs when this sweep
// ends or when ResetSkillBtn binds the button again.
void ArmsControlView::ZhujueDead(int skillId, float cd) {
    UpdateArmCD(skillId, cd);
    if (HButton *btn = ButtonFor(skillId)) {
        Show(btn, "kulou", true);
        Show(btn, "Relive", true);
    }
}

// Works from the index alone, so the action can pass null for the entity. The skill binding and
// any running sweep are left as they are.
void ArmsControlView::SetSkillBtnLock(int index, CharacterEntity *) {
    HButton *btn = At(index);
    if (!btn) {
        engine::Log::Warning("SetSkillBtnLock: no button " + std::to_string(index) +
                             "; the skill bar is left as it is");
        return;
    }
    btn->gameObject()->SetActive(true);
    Show(btn, "Lock", true);
    Show(btn, "btnImage", false);
}

// Also clears the skull and revive prompt, as a usable button shows neither. While the view is
// inactive it returns before changing anything.
void ArmsControlView::PlayUnlockEffect(HButton *btn) {
    if (!btn || !gameObject()->activeInHierarchy())
        return;
    if (engine::GameObject *flash = Part(btn, "unlockeffect")) {
        flash->SetActive(true);
        StartSequence(HideEffect(engine::Handle<engine::GameObject>(flash)));
    }
    Show(btn, "kulou", false);
    Show(btn, "Relive", false);
}

// The handle is taken by value, so the coroutine keeps its own copy across the wait, and it is
// resolved again afterwards because the object may be gone by then.
engine::Sequence ArmsControlView::HideEffect(engine::Handle<engine::GameObject> flash) {
    co_await engine::WaitSeconds(kFlashSeconds);
    if (engine::GameObject *f = flash.Get())
        f->SetActive(false);
}

// newTeachBg is shared with the Cure lesson, so finishing either lesson hides the background for
// both.
void ArmsControlView::ZhujueNewTeach() {
    ShowGraphic(zhujueNewTeachImage, true);
    ShowGraphic(newTeachBg, true);
    ShowParentOf(newTeachZhujueSkill.Get(), true);
    screenparts::SetText(newTeachZhujueSkill.Get(), TranslateConfig::GetLValue(kZhujueTeachText));
}

void ArmsControlView::ZhujueNewTeachFinish() {
    ShowGraphic(zhujueNewTeachImage, false);
    ShowGraphic(newTeachBg, false);
    ShowParentOf(newTeachZhujueSkill.Get(), false);
}

void ArmsControlView::Cure() {
    if (NewTeachManager *teach = Main::GetNewTeachManager())
        teach->isCure = true;
    ShowGraphic(newTeachBg, true);
    ShowParentOf(newTeachCure.Get(), true);
    screenparts::SetText(newTeachCure.Get(), kCureText);
    ShowGraphic(cureTeachImage, true);
    SelfTeamManager *team = Main::GetSelfTeamManager();
    // The pointer image is moved to the first team slot. With no team, an empty list or a slot
    // that is gone, the hint is still shown but stays where it was.
    SlotEntity *slot = team && !team->slotList.empty() ? team->slotList.front().Get() : nullptr;
    auto *rect = cureTeachImage.Get() ? dynamic_cast<engine::RectTransform *>(cureTeachImage->transform()) : nullptr;
    if (slot && rect)
        rect->SetAnchoredPosition(battlescreen::CanvasPoint(slot->transform()->position(), false));
}

void ArmsControlView::CureFinish() {
    ShowGraphic(newTeachBg, false);
    ShowGraphic(cureTeachImage, false);
    ShowParentOf(newTeachCure.Get(), false);
}
