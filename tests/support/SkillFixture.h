#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/IBaseEventAction.h"
#include "data/AOESkillEventModel.h"
#include "data/MissileSkillEventModel.h"
#include "data/SkillResourceModel.h"
#include "support/AttackFixture.h"

namespace engine {
class Animator;
}

namespace test {

// Bodies the skill tests add to AttackBattle's.
constexpr const char *kCasterBody = "Test/skills/caster"; // four sockets, the scripted clips below
constexpr const char *kBesselBody = "Test/skills/bessel"; // a homing missile drawn along its +z
constexpr const char *kMarkerBody = "Test/skills/marker"; // the tap aim marker

// The caster's clips: idle "daiji" (looping), "skill01" 0.5 s, "skill02" 0.25 s, "run".
constexpr float kSkill01Length = 0.5f;
constexpr float kSkill02Length = 0.25f;

// Small skills, built as records and taken through the game's skill writer and reader.
namespace skillfiles {

SkillResourceModel Skill(int id, float cd);
SkillAnimationResourceModel Step(const std::string &clip, float distance = 0.0f, float length = 1.0f);
void AddSlot(SkillResourceModel &skill, float time, std::vector<std::unique_ptr<BaseSkillEventModel>> events = {});
std::vector<std::unique_ptr<BaseSkillEventModel>> One(std::unique_ptr<BaseSkillEventModel> event);
// An area of the area body: round, hit once as it starts, still for segmentTime.
std::unique_ptr<AOESkillEventModel> Area(PositionType where, float radius = 2.0f, float segmentTime = 1.0f);
std::unique_ptr<MissileSkillEventModel>
Missile(const std::string &body, float speed, AttackAmountsType victims = AttackAmountsType::nearest, int numbers = 1);
// Writes the skill with the skill writer and reads the text back into the reader's cache; the
// record every character that loads the id then shares. Null (and a failed test) when it does not
// read back.
std::shared_ptr<const SkillResourceModel> Install(const SkillResourceModel &skill);

} // namespace skillfiles

// Records every "SetArmBtnCDState" the bus carries while it lives.
class CooldownRecorder : public IBaseEventAction {
public:
    CooldownRecorder();
    ~CooldownRecorder() override;
    void HandleNotification(const NotificationData &notification) override;
    std::vector<std::string> ListNotificationString() override;

    std::vector<std::pair<int, float>> sent;
};

// The game booted for skill tests: AttackBattle's fighters and attack bodies, the caster body
// with its scripted animator, the bessel missile and the tap marker, an empty skill cache (cleared
// again at the end) and the cooldown recorder.
class SkillBattle {
public:
    SkillBattle();
    ~SkillBattle();

    AttackBattle &a() { return _a; }
    BattleFixture &b() { return _a.b(); }
    EntityManager &entities() { return _a.entities(); }
    const std::vector<std::pair<int, float>> &cooldowns() const { return _recorder->sent; }

    // A caster of the own side (or the enemy side) with these special skills, its bosom at bosom.
    TestFighter *Caster(const engine::Vector3 &bosom, std::vector<int> skills, bool enemy = false,
                        const std::function<void(TestFighter &)> &hook = {});
    static engine::Animator *AnimatorOf(CharacterEntity &c);
    // Every registered entity of kind T.
    template <class T> std::vector<T *> All() {
        std::vector<T *> found;
        for (BaseEntity *e : entities().Entities())
            if (auto *t = dynamic_cast<T *>(e))
                found.push_back(t);
        return found;
    }

private:
    AttackBattle _a;
    std::unique_ptr<CooldownRecorder> _recorder;
};

} // namespace test
