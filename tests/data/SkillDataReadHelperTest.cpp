/*
 * Checks the path of a skill from token text to record and back. SkillDataReadHelper reads a skill
 * by id from a file or straight from a StringBuffer, and keeps good results in a cache shared by
 * the whole process; SkillDataSaveHelper turns a record into text and writes it under a folder.
 * The tests compare written text with the fixture files, follow which record the cache holds when
 * ids clash, and make reads and writes fail. The cache must be emptied around each test, or a
 * record from one would answer a request in another.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "data/AOESkillEventModel.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/BloodCondition.h"
#include "data/HasEnemyInAttackRange.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/StringBuffer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "data";

// A file that cannot be read gives an empty text, so a lost fixture shows up as a failed
// comparison with the writer's output.
std::string FixtureText(const std::string &relative) {
    return engine::AssetStore::ReadFile(kFixtures / relative).value_or("");
}

class SkillDataReadHelperTest : public testing::Test {
protected:
    // The cache is static and outlives the fixture object, so it is cleared on both sides of a
    // test. TearDown runs before the member t is destroyed, so the records are released while the
    // engine still exists.
    void SetUp() override { SkillDataReadHelper::ClearCache(); }
    void TearDown() override { SkillDataReadHelper::ClearCache(); }
    test::TestEngine t{kFixtures};
};

TEST_F(SkillDataReadHelperTest, ReadsAWholeSkillAndWritesItBack) {
    auto skill = SkillDataReadHelper::ReadSkillData(1001);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->skillID, 1001);
    const auto &animation = skill->animationListModel.skillAnimationModelList.at(0);
    EXPECT_EQ(animation.skillAnimationName, "attack");
    EXPECT_EQ(animation.effectList, (std::vector<std::string>{"Go/effect/slash", "Go/effect/dust"}));
    EXPECT_EQ(animation.length, 0.75f);
    EXPECT_EQ(animation.curve.keys().size(), 2u);
    EXPECT_EQ(animation.curve.Evaluate(1.0f), 1.0f);

    const auto &slots = skill->eventListModel.skillEventContainerListModel;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].time, 0.25f);
    ASSERT_EQ(slots[0].skillEventList.size(), 2u);
    // The casts to event and condition types here are unchecked and rely on the order in the
    // fixture file: the area event first, the buff event second. Reordering that file means
    // changing the casts with it.
    const auto &aoe = static_cast<const AOESkillEventModel &>(*slots[0].skillEventList[0]);
    EXPECT_EQ(aoe.areaName, "Go/area/fire");
    EXPECT_EQ(aoe.moveInfoList.size(), 4u);
    EXPECT_EQ(aoe.hitBuffIDList.at(0).buffID, 502);
    EXPECT_EQ(static_cast<const AddBuffSkillEventModel &>(*slots[0].skillEventList[1]).buffList.at(0).buffID, 501);

    const SkillPropertyModel &p = skill->propertyModel;
    EXPECT_TRUE(p.needToTurnZ);
    EXPECT_EQ(p.tapObject, "Go/tap/marker");
    EXPECT_EQ(p.cd, 12.0f);
    EXPECT_EQ(p.findTargetWay, FindTargetWay::nearest);
    EXPECT_EQ(p.name, "Fire Rain");
    EXPECT_EQ(p.nameTranslateID, 7101);
    EXPECT_EQ(p.discripTranslateID, 7102);
    EXPECT_EQ(p.cdTranslateID, 7103);
    ASSERT_EQ(p.conditionList.size(), 2u);
    EXPECT_EQ(static_cast<const BloodCondition &>(*p.conditionList[0]).compairType, CompairType::Less);
    EXPECT_EQ(static_cast<const HasEnemyInAttackRange &>(*p.conditionList[1]).attackRange, 3.5f);

    // An exact text match ties the token order of the writer to that of the reader; a field added
    // to only one of them breaks it.
    EXPECT_EQ(SkillDataSaveHelper::SaveClientData(*skill), FixtureText("skill/1001.txt"));
    // Shared: the second request returns the same record.
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(1001), skill);
}

TEST_F(SkillDataReadHelperTest, AnEmptySkillIsItsListsAndEighteenProperties) {
    auto skill = SkillDataReadHelper::ReadSkillData(7);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->animationListModel.skillAnimationModelList.empty());
    EXPECT_TRUE(skill->eventListModel.skillEventContainerListModel.empty());
    EXPECT_TRUE(skill->propertyModel.backToIdle);
    EXPECT_EQ(skill->propertyModel.tapObject, "");
    EXPECT_EQ(SkillDataSaveHelper::SaveClientData(*skill), FixtureText("skill/7.txt"));
}

TEST_F(SkillDataReadHelperTest, AConditionOfAnUnknownKindReadsOneTokenAndAddsNothing) {
    // Reads as id 3, two empty lists, eighteen property tokens, then the condition count 2. Kind 5
    // is unknown and uses up just its own token, so the next token, 1, is taken as a kind again
    // and 4.5 as its attack range. Skipping more or fewer tokens would misread the second
    // condition.
    StringBuffer sb("3,0,{}0,{}False,False,False,False,True,,False,False,0,0,0,0,,,0,0,0,,2,5,1,4.5,");
    auto skill = SkillDataReadHelper::ReadSkillData(sb);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->propertyModel.conditionList.size(), 1u);
    EXPECT_EQ(static_cast<const HasEnemyInAttackRange &>(*skill->propertyModel.conditionList[0]).attackRange, 4.5f);
    // Reading from a buffer also fills the cache, under the id in the text, so no file for skill 3
    // is needed here.
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(3), skill);
}

// A file holding another id is kept under its own asset id, so it cannot replace that skill.
TEST_F(SkillDataReadHelperTest, AMislabelledFileWarnsAndReplacesNothing) {
    // Skill 9 is cached from text first, so that the file for skill 8, which claims id 9, has
    // something it could overwrite.
    StringBuffer nine("9,0,{}0,{}False,False,False,False,True,,False,False,0,1,0,0,Real nine,,0,0,0,,0,");
    auto realNine = SkillDataReadHelper::ReadSkillData(nine);
    engine::LogCapture log;
    auto eight = SkillDataReadHelper::ReadSkillData(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Skill file skill/8 holds skill id 9; it is kept as skill 8"));
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(9), realNine);
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(9)->propertyModel.name, "Real nine");
    // The mislabelled record was cached under the requested id, so asking for 8 again gives the
    // same object.
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(8), eight);

    StringBuffer again("9,0,{}0,{}False,False,False,False,True,,False,False,0,1,0,0,Impostor,,0,0,0,,0,");
    // A text whose id is already cached still gives a non-null result, but the cache entry for 9
    // is left alone.
    ASSERT_NE(SkillDataReadHelper::ReadSkillData(again), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Skill 9 is already loaded; the cached record is kept"));
    EXPECT_EQ(SkillDataReadHelper::ReadSkillData(9), realNine);
}

TEST_F(SkillDataReadHelperTest, MissingAndBrokenFilesGiveNoneAndAreTriedAgain) {
    struct Row {
        const char *name;
        int id;
        const char *line;
    } rows[] = {
        {"missing", 404, "asset is null : skill/404"},
        {"broken", 66, "format failure in skill/66: the token \"abc\" is not a number"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The second attempt must log the error again, which shows that a failure is not cached.
        // The capture is created anew inside the loop, so a count of 1 applies to one attempt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            engine::LogCapture log;
            EXPECT_EQ(SkillDataReadHelper::ReadSkillData(row.id), nullptr);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.line)) << log.Dump();
        }
    }
}

TEST_F(SkillDataReadHelperTest, TheWriterReplacesFilesWholeAndReportsFailures) {
    auto skill = SkillDataReadHelper::ReadSkillData(7);
    ASSERT_NE(skill, nullptr);
    test::TempDir out;
    out.Write("skill/7.txt", "old text");
    ASSERT_TRUE(SkillDataSaveHelper::SaveSkillData(*skill, out.path()));
    EXPECT_EQ(engine::AssetStore::ReadFile(out.path() / "skill/7.txt"), FixtureText("skill/7.txt"));
    // One entry in the folder means that the old file was replaced and no temporary file was left
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path() / "skill"), {}), 1);

    // A folder where the file should go: the rename fails, the folder stays, no temporary is left.
    std::filesystem::create_directories(out.path() / "blocked/skill/7.txt");
    engine::LogCapture log;
    EXPECT_FALSE(SkillDataSaveHelper::SaveSkillData(*skill, out.path() / "blocked"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write "));
    EXPECT_TRUE(std::filesystem::is_directory(out.path() / "blocked/skill/7.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path() / "blocked/skill"), {}), 1);

    // A file where a folder should go.
    out.Write("plain", "x");
    // The skill folder cannot be created below "plain", because that path is a regular file; the
    // writer answers with false.
    EXPECT_FALSE(SkillDataSaveHelper::SaveSkillData(*skill, out.path() / "plain"));
}

// The old file must survive a write that fails half-way: here the file-size limit stops it.
TEST_F(SkillDataReadHelperTest, AFailedWriteLeavesTheOldFileIntact) {
    auto skill = SkillDataReadHelper::ReadSkillData(1001);
    ASSERT_NE(skill, nullptr);
    test::TempDir out;
    out.Write("skill/1001.txt", "old text");
    struct rlimit saved {};
    // The limit applies to the whole process, so the old value is kept and put back afterwards.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Sixteen bytes is less than the text of skill 1001, so the write starts and then fails. Only
    // the soft limit is lowered, since an unprivileged process could not raise the hard one again.
    small.rlim_cur = 16;
    // By default this signal ends the process when a file grows past the limit. With the signal
    // ignored, the write call returns an error that the writer can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and not checked here, so that the limit and the signal handler are
    // restored before an expectation reports or writes anything.
    bool written = SkillDataSaveHelper::SaveSkillData(*skill, out.path());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    // The old text can survive only if the new text goes to another file first and takes the final
    // name after a complete write.
    EXPECT_EQ(engine::AssetStore::ReadFile(out.path() / "skill/1001.txt"), "old text");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path() / "skill"), {}), 1);
}

}  // namespace
