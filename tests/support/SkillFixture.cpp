/*
 * Builds small skills in memory, passes them through the game's writer and reader, and spawns
 * fighters that carry them. A test composes a record with the skillfiles helpers, gives it to
 * Install, and then asks SkillBattle for a Caster with that skill's id. The id is the only link
 * between the two, through the reader's shared cache. SkillBattle clears that cache when it starts
 * and ends, so skills have to be installed after it is constructed. Cooldown notices sent
 * meanwhile collect in its CooldownRecorder.
 */
#include "support/SkillFixture.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "data/RoundShape.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/SocketID.h"
#include "data/StillInfo.h"
#include "data/StringBuffer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

namespace test {

namespace skillfiles {

// Sets just the id and the cooldown; the remaining fields keep the model's defaults until the test
// adds animation steps or slots.
SkillResourceModel Skill(int id, float cd) {
    SkillResourceModel skill;
    skill.skillID = id;
    skill.propertyModel.cd = cd;
    return skill;
}

SkillAnimationResourceModel Step(const std::string &clip, float distance, float length) {
    SkillAnimationResourceModel step;
    step.skillAnimationName = clip;
    step.distance = distance;
    step.length = length;
    return step;
}

// Takes the events by value because they are uniquely owned and have to be moved into the slot.
// Slots are appended in call order and not sorted by time, so add them in the order the skill
// should list them.
void AddSlot(SkillResourceModel &skill, float time, std::vector<std::unique_ptr<BaseSkillEventModel>> events) {
    SkillEventContainerModel slot;
    slot.time = time;
    slot.skillEventList = std::move(events);
    skill.eventListModel.skillEventContainerListModel.push_back(std::move(slot));
}

// A braced list cannot do this: its elements are const, and a unique_ptr cannot be copied out of
// it.
std::vector<std::unique_ptr<BaseSkillEventModel>> One(std::unique_ptr<BaseSkillEventModel> event) {
    std::vector<std::unique_ptr<BaseSkillEventModel>> list;
    list.push_back(std::move(event));
    return list;
}

std::unique_ptr<AOESkillEventModel> Area(PositionType where, float radius, float segmentTime) {
    auto area = std::make_unique<AOESkillEventModel>();
    area->areaName = kAreaBody;
    area->areaPositionInfo.positionType = where;
    // The radius is set before the move, since round is null afterwards. The same holds for still
    // below.
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    area->areaShapeInfo = std::move(round);
    area->hitInfo.hitCount = 0;
    auto still = std::make_unique<StillInfo>();
    still->time = segmentTime;
    // The area gets this one motionless segment, so segmentTime is the whole length of its move
    // list.
    area->moveInfoList.push_back(std::move(still));
    return area;
}

std::unique_ptr<MissileSkillEventModel> Missile(const std::string &body, float speed, AttackAmountsType victims,
                                                int numbers) {
    auto missile = std::make_unique<MissileSkillEventModel>();
    missile->missileName = body;
    missile->speed = speed;
    // The caster body lists a matching Weapen node, placed at (0.4, 0.6, 0) from its root.
    missile->socketID = SocketID::WeapenSocket;
    missile->hitAmountInfo.attackAmountsType = victims;
    missile->hitAmountInfo.numbers = numbers;
    return missile;
}

// The returned record is parsed from text and is not the argument itself, so later changes to
// skill do not reach it, and a value the writer or reader drops is missing from it.
std::shared_ptr<const SkillResourceModel> Install(const SkillResourceModel &skill) {
    StringBuffer text(SkillDataSaveHelper::SaveClientData(skill));
    std::shared_ptr<const SkillResourceModel> read = SkillDataReadHelper::ReadSkillData(text);
    // EXPECT rather than ASSERT, because ASSERT needs a void function. The test therefore runs on
    // after a failure and the caller can receive null.
    EXPECT_NE(read, nullptr) << "skill " << skill.skillID << " does not read back";
    return read;
}

} // namespace skillfiles

CooldownRecorder::CooldownRecorder() {
    // Without a bus nothing is registered and sent stays empty.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->RegisterObserver(GlobalUIVariables::SetArmBtnCDState, this);
}

CooldownRecorder::~CooldownRecorder() {
    // The bus is fetched again rather than stored, so a bus that has gone by now is simply
    // skipped.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->RemoveObserver(GlobalUIVariables::SetArmBtnCDState, this);
}

void CooldownRecorder::HandleNotification(const NotificationData &notification) {
    const int *id = notification.Arg<int>(0);
    const float *cd = notification.Arg<float>(1);
    // A failed ASSERT leaves the handler, so a notice without an int first and a float second
    // fails the test and adds no entry. Arguments 3 and 1.5f add the pair (3, 1.5).
    ASSERT_NE(id, nullptr);
    ASSERT_NE(cd, nullptr);
    sent.emplace_back(*id, *cd);
}

std::vector<std::string> CooldownRecorder::ListNotificationString() {
    return {std::string(GlobalUIVariables::SetArmBtnCDState)};
}

namespace {

// The lengths of skill01 and skill02 must stay equal to kSkill01Length and kSkill02Length, which
// tests can time against. Each call parses a new controller, so casters do not share one.
std::shared_ptr<engine::AnimatorController> ScriptedClips() {
    return engine::AnimatorController::Parse(nlohmann::json::parse(R"({"idle": "daiji", "clips": [
        {"name": "daiji", "length": 1.0, "loop": true},
        {"name": "skill01", "length": 0.5},
        {"name": "skill02", "length": 0.25},
        {"name": "run", "length": 0.5, "loop": true}]})"),
                                             kCasterBody);
}

