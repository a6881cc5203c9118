/*
 * Checks the text format of skill events by reading a list, writing it back and comparing the two
 * strings. TransferEventList does both jobs: given a TokenReader it fills the list, given a
 * TokenWriter it prints it, and RoundTrip runs the pair and keeps the results. A round trip can't
 * show that two fields were swapped, since both directions would swap them, so further tests look
 * at named fields. Others feed in unknown types or a bad token, or pass a ReferenceCollector
 * through an event to gather ids instead of text.
 */
#include <gtest/gtest.h>

#include "data/BingBossMoveToTargetModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/DataReferences.h"
#include "data/MoveToEnemySkillEventModel.h"
#include "data/ReferenceCollector.h"
#include "data/StringBuffer.h"
#include "data/ThrowSkillEventModel.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/skillEventTokens.h"

namespace {

// Reads a time slot's event list and writes it back.
struct RoundTrip {
    // Failure and leftover come from the reader's buffer; the write uses a buffer of its own. The
    // write runs even after a failed read, so written means something only when failed is false.
    explicit RoundTrip(const std::string &text) {
        StringBuffer in(text);
        TokenReader reader(in);
        skillevents::TransferEventList(reader, events);
        failed = in.failed();
        left = in.remaining();
        StringBuffer out;
        TokenWriter writer(out);
        skillevents::TransferEventList(writer, events);
        written = out.GetData();
    }
    skillevents::EventList events;
    bool failed = false;
    size_t left = 0;
    std::string written;
};

// A list is a count, then braces with one bracketed item for each event. Tokens bring their own
// trailing comma: type 5 with "6.5," gives 1,{[5,6.5,]} and type 1 with nothing gives 1,{[1,]}.
std::string OneEvent(int type, const std::string &tokens) {
    return "1,{[" + std::to_string(type) + "," + tokens + "]}";
}

// The cast is unchecked: T has to be the record that belongs to the event number in the text. An
// empty list throws from at(0). The result points into the trip, which must outlive it.
template <class T> const T &First(const RoundTrip &trip) {
    return static_cast<const T &>(*trip.events.at(0));
}

// Every kind reads its fixture and writes it back to the same text, token for token.
TEST(SkillEventTokensTest, EveryKindWritesBackWhatItRead) {
    // Kinds 17, 35 and 36 have two rows because a flag or a key count decides which tokens follow.
    // Nested lists are framed like the outer one, with 0,{} when empty and no comma after the
    // brace. The comparison is on text, so numbers need the writer's spelling, such as 1E+07.
    struct Row {
        const char *name;
        int type;
        const char *tokens;
    } rows[] = {
        {"Attack", 0,
         "1.5,2,3,0,0,5,2,4,0,0,0,0,0,0,0.5,2,0.25,0.375,6,Go/hit/spark,2,1,1.25,3,0.625,0.125,2,{[0,][5,]}"},
        {"SkillFinish", 1, ""},
        {"Missile", 2, "Go/missile/arrow,12,4,1,0,0,0.25,True,1.5,Go/boom/small,1.125,3,Go/hit/spark,2,1,{[30,501,]}"},
        {"AOE", 3,
         "Go/alert/circle,0.5,Go/area/fire,0.25,2,45,1.5,3,False,1,3,30,2.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,0,"
         "3,0.25,Go/heal/drink,0.5,1,1,{[0,]}4,{[0.5,0,][1,1,90,4,True,2,1,][0.25,2,0.5,][0.75,3,False,180,]}0,{}"},
        {"Effect", 4, "Go/effect/aura,1,2,"},
        {"StartMove", 5, "6.5,"},
        {"EndMove", 6, ""},
        {"ChangeSkill", 7, "8,2,{[101,][102,]}1,{[103,]}"},
        {"AddBuff", 8, "2,{[3,2,2,201,][0,1,1,202,]}"},
        {"CallBeatenObject", 9, "0,0,0,2,0,1.5,0,4,"},
        {"SpecialSkillFinish", 10, ""},
        {"Move", 13, "True,False,0.375,"},
        {"FindTarget", 14, "3,1,"},
        {"AttackByTurn", 15,
         "2,Go/effect/flash,0.375,3,Go/missile/blade,0.125,0.25,1.5,0.5,0.125,1,{[50,301,]}Go/hit/cut,1,"},
        {"Lighting", 16, "Go/effect/lightning,3,4,100,0,False,1,4,0.125,0.5,Go/hit/shock,2,0,{}"},
        {"CallEntity for the enemy, moving", 17,
         "Go/alert/summon,1,Character/Enemy/wolf,audio/enemy/wolf_dead,True,False,True,12,5,0.5,20,2,1,True,3,0,"
         "1.5,-2,1,{[100,401,]}True,50,80,80,100,100,100,"},
        {"CallEntity for the caster, standing", 17,
         ",0,Character/Summon/golem,,False,True,False,0,30,1,0,False,1,0,0,0,{}False,100,100,100,100,100,100,"},
        {"SetDark", 18, ""},
        {"SetBright", 19, ""},
        {"AreaRandomAttack", 20,
         "5,-3,3,-2,2,0.25,0.625,Go/effect/meteor,1.25,0.75,0,{}0,0,0,0,0,0,0,0,0,0.25,3,Go/hit/burn,0,"},
        {"SlowAnimation", 21, "0.5,1.5,"},
        {"ChangeFront", 22, "8,"},
        {"PostEffect", 23, "0,0.5,"},
        {"StopOthersAnimation", 24, ""},
        {"StartOthersAnimation", 25, ""},
        {"FlyToEnemyWithJihuo", 26, "0.75,"},
        {"PlayAudio", 27, "audio/skill/roar,"},
        {"Laser", 28, "Go/laser/beam,3,1,2,0.875,True,0.375,Go/hit/burn,2,"},
        {"Xunhua", 29, "15,"},
        {"PlayAnimationByTargetPosition", 30, "1,2,-45,45,attack_front,45,135,attack_up,"},
        {"MoveToRandomPosition", 31, "True,2,False,-4,4,-1,1,"},
        {"ChangeBody", 32, "Character/Enemy/bingboss_angry,True,"},
        {"DivideBody", 33, "2,1,3,14,30,"},
        {"SetCanBeAttack", 34, "False,"},
        {"BingBossMoveToTarget to a position", 35, "True,1.5,-2,0,"},
        {"BingBossMoveToTarget after a warning", 35, "False,Go/alert/line,1.25,8,"},
        {"Throw with a curve", 36,
         "1,Go/missile/rock,0,-2,2,-1,1,9,Go/effect/dust,-1,2,0,0,0,2,0,0.5,1,2,0,1,1.375,1E+07,Go/hit/stone,1,"},
        {"Throw without keys", 36, "1,Go/missile/rock,0,-2,2,-1,1,9,,-1,0,1.375,5,,0,"},
        {"Kuangbao", 37, "1.5,7001,"},
        {"KillShuijing", 38, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = OneEvent(row.type, row.tokens);
        RoundTrip trip(text);
        EXPECT_FALSE(trip.failed);
        EXPECT_EQ(trip.left, 0u);
        ASSERT_EQ(trip.events.size(), 1u);
        EXPECT_EQ(static_cast<int>(trip.events[0]->eventType), row.type);
        EXPECT_EQ(trip.written, text);
    }
}

TEST(SkillEventTokensTest, ConditionalTokensFollowTheirFlags) {
    // Compared with the enemy row of the table, this text has two numbers fewer before its fourth
    // flag and one fewer after it. The closing values run from 1 to 6, so reading 6 into
    // crt_percnet shows that the tokens before it stayed in step.
    RoundTrip standing(OneEvent(17, ",0,Summon,,False,True,False,0,30,1,0,False,1,0,0,0,{}False,1,2,3,4,5,6,"));
    const auto &summon = First<CallEntitySkillEventModel>(standing);
    EXPECT_FALSE(summon.isEnemy);
    EXPECT_TRUE(summon.useCurrentHp);
    EXPECT_EQ(summon.enemyType, 0);
    EXPECT_EQ(summon.jingshi, 0);
    EXPECT_EQ(summon.moveToSocket, 0);
    EXPECT_EQ(summon.indexInOwner, 1);
    EXPECT_EQ(summon.crt_percnet, 6.0f);

    // The first token picks the form: True is followed by three coordinates, False by a path and
    // two numbers, the last being moveSpeed. Fields of the other form keep their defaults.
    RoundTrip toPosition(OneEvent(35, "True,1.5,-2,0,"));
    const auto &fixed = First<BingBossMoveToTargetModel>(toPosition);
    EXPECT_EQ(fixed.position.x, 1.5f);
    EXPECT_EQ(fixed.position.y, -2.0f);
    EXPECT_EQ(fixed.yujingPerfab, "");
    RoundTrip afterWarning(OneEvent(35, "False,Go/alert/line,1.25,8,"));
    const auto &warned = First<BingBossMoveToTargetModel>(afterWarning);
    EXPECT_EQ(warned.position.x, 0.0f);
    EXPECT_EQ(warned.yujingPerfab, "Go/alert/line");
    EXPECT_EQ(warned.moveSpeed, 8.0f);

    // The key count is the 0 before 1.375, and the next field follows at once. curveX has no
    // tokens here, so its two keys are there without being read.
    RoundTrip noKeys(OneEvent(36, "1,Go/missile/rock,0,-2,2,-1,1,9,,-1,0,1.375,5,,0,"));
    const auto &thrown = First<ThrowSkillEventModel>(noKeys);
    EXPECT_TRUE(thrown.curve.keys().empty());
    EXPECT_EQ(thrown.curveX.keys().size(), 2u);
    EXPECT_EQ(thrown.birthType, -1);

    // The file holds moveTofront first; the record keeps its own order.
    RoundTrip move(OneEvent(13, "True,False,0.375,"));
    // The two flags differ in this text, so a swap shows here, while a round trip would hide it.
    EXPECT_TRUE(First<MoveToEnemySkillEventModel>(move).moveTofront);
    EXPECT_FALSE(First<MoveToEnemySkillEventModel>(move).isMoveToPlayer);
}

// The enemy a throw spawns is named for the validator; -1 names none.
TEST(SkillEventTokensTest, AThrownEnemyIsAReferenceUnlessNone) {
    for (int birthType : {-1, 7}) {
        SCOPED_TRACE(birthType);
        ThrowSkillEventModel thrown;
        thrown.birthType = birthType;
        DataReferences refs;
        ReferenceCollector collector(refs);
        skillevents::TransferEvent(collector, thrown);
        EXPECT_EQ(refs.enemyTypes, birthType == -1 ? std::vector<int>{} : std::vector<int>{7});
    }
}

TEST(SkillEventTokensTest, TypesWithoutARecordAddNothingAndReadNoTokens) {
    // Types 11, 12 and 77 take no tokens beyond the type itself; otherwise they would run into the
    // closing bracket. The count written back is that of the events kept, so 4 becomes 1.
    RoundTrip trip("4,{[11,][4,Go/effect/aura,1,2,][12,][77,]}");
    EXPECT_FALSE(trip.failed);
    ASSERT_EQ(trip.events.size(), 1u);
    EXPECT_EQ(trip.events[0]->eventType, SkillEventType::Effect);
    EXPECT_EQ(trip.written, "1,{[4,Go/effect/aura,1,2,]}");
}

TEST(SkillEventTokensTest, AListOfTwoBuffsIsFramedItemByItem) {
    RoundTrip trip(OneEvent(8, "2,{[3,2,2,201,][0,1,1,202,]}"));
    EXPECT_EQ(trip.written, "1,{[8,2,{[3,2,2,201,][0,1,1,202,]}]}");
}

TEST(SkillEventTokensTest, ABadTokenInsideAnEventFailsTheList) {
    // Type 5 takes a number, so the word can't be read, and the error inside the item has to reach
    // the buffer's failed().
    RoundTrip trip(OneEvent(5, "fast,"));
    EXPECT_TRUE(trip.failed);
}

} // namespace
