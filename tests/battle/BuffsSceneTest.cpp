// Buffs and talents in the real scene: a hero, a guard and two enemies spawned from their
// templates over a settings store in a folder that holds the fighting talent at level 1. Two
// enemies are stunned and stay so for the stun's two seconds, a poison kills an enemy at exactly
// 0 hit points and the dead enemy is cleared five seconds later, the hero's kill gives it the
// fighting talent's buff, and a talent upgrade spends its diamonds and outlives a restart. The
// frame shows the stun effects on the enemies' heads and the bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/EffectEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "progress/CoinManager.h"
#include "support/BuffFixture.h"
#include "support/StoreFiles.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::BuffBattle;
using test::TestFighter;

constexpr const char *kHeroBody = "Character/Own/pc";
constexpr const char *kStunEffect = "Go/state_effect/crit/crit";
constexpr int kStun = 5101;
constexpr int kPoison = 5102;
constexpr int kFightingBuff = 20020;

test::BuffRecords Records() {
    auto stun = test::StateRecord(kStun, StateBuffType::Control, 2);
    stun->effect = kStunEffect;
    stun->effectSocketID = SocketID::HeadSocket;
    auto poison = test::AttributeRecord(kPoison, AttributeType::HP, 10, 100);
    poison->positive = false;
    poison->interval = 1;
    return {stun, poison};
}

float BarValue(const CharacterEntity &c) {
    engine::GameObject *bar = Label3DManager::FindProgress(c.id());
    engine::Slider *slider = bar ? bar->GetComponentInChildren<engine::Slider>(true) : nullptr;
    return slider ? slider->value : -1.0f;
}

// The effect shown under a socket of the character, or null.
EffectEntity *EffectUnder(const CharacterEntity &c, int socket) {
    engine::GameObject *s = c.GetSocket(socket);
    return s ? s->GetComponentInChildren<EffectEntity>() : nullptr;
}

// Whether the stun's yellow star shows within a few pixels of a screen point.
bool YellowNear(const engine::PixelBuffer &frame, const engine::Vector3 &screen) {
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            engine::Color c = frame.GetColor(static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
            if (c.r > 0.8f && c.g > 0.65f && c.b < 0.35f)
                return true;
        }
    return false;
}

class BuffsSceneTest : public testing::Test {
protected:
    BuffsSceneTest() {
        test::SeedStore(_data.path(), {{"talentLevelFightingTalent", 1}});
        _battle = std::make_unique<BuffBattle>(Records(), std::map<std::string, std::string>{}, _data.path());
        b().Cache(kHeroBody);
        b().Cache(kStunEffect);
    }
    void SetUp() override {
        hero = b().Spawn<TestFighter>(kHeroBody, {-5, -0.5f, 0}, [](TestFighter &t) { t.attack = 200; });
        ASSERT_NE(hero, nullptr);
        b().team().AddItem(hero);
        b().entities().playerEntity = hero;
        guard = _battle->Own({-6, 1.5f, 0});
        stunned1 = _battle->Enemy({1, 1, 0});
        stunned2 = _battle->Enemy({2.5f, -1, 0});
        poisoned = _battle->Enemy({4.5f, 0.5f, 0}, [](TestFighter &t) { t.hitPoints = 30; });
        for (TestFighter *f : {guard, stunned1, stunned2, poisoned})
            ASSERT_NE(f, nullptr);
        b().Frame();
        for (TestFighter *f : {hero, guard, stunned1, stunned2, poisoned}) {
            f->AddYingziEffect();
            f->ShowProgress();
        }
    }
    test::BattleFixture &b() { return _battle->b(); }

    test::TempDir _data;
    std::unique_ptr<BuffBattle> _battle;
    TestFighter *hero = nullptr, *guard = nullptr, *stunned1 = nullptr, *stunned2 = nullptr, *poisoned = nullptr;
};

