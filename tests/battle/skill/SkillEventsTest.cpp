/*
 * Checks what skill events spawn in a battle, where it is placed and whom it goes for. Apart from
 * the check of the class table, a test builds a skill with one slot at 0.1 s, installs it and
 * spawns a caster that lists it, with opponents around. The event is then started directly through
 * OnEventStart, or by PlaySkill and an update of 0.2 s that carries the timeline past the slot.
 * The spawned entities are read back from the battle and compared with the expected ones. A new
 * SkillBattle per table row keeps the entities of one row out of the next row's counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/entity/AOEEntity.h"
#include "battle/entity/AreaRandomAttackEntity.h"
#include "battle/entity/AttackEntity.h"
#include "battle/entity/LaserEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/HitEventsObject.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillEventContainer.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/events/AOEEvent.h"
#include "battle/skill/events/BaseSAEvent.h"
#include "battle/skill/events/skillEventRegistry.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "data/AttackSkillEventModel.h"
#include "data/BaseSkillEventModel.h"
#include "data/CallBeatenObjectSkillEventModel.h"
#include "data/LaserSkillEventModel.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillFixture.h"

namespace {

using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

// The id links three places: the installed skill, the caster's skill list and the lookup or
// PlaySkill call. They must agree, or there is no skill to find.
constexpr int kSkill = 31;

TEST(SkillEventsTest, EveryRecordKindHasItsClassAndPlaySkillNone) {
    int classes = 0;
    // The loop starts one below and ends one above the valid range 0 to 38, so the values -1 and
    // 39 prove that an unknown kind gives null rather than some class.
    for (int value = -1; value <= 39; ++value) {
        SCOPED_TRACE(value);
        auto type = static_cast<SkillEventType>(value);
        std::unique_ptr<BaseSAEvent> event = skillevents::Create(type);
        // PlaySkill is the one kind inside the range that is expected to have no event class.
        bool expected = value >= 0 && value <= 38 && type != SkillEventType::PlaySkill;
        ASSERT_EQ(event != nullptr, expected);
        if (!event)
            continue;
        ++classes;
        EXPECT_EQ(event->skillEventType, type) << "the table's key is the class's own kind";
        // Comparing two booleans checks both directions: remove-buff must have no record, and each
        // other kind that has a class must have one.
        EXPECT_EQ(BaseSkillEventModel::Create(value) == nullptr, type == SkillEventType::RemoveBuff)
            << "only the remove-buff class has no record";
    }
    EXPECT_EQ(classes, skillevents::kClassCount);
    // Every kind the reader can deliver reaches a class.
    for (int value = 0; value <= 38; ++value) {
        // This is the reverse of the check above: it starts from the record and asks for the
        // class, so a record kind without a class fails here, PlaySkill included.
        if (BaseSkillEventModel::Create(value)) {
            EXPECT_NE(skillevents::Create(static_cast<SkillEventType>(value)), nullptr) << value;
        }
    }
}

// The first event of the skill's first slot.
template <class E> E *FirstEvent(CharacterEntity &caster) {
    // Null comes back for a skill the caster lacks, a timeline without slots or an empty first
    // slot.
    SkillObject *skill = caster.skillController->Find(kSkill);
    if (!skill || skill->timeline()->slots().empty() || skill->timeline()->slots()[0]->eventList.empty())
        return nullptr;
    // The cast also gives null when the event is of another class, so the caller's null check
    // covers a wrong kind too. The slot's list keeps ownership of the event.
    return dynamic_cast<E *>(skill->timeline()->slots()[0]->eventList[0].get());
}

// Each row sets up one position record and states the point where the area must appear, or that no
// area may appear.
TEST(SkillEventsTest, AnAreaIsPlacedByItsPositionKind) {
    enum class Side { own, enemy };
    // The defaults describe a row without socket, selection or turn, so a row spells out its
    // trailing fields only where it needs them.
    struct Case {
        const char *name;
        Side side;
        bool mirrored;
        PositionType where;
        // The position kind decides how the pair is read. For a target it is a length and a turn
        // about z: 1 and 90 give the offset (0, 1, 0). For a fixed point it is plain x and y: 3
        // and -1 give (3, -1, 0).
        float distance = 0, angle = 0;
        int socket = -1;
        AttackAmountsType find = AttackAmountsType::nearest;
        int index = 0;
        bool useSelected = false;
        // Expected point relative to the caster (offset), or absolute; none: no area.
        std::optional<engine::Vector3> point;
        // When set, the point is compared as it stands; otherwise the caster's position is added
        // first.
        bool absolute = false;
        bool turned = false;
    };
    // Both points are absolute. near1 is the closer one to the caster, which gives the nearest and
    // index rules a definite order to work on.
    const engine::Vector3 weapon(0.4f, 0.6f, 0), near1(2, 0.5f, 0), near2(3, -1, 0);
    using V = engine::Vector3;
    using P = PositionType;
    const Side own = Side::own, enemy = Side::enemy;
    const AttackAmountsType nearest = AttackAmountsType::nearest;
    // Side and mirroring each reverse the direction on x: an own caster goes to -x, a mirrored own
    // caster to +x, and an enemy the other way round. The farthest rule with index 1 must give
    // near2, its place when counting from the nearest; counting from the farthest would give
    // near1. Index 2 is past the two candidates and yields no area.
    Case cases[] = {
        {"socket: the weapon", own, false, P::socket, 0, 0, SocketID::WeapenSocket, {}, 0, false, weapon},
        {"socket -1: none", own, false, P::socket, 0, 0, -1, {}, 0, false, std::nullopt},
        {"socket past the list: none", own, false, P::socket, 0, 0, 4, {}, 0, false, std::nullopt},
        {"own, unmirrored: toward -x", own, false, P::position, 2, 0, -1, {}, 0, false, V(-2, 0, 0), false, true},
        {"own, mirrored: toward +x", own, true, P::position, 2, 0, -1, {}, 0, false, V(2, 0, 0), false, true},
        {"enemy, unmirrored: toward +x", enemy, false, P::position, 2, 0, -1, {}, 0, false, V(2, 0, 0), false, true},
        {"enemy, mirrored: toward -x", enemy, true, P::position, 2, 0, -1, {}, 0, false, V(-2, 0, 0), false, true},
        {"target: the nearest", own, false, P::target, 0, 0, -1, nearest, 0, false, near1, true},
        {"target: the farthest rule takes the second nearest", own, false, P::target, 0, 0, -1,
         AttackAmountsType::farest, 1, false, near2, true},
        {"target: z-turned offset", own, false, P::target, 1, 90, -1, nearest, 0, false, near1 + V(0, 1, 0), true},
        {"target: index 2 of two candidates: none", own, false, P::target, 0, 0, -1, nearest, 2, false, std::nullopt},
        {"target: the selection", own, false, P::target, 0, 0, -1, nearest, 0, true, near2, true},
        {"the tap aim", own, false, P::tapPosition, 0, 0, -1, {}, 0, false, V(1, 2, 0), true},
        {"a fixed point (3, -1)", own, false, P::staticPosition, 3, -1, -1, {}, 0, false, V(3, -1, 0), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The battle is created before the skill is built and lives to the end of the row, also
        // when the row leaves early through continue.
        SkillBattle s;
        SkillResourceModel skill = files::Skill(kSkill, 20);
        auto area = files::Area(c.where);
        area->areaPositionInfo.originalDistance = c.distance;
        area->areaPositionInfo.originalAngle = c.angle;
        area->areaPositionInfo.socketID = c.socket;
        area->areaPositionInfo.findTargetType = c.find;
        area->areaPositionInfo.index = c.index;
        area->areaPositionInfo.useSelected = c.useSelected;
        // The record is moved into the slot here, so its fields have to be filled in before this
        // line.
        files::AddSlot(skill, 0.1f, files::One(std::move(area)));
        ASSERT_NE(files::Install(skill), nullptr);
        bool enemy = c.side == Side::enemy;
        TestFighter *caster = s.Caster({0, 0.5f, 0}, {kSkill}, enemy);
        // Two candidates on the caster's opposing side, measured at their bodies.
        TestFighter *first = s.Caster(near1 + engine::Vector3(0, 0.5f, 0), {}, !enemy);
        // Each candidate is put 0.5 above the point expected for it: near2 has y -1, so this
        // fighter stands at y -0.5 and the area still has to appear at -1.
        TestFighter *second = s.Caster(near2 + engine::Vector3(0, 0.5f, 0), {}, !enemy);
        for (TestFighter *f : {caster, first, second})
            ASSERT_NE(f, nullptr);
        caster->spriteRenderer.Get()->flipX = c.mirrored;
        // The farther candidate is selected in every row. Rows with useSelected off that expect
        // near1 thereby also prove that the selection is ignored without the flag.
        s.b().team().target = second;
        // This point is a static of the controller, not part of the battle, so it is set anew for
        // each row. Rows of other kinds show that it does not leak into them.
        SkillController::waitSkillTapPosition = {1, 2, 0};
        auto *event = FirstEvent<AOEEvent>(*caster);
        ASSERT_NE(event, nullptr);
        // The event is started directly, without PlaySkill or the slot's time, so the placement is
        // tested alone.
        event->OnEventStart();
        std::vector<AOEEntity *> areas = s.All<AOEEntity>();
        if (!c.point) {
            EXPECT_TRUE(areas.empty());
            continue;
        }
        ASSERT_EQ(areas.size(), 1u);
        // A row marked absolute names the final point, as for a target, a tap or a fixed point.
        // Sockets and offsets are relative to where the caster stands.
        engine::Vector3 expected = c.absolute ? *c.point : caster->GetPosition() + *c.point;
        engine::Vector3 at = areas[0]->transform()->position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
        engine::Vector3 forward = areas[0]->transform()->forward();
        if (c.turned) {
            // The rows marked turned all use a distance of 2, so x divided by 2 is the x of the
            // unit direction: -2 becomes -1. A turned row with another distance would need another
            // divisor.
            EXPECT_NEAR(forward.x, c.point->x / 2, 1e-4f) << "faces along its offset";
        } else {
            EXPECT_EQ(forward, engine::Vector3::Forward()) << "unturned";
        }
    }
}

// Each row fires one missile event and compares the set of victims with the expected candidates,
// so too many missiles fail as well as too few.
TEST(SkillEventsTest, MissilesGoToTheSelectionOrByTheirVictimRule) {
    struct Case {
        const char *name;
        bool enemyCaster;
        AttackAmountsType rule;
        // How many victims the rule may take. The row for all passes 0 and still hits three, and
        // random with 5 stops at the three candidates present.
        int numbers;
        // select sets the team's selected target, selectDead takes that fighter's health away, and
        // ownTarget sets the target of the caster itself. These are separate sources, and a row
        // shows which one the rule reads.
        bool select, selectDead = false, ownTarget = false;
        // Indices of the candidates hit (0 nearest, 1, 2 farthest).
        std::vector<int> hit;
    } cases[] = {
        {"the player's selection", false, AttackAmountsType::nearest, 1, true, false, false, {2}},
        {"a dead selection does not count", false, AttackAmountsType::nearest, 1, true, true, false, {0}},
        {"an enemy ignores the selection", true, AttackAmountsType::nearest, 1, true, false, false, {0}},
        {"all", false, AttackAmountsType::all, 0, false, false, false, {0, 1, 2}},
        {"the two nearest", false, AttackAmountsType::nearest, 2, false, false, false, {0, 1}},
        {"random: three of three", false, AttackAmountsType::random, 3, false, false, false, {0, 1, 2}},
        {"random: at most the candidates", false, AttackAmountsType::random, 5, false, false, false, {0, 1, 2}},
        {"the farthest rule: none", false, AttackAmountsType::farest, 1, false, false, false, {}},
        {"the caster's target", false, AttackAmountsType::target, 1, false, false, true, {1}},
        {"no target of its own: none", false, AttackAmountsType::target, 1, false, false, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel skill = files::Skill(kSkill, 20);
        files::AddSlot(skill, 0.1f, files::One(files::Missile(test::kMissileBody, 0, c.rule, c.numbers)));
        ASSERT_NE(files::Install(skill), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill}, c.enemyCaster);
        // The candidates stand at 2, 4 and 6 from a caster at the origin, so their index is also
        // their rank by distance.
        std::vector<TestFighter *> candidates = {s.Caster({2, 0, 0}, {}, !c.enemyCaster),
                                                 s.Caster({4, 0, 0}, {}, !c.enemyCaster),
                                                 s.Caster({6, 0, 0}, {}, !c.enemyCaster)};
        ASSERT_NE(caster, nullptr);
        for (TestFighter *f : candidates)
            ASSERT_NE(f, nullptr);
        // The selection is always an enemy; an enemy caster's candidates are own-side fighters.
        TestFighter *selected = c.enemyCaster ? s.Caster({-3, 0, 0}, {}, true) : candidates[2];
        // The selection is the farthest candidate for a player's caster. A hit on index 2 can
        // therefore not come from the nearest rule, which would give index 0.
        if (c.select)
            s.b().team().target = selected;
        // Health is set to 0 without a call to Dead, so the fighter is still the selected one and
        // its health alone has to rule it out.
        if (c.selectDead)
            selected->fightData.hp = 0;
        // The middle candidate is neither the nearest nor the selected one, so a hit on it can
        // come from the caster's own target alone.
        if (c.ownTarget)
            caster->target = candidates[1];
        ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
        // A step of 0.2 s passes the slot at 0.1 s. No battle frame is run afterwards, so the
        // missiles are still at their starting point when they are checked.
        caster->skillController->OnUpdate(0.2f);
        std::vector<CharacterEntity *> hit;
        for (MissileEntity *m : s.All<MissileEntity>()) {
            hit.push_back(m->target());
            EXPECT_TRUE(engine::Vector3::Approximately(m->body()->transform()->position(),
                                                       caster->GetSocketPosition(SocketID::WeapenSocket)))
                << "from the weapon socket";
        }
        std::vector<CharacterEntity *> expected;
        for (int i : c.hit)
            expected.push_back(candidates[static_cast<size_t>(i)]);
        // The spawn order is not part of the rule, and random may vary it. Sorting both lists by
        // address removes the order but keeps duplicates, so two missiles at one victim would
        // still show.
        std::sort(hit.begin(), hit.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hit, expected);
    }
}

TEST(SkillEventsTest, SocketsFromDataAreCheckedAndABadOneFallsBackToTheBody) {
    struct Case {
        const char *name;
        int socket;
        // A row that expects the log line also expects the fallback to the caster's body position.
        bool logged;
    } cases[] = {
        {"the weapon socket", SocketID::WeapenSocket, false},
        {"past the list", 7, true},
        {"negative", -2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel skill = files::Skill(kSkill, 20);
        // Missile and laser get the same socket number from the row, so the two event kinds are
        // held to the same check and the same fallback.
        auto missile = files::Missile(test::kMissileBody, 0, AttackAmountsType::nearest, 1);
        missile->socketID = c.socket;
        auto laser = std::make_unique<LaserSkillEventModel>();
        laser->laserName = test::kLaserBody;
        laser->socketId = c.socket;
        laser->targetCount = 1;
        laser->pauseDuration = 1;
        // The records are held by unique_ptr, which cannot be copied out of an initializer list,
        // so they are moved in one at a time.
        std::vector<std::unique_ptr<BaseSkillEventModel>> events;
        events.push_back(std::move(missile));
        events.push_back(std::move(laser));
        // The melee record is given no socket here. It must ride on the bosom socket in each row,
        // also when the other two carry a bad number.
        auto melee = std::make_unique<AttackSkillEventModel>();
        melee->hitType = HitType::duration;
        melee->duration = 5;
        events.push_back(std::move(melee));
        files::AddSlot(skill, 0.1f, std::move(events));
        ASSERT_NE(files::Install(skill), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
        ASSERT_NE(caster, nullptr);
        // One opponent within reach gives the missile and the laser a victim; without one, a
        // missing entity would say nothing about sockets.
        ASSERT_NE(s.Caster({3, 0, 0}, {}, true), nullptr);
        engine::Vector3 start = c.logged ? caster->GetPosition() : caster->GetSocketPosition(SocketID::WeapenSocket);
        // The capture has to exist before the skill is played, since the socket message is written
        // while the slot fires.
        engine::LogCapture log;
        ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
        caster->skillController->OnUpdate(0.2f);
        // The list has 4 sockets, so 7 and -2 are both outside 0 to 3. The comparison also fails
        // if a valid socket produces the message.
        EXPECT_EQ(log.Contains("socketList : 4   socketId : " + std::to_string(c.socket)), c.logged);
        std::vector<MissileEntity *> missiles = s.All<MissileEntity>();
        std::vector<LaserEntity *> lasers = s.All<LaserEntity>();
        std::vector<AttackEntity *> melees = s.All<AttackEntity>();
        // A bad socket changes the starting point but does not cancel the spawn: each of the three
        // events must still yield exactly one entity.
        ASSERT_EQ(missiles.size(), 1u);
        ASSERT_EQ(lasers.size(), 1u);
        ASSERT_EQ(melees.size(), 1u);
        EXPECT_TRUE(engine::Vector3::Approximately(missiles[0]->body()->transform()->position(), start));
        EXPECT_TRUE(engine::Vector3::Approximately(lasers[0]->body()->transform()->position(), start));
        EXPECT_EQ(melees[0]->transform()->parent(), caster->GetSocket(SocketID::BosomSocket)->transform())
            << "the melee hit rides on the bosom";
    }
}

// Random strikes at the caster's opponents; the hittable-object kind places nothing, as designed.
// Both from one slot.
TEST(SkillEventsTest, RandomStrikesHitForTheCastersSideAndAHittableObjectSpawnsNothing) {
    SkillBattle s;
    SkillResourceModel skill = files::Skill(kSkill, 20);
    auto rain = std::make_unique<AreaRandomAttackSkillEventModel>();
    rain->duration = 2;
    rain->minX = 0, rain->maxX = 2;
    rain->minY = 0, rain->maxY = 1;
    // Equal bounds leave one possible interval, which takes the chance out of the timing.
    rain->minDuration = rain->maxDuration = 0.5f;
    // Read as stage coordinates, the ranges have their middle at (1, 0.5), where the victim
    // stands. Their corners are about 1.12 away, well within a radius of 3, so the strike point
    // may fall anywhere in them.
    rain->radius = 3;
    rain->hitPercent = 1;
    std::vector<std::unique_ptr<BaseSkillEventModel>> events;
    events.push_back(std::move(rain));
    events.push_back(std::make_unique<CallBeatenObjectSkillEventModel>());
    files::AddSlot(skill, 0.1f, std::move(events));
    ASSERT_NE(files::Install(skill), nullptr);
    TestFighter *caster = s.Caster({-3, 0, 0}, {kSkill});
    TestFighter *victim = s.a().Enemy({1, 0.5f, 0}, [](TestFighter &t) { t.hitPoints = 1000; });
    ASSERT_NE(caster, nullptr);
    ASSERT_NE(victim, nullptr);
    // Counted after both fighters are in place, so the later difference comes from the skill
    // alone.
    size_t entitiesBefore = s.entities().Entities().size();
    ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
    caster->skillController->OnUpdate(0.2f);
    std::vector<AreaRandomAttackEntity *> strikes = s.All<AreaRandomAttackEntity>();
    ASSERT_EQ(strikes.size(), 1u);
    // The slot held two events but may add one entity, the strike; a second one would have come
    // from the hittable-object event.
    EXPECT_EQ(s.entities().Entities().size(), entitiesBefore + 1) << "nothing for the hittable object";
    // The damage is looked for after one battle frame, since the update above has only spawned the
    // strike entity.
    s.b().Frame();
    EXPECT_LT(victim->fightData.hp, 1000) << "struck with the caster's side";
    EXPECT_EQ(caster->fightData.hp, 100);
}

} // namespace