void CacheSkillBodies() {
    // The refs in socketList name the children declared below, so a renamed child needs its ref
    // renamed too. The Animator has no controller here; Caster supplies it when the body loads.
    CacheTemplate(kCasterBody, nlohmann::json::parse(R"({"name": "caster",
        "children": [
            {"name": "Body", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Tex/Character/Own/shooter/daiji_0"}},
                {"type": "Animator"},
                {"type": "CharacterResource", "fields": {"canBeHitback": false, "isDebug": false,
                    "socketList": [{"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"}]}}]},
            {"name": "Root"},
            {"name": "Bosom", "transform": {"position": [0, 0.5, 0]}},
            {"name": "Head", "transform": {"position": [0, 1.0, 0]}},
            {"name": "Weapen", "transform": {"position": [0.4, 0.6, 0]}}]})"));
    // The line runs from -0.35 to 0.35 along z and Tip sits at 0.35, so the socket marks the front
    // end of the drawn missile. Move both together.
    CacheTemplate(kBesselBody, nlohmann::json::parse(R"({"name": "bessel",
        "components": [
            {"type": "SocketController", "fields": {"socketList": [{"ref": "Tip"}]}},
            {"type": "MissileMoveController", "fields": {"moveType": "bessel",
                "curveY": {"keys": [[0, 0, 1, 1], [0.5, 0.25, 0, 0], [1, 0, -1, -1]]}}},
            {"type": "LineRenderer", "fields": {"positions": [[0, 0, -0.35], [0, 0, 0.35]], "useWorldSpace": false,
                "startWidth": 0.18, "endWidth": 0.18, "startColor": "#FF40FFFF", "endColor": "#FF40FFFF",
                "sortingOrder": 600}}],
        "children": [{"name": "Tip", "transform": {"position": [0, 0, 0.35]}}]})"));
    nlohmann::json marker = nlohmann::json::parse(R"({"name": "marker", "components": [{"type": "LineRenderer",
        "fields": {"useWorldSpace": false, "loop": true, "startWidth": 0.06, "endWidth": 0.06,
                   "startColor": "#40FF60FF", "endColor": "#40FF60FF", "sortingOrder": 500}}]})");
    // The points are computed, so they are added after parsing. Index 0 relies on the LineRenderer
    // being the first component, and its loop flag closes the ring.
    marker["components"][0]["fields"]["positions"] = Ring(0.4f, 16);
    CacheTemplate(kMarkerBody, marker);
}

} // namespace

SkillBattle::SkillBattle() {
    SkillDataReadHelper::ClearCache();
    CacheSkillBodies();
    // _a is declared earlier and has booted by now, so there is a bus to register with. Cooldowns
    // sent during that boot are not recorded.
    _recorder = std::make_unique<CooldownRecorder>();
}

SkillBattle::~SkillBattle() {
    _recorder.reset();
    // The cache is shared beyond this object, so a later test reusing an id would otherwise find
    // this battle's skill.
    SkillDataReadHelper::ClearCache();
}

// Spawns the fighter, moves it into place and then enters it on its side. Returns null when the
// spawn fails or yields no body, and such a fighter joins neither side's list.
TestFighter *SkillBattle::Caster(const engine::Vector3 &bosom, std::vector<int> skills, bool enemy,
                                 const std::function<void(TestFighter &)> &hook) {
    std::shared_ptr<engine::AnimatorController> clips = ScriptedClips();
    EntityModel model;
    model.id = entities().CreateID();
    model.path = kCasterBody;
    model.position = bosom;
    // Before the state machine reads the clips.
    model.loadFinishCallback = [clips](engine::GameObject *body) {
        // The Animator sits on the Body child, not on the root, hence the search through children.
        // The callback's own copy of clips keeps the controller alive until it runs.
        if (auto *animator = body->GetComponentInChildren<engine::Animator>(true))
            animator->SetController(clips);
    };
    // The hook comes after skillList and enemySide are set, so it can override them. The lambda
    // borrows Caster's locals by reference and must not be kept beyond this call.
    TestFighter *f = entities().OnSpawn<TestFighter>(std::move(model), [&](TestFighter &t) {
        t.skillList = skills;
        t.enemySide = enemy;
        if (hook)
            hook(t);
    });
    if (!f || !f->body())
        return nullptr;
    // The Bosom node is 0.5 above the body's root, so the root cannot simply stand at the
    // requested point: for a bosom at y = 1 it belongs at 0.5.
    AttackBattle::PlaceBosom(*f, bosom);
    // Chosen by the enemy argument, not by enemySide, so a hook that changes enemySide does not
    // change the list.
    if (enemy)
        b().enemies().enemyList.emplace_back(f);
    else
        b().team().AddItem(f);
    return f;
}

engine::Animator *SkillBattle::AnimatorOf(CharacterEntity &c) {
    return c.animator.Get();
}

} // namespace test
