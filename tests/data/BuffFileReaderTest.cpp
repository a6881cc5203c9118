/*
 * Checks the buff text format in both directions: fixture files go through BuffFileReader into
 * models derived from BaseBuffModel, and BuffFileWriter turns the models back into text that must
 * equal the file. One fixture file per buff kind, plus a second state buff, feeds the round trip,
 * while other tests look at single fields, token counts and defaults. Failures are checked through
 * a null result together with one logged error. The reads by id rely on the engine held by the
 * test class, whose root is the fixture directory.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/AttributeBuffModel.h"
#include "data/BuffFileReader.h"
#include "data/BuffFileWriter.h"
#include "data/ClearBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"
#include "data/StringBuffer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "data";

// A file that cannot be read becomes an empty text here, so a missing fixture shows up as a failed
// comparison and not as an exception.
std::string FixtureText(int id) {
    return engine::AssetStore::ReadFile(kFixtures / ("buff/" + std::to_string(id) + ".txt")).value_or("");
}

class BuffFileReaderTest : public testing::Test {
protected:
    test::TestEngine t{kFixtures};
};

TEST_F(BuffFileReaderTest, EveryKindReadsAndWritesBack) {
    struct Row {
        const char *name;
        int id;
        BuffType type;
    } rows[] = {
        {"attribute", 501, BuffType::Attribute}, {"halo", 502, BuffType::Halo},
        {"immune", 503, BuffType::Immune},       {"shield", 504, BuffType::Shield},
        {"state with blood", 505, BuffType::State}, {"clear", 506, BuffType::Clear},
        {"state", 507, BuffType::State},
    };
    // Reading and writing are tested as a pair: the text must come back exactly, so a lost comma,
    // a changed number format or a skipped field fails even when the model itself looks right.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<BaseBuffModel> buff = BuffFileReader::Read(row.id);
        // A null buff ends the whole test here, not just this row, because the lines below
        // dereference it.
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->id, row.id);
        EXPECT_EQ(buff->buffType, row.type);
        EXPECT_EQ(BuffFileWriter::ToText(*buff), FixtureText(row.id));
    }
}

TEST_F(BuffFileReaderTest, KindsCarryTheirTails) {
    auto burn = BuffFileReader::Read(501);
    // The cast is unchecked and holds only because buff 501 is of the Attribute kind, which the
    // round-trip test verifies. Changing the kind of that fixture makes this undefined behaviour.
    auto &attribute = static_cast<AttributeBuffModel &>(*burn);
    EXPECT_EQ(burn->name, "Burn");
    EXPECT_EQ(burn->finishSound, "audio/buff/burn_end");
    EXPECT_EQ(burn->duration, 5.0f);
    EXPECT_EQ(burn->buffTargetType, BuffTargetType::Monster);
    EXPECT_EQ(burn->endBuffList, (std::vector<int>{506}));
    ASSERT_EQ(attribute.buffItemList.size(), 1u);
    EXPECT_EQ(attribute.buffItemList[0].attributeType, AttributeType::HP);
    EXPECT_EQ(attribute.buffItemList[0].value, -20);
    EXPECT_TRUE(attribute.buffItemList[0].isAdd);
    EXPECT_EQ(attribute.buffAddType, BuffAddType::FreshTime);

    auto aura = BuffFileReader::Read(502);
    auto &halo = static_cast<HaloBuffModel &>(*aura);
    // The shape kind is asserted first since the next line casts to RoundShape without a check.
    ASSERT_EQ(halo.areaShapeInfo->aoeShapeType, ShapeType::round);
    EXPECT_EQ(static_cast<RoundShape &>(*halo.areaShapeInfo).radius, 3.0f);
    // With at(0) an empty list throws and fails the test, where an index operator would read past
    // the end.
    EXPECT_EQ(halo.haloBuffItemList.at(0).buffID, 501);

    auto blood = BuffFileReader::Read(505);
    EXPECT_EQ(static_cast<StateBuffModel &>(*blood).addBloodPercent, 25);
    auto stun = BuffFileReader::Read(507);
    EXPECT_EQ(static_cast<StateBuffModel &>(*stun).addBloodPercent, 0);
    // The model returned by Read is a temporary that lives until the end of the full expression,
    // long enough for hp to be compared. Keeping a reference to it beyond this statement would
    // dangle.
    EXPECT_EQ(static_cast<ShieldBuffModel &>(*BuffFileReader::Read(504)).hp, 30.0f);
    EXPECT_TRUE(static_cast<ImmuneBuffModel &>(*BuffFileReader::Read(503)).once);
    EXPECT_EQ(static_cast<ClearBuffModel &>(*BuffFileReader::Read(506)).clearBuffIDList, (std::vector<int>{501, 502}));
}

TEST_F(BuffFileReaderTest, AnEmptyFollowUpListAndTheStateTailHaveTheirTokenCounts) {
    std::string shield = FixtureText(504);
    // A follow-up count of 0 is still followed by its empty braces, and the next token starts
    // right after them with no comma between, as in "0,{}True,".
    EXPECT_NE(shield.find(",3,4,0,{}True,"), std::string::npos);
    // A state buff has two tail tokens, three for DamageAddBlood.
    EXPECT_EQ(FixtureText(507).substr(FixtureText(507).find("{}") + 2), "stun,0,");
    // Taking the text from just behind the braces to its end compares the entire tail, so an extra
    // token fails too. Here 25 is the third token, the one read into addBloodPercent, and buff 507
    // has no such token and reads as 0.
    EXPECT_EQ(FixtureText(505).substr(FixtureText(505).find("{}") + 2), "rage,3,25,");
}

// A halo whose shape is written as -1 keeps its default shape instead of having none.
TEST_F(BuffFileReaderTest, AHaloWithoutAShapeKindKeepsItsDefaultShape) {
    auto buff = BuffFileReader::Read(508);
    ASSERT_NE(buff, nullptr);
    auto &halo = static_cast<HaloBuffModel &>(*buff);
    ASSERT_NE(halo.areaShapeInfo, nullptr);
    EXPECT_EQ(halo.areaShapeInfo->aoeShapeType, ShapeType::round);
    // Radius 0 is the value of a default shape, in contrast to the 3 that buff 502 reads from its
    // file.
    EXPECT_EQ(static_cast<RoundShape &>(*halo.areaShapeInfo).radius, 0.0f);
    EXPECT_TRUE(halo.haloBuffItemList.empty());
}

TEST_F(BuffFileReaderTest, UnknownKindsMissingFilesAndBadTokensGiveNone) {
    // The read is held as a function so that reads by id and reads from a text in memory share one
    // table. The line is only a part of the expected log message.
    struct Row {
        const char *name;
        std::function<std::unique_ptr<BaseBuffModel>()> read;
        const char *line;
    } rows[] = {
        {"unknown kind", [] { return BuffFileReader::Read(509); }, "format failure in buff/509: the buff kind 9 is unknown"},
        {"missing", [] { return BuffFileReader::Read(404); }, "buff is null : buff/404"},
        {"bad token", [] {
             // The x stands as the seventh token, after the id, the name and four empty tokens,
             // where the text below has a 0. The message speaks of "a buff text" because no file
             // is involved.
             StringBuffer sb("1,Bad,,,,,x,1,0,0,0,{}");
             return BuffFileReader::Read(sb);
         },
         "format failure in a buff text: the token \"x\" is not an integer"},
        {"huge list", [] {
             // The text announces 99999 entries but holds a single bracketed one. The count itself
             // has to be refused, with a message that quotes it.
             StringBuffer sb("1,Bad,,,,,0,1,5,0,0,{}99999,{[1,]}");
             return BuffFileReader::Read(sb);
         },
         "the list count 99999 cannot be right"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row starts the error count at zero; it must exist before the read
        // runs.
        engine::LogCapture log;
        EXPECT_EQ(row.read(), nullptr);
        // Exactly one error is expected, so reporting the same failure at two levels would fail
        // here.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.line)) << log.Dump();
    }
}

TEST_F(BuffFileReaderTest, TheWriterSavesUnderTheId) {
    auto buff = BuffFileReader::Read(506);
    test::TempDir out;
    ASSERT_TRUE(BuffFileWriter::Save(*buff, out.path()));
    // ReadFile gives an optional, and an empty one is unequal to any text, so a file that was not
    // written fails the comparison without a separate check.
    EXPECT_EQ(engine::AssetStore::ReadFile(out.path() / "buff/506.txt"), FixtureText(506));
    // This overload takes the path of the file and not an id, which lets the saved copy be read
    // from outside the fixture directory.
    auto again = BuffFileReader::ReadSkillData(out.path() / "buff/506.txt");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, "Cleanse");
}

}  // namespace
