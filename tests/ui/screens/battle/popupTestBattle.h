#pragma once

// A level-1 battle set up for the popups' tests: the shipped scene's crystal, hero and four guard
// slots, the bus's views at hand, a recorder of the names the popups send, a caster standing in
// for the crystal, a press on a button, and the progress values a test changes put back after it.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/homeTestGame.h"

namespace test {

// A stand-in crystal: its special skills succeed or fail as told and are recorded.
class ScriptedCaster : public CharacterEntity {
public:
    bool PlaySpecialSkill(int index) override {
        casts.push_back(index);
        return castWorks;
    }
    bool castWorks = true;
    std::vector<int> casts;
};

inline void Press(HButton *btn) {
    if (!btn)
        return;
    if (auto down = btn->onPointDown)
        down(btn->Data);
    if (auto up = btn->onPointUp)
        up(btn->Data);
}

inline engine::Vector2 Anchored(const engine::Transform *t) {
    const auto *rect = engine::RectTransform::Of(t);
    return rect ? rect->anchoredPosition() : engine::Vector2{-9999.0f, -9999.0f};
}

class PopupBattle {
public:
    explicit PopupBattle(int width = 1280)
        : t(0, width), _reached(LevelManager::diffLevelDic),
          recorder(t.bus(),
                   {GlobalUIVariables::SetJingshiValue, GlobalUIVariables::ShowHintTip,
                    GlobalUIVariables::CloseShuijingSkillView, GlobalUIVariables::CloseSwitchCareerViewAction,
                    GlobalUIVariables::CloseSwitchZhujueViewAction, GlobalUIVariables::CloseSwitchCareerNewTeachView,
                    GlobalUIVariables::CloseSwitchCareerSniperNewTeachView,
                    GlobalUIVariables::CloseSwitchCareerLierenNewTeachView}) {
        ready = BattleLauncher::SetUpBattle(1, 0);
        for (int i = 0; i < 20 && !BattleLauncher::LoadsDone(); ++i)
            t.Frame();
        ready = ready && BattleLauncher::LoadsDone();
        // The hero the slot makes loads on a frame of its own.
        t.Frame(3);
        LevelManager::currentFightLevel = 1;
        SetSpar(0);
    }
    ~PopupBattle() { LevelManager::diffLevelDic = _reached; }
    PopupBattle(const PopupBattle &) = delete;
    PopupBattle &operator=(const PopupBattle &) = delete;

    void SetSpar(int spar) { CoinManager::GetInstance().SetCoin(CoinType::jingshi, spar); }
    int Spar() const { return CoinManager::GetInstance().GetCoin(CoinType::jingshi); }
    // Every career unlocked up to that level (diamond ones stay locked).
    void Reach(int level) { LevelManager::diffLevelDic[0] = level; }
    SlotEntity *Slot(size_t i) {
        auto &slots = t.b.team().slotList;
        return i < slots.size() ? slots[i].Get() : nullptr;
    }
    SlotPlayerEntity *HeroSlot() { return t.b.team().slotPlayerEntity.Get(); }
    CharacterEntity *Hero() { return t.b.entities().playerEntity.Get(); }
    // A caster in place of the crystal, where the crystal stands.
    ScriptedCaster *StandInCrystal() {
        engine::Vector3 at{-6.0f, -1.0f, 0};
        if (CharacterEntity *crystal = t.b.team().shuijingEntity.Get())
            at = crystal->GetPosition();
        engine::GameObject *obj = t.b.engine().scene().CreateObject("StandInCrystal");
        obj->transform()->SetPosition(at);
        auto *caster = obj->AddComponent<ScriptedCaster>();
        caster->fightData.hp = 100;
        caster->fightData.maxHP = 100;
        t.b.team().shuijingEntity = engine::Handle<CharacterEntity>(caster);
        return caster;
    }
    size_t Count(std::string_view name) const { return static_cast<size_t>(recorder.Count(name)); }
    // Whether the view's object is up (a closing one goes once its fade has run).
    bool Shown(std::string_view viewName) {
        UIManager *ui = Main::GetUIManager();
        engine::GameObject *view = ui ? ui->GetPersistentView(viewName) : nullptr;
        return view && view->activeSelf();
    }

    HudBattle t;
    bool ready = false;

private:
    std::map<int, int> _reached;

public:
    BusRecorder recorder;
};

} // namespace test
