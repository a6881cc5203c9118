/*
 * Checks the token forms of shapes, positions, moves, buff rates and hit settings. The Transfer
 * functions accept either a TokenReader or a TokenWriter over a StringBuffer, so one call shape
 * serves both directions. The records with variants carry a kind token that selects the fields
 * around it, and the tests check how many tokens a kind uses, since one too many or too few would
 * shift everything behind it.
 */
#include <gtest/gtest.h>

#include "data/BuffRateInfo.h"
#include "data/HitInfo.h"
#include "data/PositionInfo.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "data/StillInfo.h"
#include "data/StringBuffer.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/hitRecordTokens.h"
#include "data/shapeTokens.h"
#include "engine/core/Log.h"

namespace {

// Gives the callback a writer over a fresh buffer and returns the text it produced, so an
// expectation can compare a record's tokens in one line.
template <class F>
std::string Written(F &&write) {
    StringBuffer sb;
    TokenWriter writer(sb);
    write(writer);
    return sb.GetData();
}

TEST(HitRecordTokensTest, ShapesWriteWidthBeforeLength) {
    RectangleShape rect;
    rect.length = 4;
    rect.width = 2;
    std::unique_ptr<BaseShapeInfo> shape = rect.Clone();
    // The kind 5 comes first, then width 2, then length 4, although the fields are set above in
    // the other order.
    EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferShape(w, shape); }), "5,2,4,");

    // Three shapes back to back: 5,2,4 is the rectangle, 3,30,2.5 the sector and 0,1.5 the round
    // one. They are read into the same pointer, so a call must replace the shape it holds.
    StringBuffer sb("5,2,4,3,30,2.5,0,1.5,");
    TokenReader reader(sb);
    std::unique_ptr<BaseShapeInfo> read;
    hitrecords::TransferShape(reader, read);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->aoeShapeType, ShapeType::rectangle);
    EXPECT_EQ(static_cast<RectangleShape &>(*read).length, 4.0f);
    EXPECT_EQ(static_cast<RectangleShape &>(*read).width, 2.0f);
    hitrecords::TransferShape(reader, read);
    ASSERT_EQ(read->aoeShapeType, ShapeType::sector);
    EXPECT_EQ(static_cast<SectorShape &>(*read).halfAngle, 30.0f);
    hitrecords::TransferShape(reader, read);
    ASSERT_EQ(read->aoeShapeType, ShapeType::round);
    EXPECT_EQ(static_cast<RoundShape &>(*read).radius, 1.5f);
}

// A shape without fields, or of an unknown kind, reads one token and keeps the holder's default,
// so no consumer ever meets a missing shape.
TEST(HitRecordTokensTest, ShapesWithoutAKindKeepTheDefault) {
    struct Row {
        const char *name;
        const char *text;
        bool warns;
    } rows[] = {{"position", "-1,7,", false}, {"no kind 1", "1,7,", true}, {"kind 9", "9,7,", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StringBuffer sb(row.text);
        TokenReader reader(sb);
        std::unique_ptr<BaseShapeInfo> shape = std::make_unique<RoundShape>();
        engine::LogCapture log;
        hitrecords::TransferShape(reader, shape);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->aoeShapeType, ShapeType::round);
        // Reading the 7 next proves that only the kind token was used. Kind -1 is accepted
        // silently, while 1 and 9 log one warning.
        EXPECT_EQ(sb.GetInt(), 7);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), row.warns ? 1 : 0);
    }
    std::unique_ptr<BaseShapeInfo> point = std::make_unique<BaseShapeInfo>();
    // A plain base shape is written as its kind alone, the same single token that the first row
    // reads.
    EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferShape(w, point); }), "-1,");
}

TEST(HitRecordTokensTest, PositionTokensDependOnTheKind) {
    // The texts share a kind, an angle and one more number. A socket adds its id, a target adds
    // three tokens and the other two kinds add none. Fields without a token keep their defaults:
    // socket -1, useSelected true, index 0. The 4 in the target row is not a socket id, so
    // socketID stays -1.
    struct Row {
        const char *name;
        const char *text;
        PositionType type;
        int socketID;
        bool useSelected;
        int index;
    } rows[] = {
        {"position", "1,30,2,", PositionType::position, -1, true, 0},
        {"socket", "0,30,2,3,", PositionType::socket, 3, true, 0},
        {"target", "2,30,2,4,False,1,", PositionType::target, -1, false, 1},
        {"tap position", "3,0,0,", PositionType::tapPosition, -1, true, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StringBuffer sb(row.text);
        TokenReader reader(sb);
        PositionInfo info;
        hitrecords::TransferPositionInfo(reader, info);
        EXPECT_EQ(sb.remaining(), 0u);
        EXPECT_EQ(info.positionType, row.type);
        EXPECT_EQ(info.originalAngle, row.type == PositionType::tapPosition ? 0.0f : 30.0f);
        EXPECT_EQ(info.socketID, row.socketID);
        EXPECT_EQ(info.useSelected, row.useSelected);
        EXPECT_EQ(info.index, row.index);
        // Writing the record back must give the same text, so the writer has to leave out the
        // fields that the kind does not use.
        EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferPositionInfo(w, info); }), row.text);
    }
}

TEST(HitRecordTokensTest, ListsAndHitRhythmUseTheirFileForms) {
    std::vector<std::unique_ptr<BaseMoveInfo>> moves;
    moves.push_back(std::make_unique<StillInfo>());
    moves.back()->time = 0.5f;
    // Inside the brackets the time comes before the kind: 0.5, then 0 for a still move.
    EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferMoveInfos(w, moves); }), "1,{[0.5,0,]}");

    std::vector<BuffRateInfo> none;
    EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferBuffRates(w, none); }), "0,{}");

    HitInfo hit;
    hit.hitCount = 3;
    hit.drinkBloodPercent = 0.25f;
    hit.drinkBloodEffect = "Go/heal";
    hit.hitInterval = 0.5f;
    EXPECT_EQ(Written([&](TokenWriter &w) { hitrecords::TransferHitInfo(w, hit); }), "3,0.25,Go/heal,0.5,1,");

    // The first entry has the unknown kind 7 and is dropped without failing the stream. The second
    // has time 1, kind 2 and one value of its own, so the list ends with one move although the
    // count says 2.
    StringBuffer sb("2,{[0.5,7,][1,2,0.25,]}");
    TokenReader reader(sb);
    std::vector<std::unique_ptr<BaseMoveInfo>> read;
    hitrecords::TransferMoveInfos(reader, read);
    EXPECT_FALSE(sb.failed());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->moveType, MoveType::size);
}

}  // namespace
