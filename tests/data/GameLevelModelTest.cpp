/*
 * Loads JSON prefabs through the test engine and checks what ends up in the data components, plus
 * the defaults of records built directly. The prefab tests write their text into the engine's
 * asset folder, instantiate it by path without the extension and read the component from the new
 * object. Order matters: component types are registered before loading, and logs are captured from
 * before loading until the checks. Level data is also checked across the first frame, because that
 * frame changes one enemy type.
 */
#include <gtest/gtest.h>

#include "data/CharacterInfo.h"
#include "data/CharacterResource.h"
#include "data/GameLevelModel.h"
#include "data/dataComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/TestEngine.h"

namespace {

// Mixes good and bad input so that one load covers both: the second level has an enemy with the
// member "speed" and a list item that is plain text. The first round leaves out showNextBtnTime,
// which exposes its default.
constexpr const char *kRounds = R"({
  "name": "easylevel",
  "components": [ { "type": "GameLevelModel", "fields": { "levelModelList": [
    { "levelID": 1, "originalJingshi": 100, "roundList": [
        { "enemyList": [ { "enemyType": 3, "birthTime": 1.5, "birthPositionY": 50, "birthPositionDeltaX": 2,
                           "jingshi": 5 },
                         { "enemyType": 1000, "birthTime": 4 } ] },
        { "enemyList": [], "showNextBtnTime": 20 } ] },
    { "levelID": 2, "roundList": [ { "enemyList": [ { "enemyType": 4, "speed": 9 }, "not an enemy" ] } ] }
  ] } } ]
})";

class GameLevelModelTest : public testing::Test {
protected:
    // The prefabs name their components by type, so the types must be known to this engine before
    // a test body instantiates anything.
    void SetUp() override { RegisterDataComponents(t.engine().components()); }
    test::TestEngine t;
};

TEST_F(GameLevelModelTest, RoundTemplatesReadIntoTheRecords) {
    t.assetDir().Write("GameLevel/easylevel.json", kRounds);
    engine::LogCapture log;
    engine::GameObject *go = t.engine().Instantiate("GameLevel/easylevel");
    ASSERT_NE(go, nullptr);
    auto *model = go->GetComponent<GameLevelModel>();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->levelModelList.size(), 2u);
    const LevelModel &first = model->levelModelList[0];
    EXPECT_EQ(first.originalJingshi, 100);
    ASSERT_EQ(first.roundList.size(), 2u);
    const EnemyModel &enemy = first.roundList[0].enemyList[0];
    EXPECT_EQ(enemy.enemyType, 3);
    EXPECT_EQ(enemy.birthTime, 1.5f);
    EXPECT_EQ(enemy.birthPositionY, 50.0f);
    EXPECT_EQ(enemy.birthPositionDeltaX, 2.0f);
    EXPECT_EQ(enemy.jingshi, 5);
    // A round without enemies is a valid record; its button time keeps or takes its value.
    EXPECT_TRUE(first.roundList[1].enemyList.empty());
    EXPECT_EQ(first.roundList[1].showNextBtnTime, 20.0f);
    // The first round gives no button time, so 30 is the default of the record, while the second
    // round's 20 comes from the JSON.
    EXPECT_EQ(first.roundList[0].showNextBtnTime, 30.0f);

    // A bad member or item is reported and skipped; the rest of the record stays.
    const RoundModel &other = model->levelModelList[1].roundList.at(0);
    // Two items go in and one comes out: the text item is dropped, but the enemy with the unknown
    // member stays, with its type 4 intact.
    ASSERT_EQ(other.enemyList.size(), 1u);
    EXPECT_EQ(other.enemyList[0].enemyType, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown member speed of EnemyModel"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "an item of enemyList is left out"));
    // The lookup goes by levelID, not by position, and returns a pointer into levelModelList
    // rather than a copy. An id that no level has, such as 5, gives null.
    EXPECT_EQ(model->FindLevel(2), &model->levelModelList[1]);
    EXPECT_EQ(model->FindLevel(5), nullptr);
}

TEST_F(GameLevelModelTest, StandInEnemyTypeBecomesZeroWhenTheComponentStarts) {
    t.assetDir().Write("GameLevel/easylevel.json", kRounds);
    engine::LogCapture quiet;
    auto *model = t.engine().Instantiate("GameLevel/easylevel")->GetComponent<GameLevelModel>();
    // Loading alone keeps the value as written; the replacement has not happened yet.
    EXPECT_EQ(model->levelModelList[0].roundList[0].enemyList[1].enemyType, 1000);
    // The first frame starts the component, which turns 1000 into 0. The neighbour of type 3 is
    // checked too, to show that ordinary types are not reset along with it.
    t.Frame();
    EXPECT_EQ(model->levelModelList[0].roundList[0].enemyList[1].enemyType, 0);
    EXPECT_EQ(model->levelModelList[0].roundList[0].enemyList[0].enemyType, 3);
}

TEST_F(GameLevelModelTest, CharacterResourceHasItsDefaultsAndReadsSockets) {
    CharacterResource fresh;
    EXPECT_TRUE(fresh.canBeAttack);
    EXPECT_TRUE(fresh.canBeHitback);
    EXPECT_EQ(fresh.effectScale, 1.0f);
    EXPECT_EQ(fresh.missTime, 1.0f);
    EXPECT_EQ(fresh.enemy_duration, -1.0f);

    // The socket refs name children that stand later in the same text, so they can be resolved
    // only once those children exist.
    t.assetDir().Write("Character/Enemy/wolf.json", R"({
      "name": "wolf",
      "components": [ { "type": "CharacterResource", "fields": {
          "normalSkillList": [11, 12], "progressHeight": 1.25, "enemyType": "Jingying", "characterType": "fly",
          "socketList": [ {"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"} ] } } ],
      "children": [ { "name": "Root" }, { "name": "Bosom" }, { "name": "Head" }, { "name": "Weapen" } ]
    })");
    engine::LogCapture log;
    engine::GameObject *go = t.engine().Instantiate("Character/Enemy/wolf");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    auto *resource = go->GetComponent<CharacterResource>();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->normalSkillList, (std::vector<int>{11, 12}));
    EXPECT_EQ(resource->enemyType, EnemyType::Jingying);
    EXPECT_EQ(resource->characterType, CharacterType::fly);
    ASSERT_EQ(resource->socketList.size(), 4u);
    // Sockets keep the order of the JSON list, so index 2 is the third ref, "Head".
    EXPECT_EQ(resource->socketList[2]->name(), "Head");
    EXPECT_EQ(resource->progressHeight, 1.25f);
}

TEST_F(GameLevelModelTest, CharacterInfoStartsAsTheBattleExpects) {
    CharacterInfo info;
    EXPECT_TRUE(info.skillCanConcel);
    EXPECT_TRUE(info.canBeAttack);
    // This and the effect scale of 0 differ from CharacterResource, which starts with hitback
    // allowed and a scale of 1. The two sets of defaults must not be merged.
    EXPECT_FALSE(info.canBeHitBack);
    EXPECT_EQ(info.effectScale, 0.0f);
    EXPECT_EQ(info.enemyType, EnemyType::Normal);
    // OnInit takes an engine component as owner; a CharacterResource on a scene object serves
    // here, and entity must then lead back to that same component.
    engine::Component *owner = t.scene().CreateObject("hero")->AddComponent<CharacterResource>();
    info.OnInit(owner);
    EXPECT_EQ(info.entity.Get(), owner);
}

}  // namespace
