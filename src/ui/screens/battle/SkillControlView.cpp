/*
 * Binds the hero's special skills to the panel's buttons and runs their cooldown sweeps.
 * SetContent drives the setup: collect the buttons once, give each skill id to the button at the
 * same index, then map ids to buttons. A button's Data carries the link: it starts as the button
 * itself and becomes an int id once a skill is bound. Cooldown updates find their button through
 * that map, so they have no effect on ids that SetContent has not mapped.
 */
#include "ui/screens/battle/SkillControlView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "core/UIUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"

namespace {

// A button whose Data is still itself has been given no skill.
bool HoldsItself(const HButton *btn) {
    // The pointer form of any_cast gives null on another type, so a button whose Data is already
    // an int id yields false instead of throwing.
    const auto *self = std::any_cast<HButton *>(&btn->Data);
    return self && *self == btn;
}

// Null without an entity manager, without a player entity, or when that entity is not a
// PlayerEntity.
PlayerEntity *Hero() {
    EntityManager *entities = Main::GetEntityManager();
    return entities ? dynamic_cast<PlayerEntity *>(entities->playerEntity.Get()) : nullptr;
}

} // namespace

void SkillControlView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("SkillControlViewAction");
}

// Runs its body once; later calls return at the flag, so ids already stored in Data are not
// overwritten by the button pointers.
void SkillControlView::SetUp() {
    if (_isAwake)
        return;
    _isAwake = true;
    btns.clear();
    for (HButton *btn : gameObject()->GetComponentsInChildren<HButton>(true))
        btns.emplace_back(btn);
    _RecoveryArticleNumText = GetChildWight<engine::Text>("RecoveryArticleNumText");
    _SpectialSkill = GetChild("SpectialSkill");
    specialSkillBtns.clear();
    if (engine::GameObject *holder = _SpectialSkill.Get())
        for (HButton *btn : holder->GetComponentsInChildren<HButton>(true))
            specialSkillBtns.emplace_back(btn);
    for (const engine::Handle<HButton> &handle : btns) {
        HButton *btn = handle.Get();
        // Marks the button as having no skill. This must come before UpdateSpecialSkillIds at the
        // end, which replaces the mark with an id on the buttons it binds.
        btn->Data = btn;
        const std::string &name = btn->gameObject()->name();
        if (name == "NormalSkillBtn") {
            btn->onPointDown = [](const std::any &) {};
            btn->onPointUp = [](const std::any &) {};
        } else if (name == "FlySkillBtn") {
            btn->onPointDown = [](const std::any &) {};
        }
    }
    UpdateSpecialSkillIds();
}

// Pairs skillList[i] with specialSkillBtns[i]. It leaves the id map alone; only SetContent
// rebuilds that.
void SkillControlView::UpdateSpecialSkillIds() {
    PlayerEntity *hero = Hero();
    screenparts::SetShown(_SpectialSkill.Get(), hero != nullptr);
    if (!hero)
        return;
    const std::vector<int> &skills = hero->skillList;
    for (size_t i = 0; i < skills.size(); ++i) {
        // With three skills and two buttons, i = 2 finds no button, is logged and skipped, and the
        // first two stay bound.
        HButton *btn = i < specialSkillBtns.size() ? specialSkillBtns[i].Get() : nullptr;
        if (!btn) {
            // Mended: a panel with fewer buttons than the hero has skills shows the ones it can.
            engine::Log::Warning("SkillControlView: no button for the hero's skill " + std::to_string(skills[i]) +
                                 "; skipped");
            continue;
        }
        const int id = skills[i];
        btn->gameObject()->SetActive(true);
        btn->Data = id;
        // The press may come after the hero is gone, so the handler keeps a handle. The popups are
        // closed in either case.
        engine::Handle<PlayerEntity> caster(hero);
        btn->onPointDown = [caster, id](const std::any &) {
            if (PlayerEntity *h = caster.Get())
                h->PlaySpecialSkillBySkillId(id);
            screennotify::Send(GlobalUIVariables::CloseSwitchCareerViewAction);
            screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
            screennotify::Send(GlobalUIVariables::CloseShuijingSkillView);
        };
    }
}

void SkillControlView::SetContent() {
    SetUp();
    // SetUp binds the skills only on its first run, so later calls need this to pick up a changed
    // skill list.
    UpdateSpecialSkillIds();
    _skillIdBtnDict.clear();
    for (const engine::Handle<HButton> &handle : specialSkillBtns) {
        HButton *btn = handle.Get();
        if (!btn)
            continue;
        // Buttons beyond the hero's skills still hold themselves and are hidden.
        if (HoldsItself(btn)) {
            btn->gameObject()->SetActive(false);
            continue;
        }
        const int *id = std::any_cast<int>(&btn->Data);
        if (!id || *id == NOTExistSkillId)
            continue;
        // The first button with an id keeps it; a second one with the same id is only logged and
        // stays out of the map, so it shows no cooldown.
        if (!_skillIdBtnDict.try_emplace(*id, handle).second)
            engine::Log::Warning("duplate skillId  = " + std::to_string(*id));
    }
}

HButton *SkillControlView::ButtonFor(int skillId) const {
    auto it = _skillIdBtnDict.find(skillId);
    return it == _skillIdBtnDict.end() ? nullptr : it->second.Get();
}

// Stops the sweep still stored for this skill first, so that two sweeps don't drive the same image
// and text. When the new one finishes, the button becomes pressable again.
void SkillControlView::StartSweep(int skillId, HButton *btn, float cd) {
    if (auto it = _sweeps.find(skillId); it != _sweeps.end())
        it->second.Stop();
    engine::Handle<HButton> target(btn);
    UIUtil::CDFinish end = [target](const std::any &) { screenparts::SetPressable(target.Get(), true); };
    engine::Image *fill = screenparts::PartOf<engine::Image>(btn, "CDImage");
    engine::Text *label = screenparts::PartOf<engine::Text>(btn, "Text");
    if (MyGameManager *game = Main::GetGameManager())
        _sweeps[skillId] = game->StartBattleSequence(UIUtil::CDExecutSpan(fill, cd, cd, label, std::move(end)));
}

// With times at -1 the button stays usable while the sweep runs; with 0 it is blocked until the
// sweep ends. Other values change nothing.
void SkillControlView::UpdateSkillCD(int skillId, float cd, int times) {
    HButton *btn = ButtonFor(skillId);
    if (!btn)
        return;
    if (times == -1) {
        btn->interactable = true;
        StartSweep(skillId, btn, cd);
    } else if (times == 0) {
        screenparts::SetPressable(btn, false);
        StartSweep(skillId, btn, cd);
    }
}

void SkillControlView::UpdateBloodArticleNum(int num) {
    screenparts::SetText(_RecoveryArticleNumText.Get(), std::to_string(num));
}