TEST_F(BuffsSceneTest, StunPoisonTalentsAndTheFrame) {
    // The stun holds both enemies for its two seconds, whatever tries to move them.
    for (TestFighter *e : {stunned1, stunned2})
        e->AddBuff(kStun, hero, false);
    for (TestFighter *e : {stunned1, stunned2}) {
        EXPECT_EQ(e->state, StateType::ControlState);
        EXPECT_NE(EffectUnder(*e, SocketID::HeadSocket), nullptr) << "the stun shows on the head";
    }
    // The frame, mid-stun: the effects on the heads and the bars (a hurt enemy's bar is lowered).
    stunned1->BeatenBackClient(guard->fightData, guard, nullptr, nullptr, 1.0f);
    b().SetRendering(true);
    for (TestFighter *f : {hero, guard, stunned1, stunned2, poisoned})
        f->ShowProgress();
    b().Frame(2);
    engine::PixelBuffer frame = b().game().presentation().render->CaptureFrame();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "buffs.png");
    for (TestFighter *e : {stunned1, stunned2}) {
        engine::Vector3 head = engine::Camera::main()->WorldToScreenPoint(e->GetSocketPosition(SocketID::HeadSocket));
        EXPECT_TRUE(YellowNear(frame, head)) << "the stun effect at the head socket";
    }
    EXPECT_FALSE(YellowNear(
        frame, engine::Camera::main()->WorldToScreenPoint(poisoned->GetSocketPosition(SocketID::HeadSocket))))
        << "no stun, no star";
    EXPECT_LT(BarValue(*stunned1), 1.0f);
    EXPECT_FLOAT_EQ(BarValue(*stunned2), 1.0f);
    b().SetRendering(false);

    bool held = true;
    for (int frame = 0; frame < 115; ++frame) {
        b().Frame();
        for (TestFighter *e : {stunned1, stunned2})
            held = held && e->state == StateType::ControlState;
    }
    EXPECT_TRUE(held) << "frozen for the whole duration";
    b().Seconds(0.2f);
    for (TestFighter *e : {stunned1, stunned2}) {
        EXPECT_EQ(e->state, StateType::IdleState);
        EXPECT_EQ(EffectUnder(*e, SocketID::HeadSocket), nullptr);
    }

    // The poison: 10 at once, then 10 whenever a second has passed; the third application kills.
    poisoned->AddBuff(kPoison, nullptr, false);
    EXPECT_EQ(poisoned->fightData.hp, 20);
    b().Seconds(1.1f);
    EXPECT_EQ(poisoned->fightData.hp, 10);
    b().Seconds(1.0f);
    EXPECT_EQ(poisoned->fightData.hp, 0);
    EXPECT_EQ(poisoned->state, StateType::DeadState);
    EXPECT_EQ(poisoned->deadCalls, 1);
    int64_t poisonedId = poisoned->id();
    b().Seconds(4.8f);
    EXPECT_NE(b().entities().Find(poisonedId), nullptr);
    b().Seconds(0.4f);
    EXPECT_EQ(b().entities().Find(poisonedId), nullptr) << "cleared five seconds after the death";

    // The fighting talent, at level 1 in the settings, answers the hero's kill.
    TalentManager &talents = *Main::GetTalentManager();
    ASSERT_EQ(talents.GetNode(TalentType::FightingTalent)->talentLevel, 1);
    stunned2->fightData.hp = 1;
    stunned2->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    ASSERT_EQ(stunned2->state, StateType::DeadState);
    EXPECT_NE(hero->buffController->FindRunning(kFightingBuff), nullptr);

    // An upgrade from 0 to 1 spends its diamonds and is still there after a restart.
    CoinManager &coins = CoinManager::GetInstance();
    ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, 100));
    BaseTalentNode *root = talents.GetNode(TalentType::RootTalent);
    ASSERT_NE(root, nullptr);
    root->upgradeMonengList = {30, 60, 90, 120};
    ASSERT_EQ(root->CanUpgrade(), BaseTalentNode::kUpgradeDone);
    EXPECT_EQ(root->Upgrade(), BaseTalentNode::kUpgradeDone);
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 70);
    hero = guard = stunned1 = stunned2 = poisoned = nullptr;
    _battle.reset();
    test::BattleFixture reopened(test::BattleFixture::StoreIn{_data.path()}, {});
    EXPECT_EQ(Main::GetTalentManager()->GetNode(TalentType::RootTalent)->talentLevel, 1);
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), 70);
}

} // namespace
