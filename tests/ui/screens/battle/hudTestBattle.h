/*
 * Boots a battle, sets the static fight values the HUD reads, and gives tests short ways to drive
 * it and look at the result. A test sends a notification on the bus, advances time through the
 * fixture, then finds the view through the registered action or reads a button's parts into a
 * plain snapshot. The fight state lives in statics shared by the whole process, so a HudBattle has
 * to be destroyed before the next one is built. Lookups that find nothing give null, false, 0 or
 * -1, so callers check before they rely on them.
 */
#pragma once

// A booted battle for the HUD's tests: the character kinds' battle with the bus's views at hand,
// stand-in casters that count their special-skill casts, and the parts of a skill button.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "app/NotificationManager.h"
#include "app/UIActionRegister.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/MyGameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LevelManager.h"
#include "support/BattleFixture.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/ArmsControlView.h"

namespace test {

// A character whose special skill only counts its casts.
class CountingCaster : public CharacterEntity {
public:
    // Replaces the real skill, ignores the index and reports success, so a test can tell a cast
    // from a refused press by the count alone.
    bool PlaySpecialSkill(int) override {
        ++casts;
        return true;
    }
    int casts = 0;
};

// A running battle at a difficulty (level 1 in play); the battle-wide values go back after it.
class HudBattle {
public:
    // The fixture boots in the initializer list, so the values set in the body replace whatever
    // booting left in the statics. The fixed seed makes the same sequence of random draws come out
    // on each run.
    explicit HudBattle(int difficulty = 0, int width = 1280) : b({}, width) {
        Main::isFighting = true;
        LevelManager::difficulty = difficulty;
        LevelManager::currentFightLevel = 1;
        MyGameManager::ResetBattleDrops();
        b.engine().random().Seed(7);
    }
    // This body runs before b is destroyed, so the statics are reset while the engine still
    // exists.
    ~HudBattle() {
        Main::isFighting = false;
        LevelManager::difficulty = 0;
        LevelManager::currentFightLevel = 0;
        MyGameManager::ResetBattleDrops();
    }
    HudBattle(const HudBattle &) = delete;
    HudBattle &operator=(const HudBattle &) = delete;

    NotificationManager &bus() { return *Main::GetNotificationManager(); }
    // An empty list takes the overload without arguments, so a test cannot send an empty argument
    // pack through here.
    void Send(std::string_view name, std::vector<std::any> args = {}) {
        if (args.empty())
            bus().SendNotification(name);
        else
            bus().SendNotification(name, NotificationArgs(std::move(args)));
    }
    // Goes from the bus to its register, to the action, to that action's view. Null means a
    // missing link or a view that is not a V, so a wrong type looks the same as an unbound view.
    template <class V> V *Bound(const std::string &actionName) {
        auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
        BaseViewAction *action = center && center->UIRegister() ? center->UIRegister()->GetAction(actionName) : nullptr;
        return action ? dynamic_cast<V *>(action->ViewComponent()) : nullptr;
    }
    ArmsControlView *Bar() { return Bound<ArmsControlView>("ArmsControlViewAction"); }
    // Starts at full health (100 of 100) with exactly one skill, on a bare object without a
    // prefab.
    CountingCaster *Caster(int skillId, int type = 200) {
        engine::GameObject *obj = b.engine().scene().CreateObject("Caster");
        auto *caster = obj->AddComponent<CountingCaster>();
        caster->skillList = {skillId};
        caster->type = type;
        caster->fightData.hp = 100;
        caster->fightData.maxHP = 100;
        return caster;
    }
    PlayerEntity *Hero(const engine::Vector3 &at = {-3.5f, -1.8f, 0}) {
        return b.Spawn<PlayerEntity>("Character/Own/pc", at, [](PlayerEntity &p) { p.type = 100; });
    }
    // How often the silent backend was asked to play that clip.
    int Plays(std::string_view clip) {
        auto *system = b.engine().GetSystem<engine::AudioSystem>();
        auto *backend = system ? dynamic_cast<engine::NullAudioBackend *>(&system->backend()) : nullptr;
        // Each matching call adds 1, as the comparison converts to 0 or 1. Without a silent
        // backend the result stays 0, the same as a clip that never played.
        int n = 0;
        if (backend)
            for (const auto &call : backend->calls())
                n += call.kind == engine::NullAudioBackend::Call::Kind::Play && call.clip == clip;
        return n;
    }
    void Seconds(float s) { b.Seconds(s); }
    void Frame(int n = 1) { b.Frame(n); }

    BattleFixture b;
};

// What a skill button shows.
struct ButtonLook {
    bool lock = false;
    bool icon = false;
    std::string label;
    bool pressable = false;
    bool skull = false;
    bool flash = false;

    static ButtonLook Of(const HButton *btn) {
        ButtonLook look;
        // A part that is missing reads as hidden. Only the part's own active flag counts, so one
        // under an inactive parent still reads as shown.
        auto shown = [&](const char *name) {
            engine::GameObject *part = ArmsControlView::Part(btn, name);
            return part && part->activeSelf();
        };
        look.lock = shown("Lock");
        look.icon = shown("btnImage");
        look.skull = shown("kulou");
        look.flash = shown("unlockeffect");
        if (engine::GameObject *text = ArmsControlView::Part(btn, "Text"))
            if (auto *t = text->GetComponent<engine::Text>())
                look.label = t->text;
        look.pressable = btn && btn->interactable;
        return look;
    }
    // Returns -1 when there is no image, which keeps a missing cooldown part apart from an empty
    // one at 0.
    static float Fill(const HButton *btn) {
        engine::GameObject *part = ArmsControlView::Part(btn, "CDImage");
        auto *image = part ? part->GetComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount : -1.0f;
    }
};

} // namespace test
