// Buffs and talents in the real scene: a hero, a guard and enemies spawned from their templates
// over a settings store in a folder that holds the fighting talent at level 1. The hero's skill
// stuns two enemies through its buff event and they stay stunned for the stun's two seconds, the
// guard's skill heals the weakest ally, a poison kills an enemy at exactly 0 hit points and the
// dead enemy is cleared five seconds later, the hero's kill gives it the fighting talent's buff,
// and a talent upgrade spends its diamonds and outlives a restart. The frame shows the stun
// effects on the enemies' heads and the bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/EffectEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/SkillDataReadHelper.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "progress/CoinManager.h"
#include "support/BuffFixture.h"
#include "support/SkillFixture.h"
#include "support/StoreFiles.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::BuffBattle;
using test::TestFighter;

constexpr const char *kHeroBody = "Character/Own/pc";
constexpr const char *kStunEffect = "Go/state_effect/crit/crit";
constexpr int kStun = 5101;
constexpr int kPoison = 5102;
constexpr int kHeal = 5103;
constexpr int kFightingBuff = 20020;
constexpr int kStunSkill = 5201;
constexpr int kHealSkill = 5202;

test::BuffRecords Records() {
    auto stun = test::StateRecord(kStun, StateBuffType::Control, 2);
    stun->effect = kStunEffect;
    stun->effectSocketID = SocketID::HeadSocket;
    auto poison = test::AttributeRecord(kPoison, AttributeType::HP, 10, 100);
    poison->positive = false;
    poison->interval = 1;
    auto heal = test::AttributeRecord(kHeal, AttributeType::HP, 40, 0.5f);
    heal->buffItemList.front().once = true;
    return {stun, poison, heal};
}

// A skill of one slot at 0.1 s that gives one buff to one group.
void InstallBuffSkill(int skillId, TargetType group, int buffId) {
    namespace files = test::skillfiles;
    SkillResourceModel skill = files::Skill(skillId, 0.5f);
    auto give = std::make_unique<AddBuffSkillEventModel>();
    BuffItemInSkillEvent item;
    item.targetType = group;
    item.buffID = buffId;
    give->buffList.push_back(item);
    files::AddSlot(skill, 0.1f, files::One(std::move(give)));
    files::AddSlot(skill, 0.2f);
    files::Install(skill);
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
        SkillDataReadHelper::ClearCache();
        InstallBuffSkill(kStunSkill, TargetType::enemy, kStun);
        InstallBuffSkill(kHealSkill, TargetType::minHpFriend, kHeal);
        test::SeedStore(_data.path(), {{"talentLevelFightingTalent", 1}});
        _battle = std::make_unique<BuffBattle>(Records(), std::map<std::string, std::string>{}, _data.path());
        b().Cache(kHeroBody);
        b().Cache(kStunEffect);
    }
    ~BuffsSceneTest() override { SkillDataReadHelper::ClearCache(); }
    void SetUp() override {
        hero = b().Spawn<TestFighter>(kHeroBody, {-5, -0.5f, 0}, [](TestFighter &t) {
            t.attack = 200;
            t.hitPoints = 300;
            t.skillList = {kStunSkill};
        });
        ASSERT_NE(hero, nullptr);
        b().entities().playerEntity = hero;
        guard = _battle->Own({-6, 1.5f, 0}, [](TestFighter &t) {
            t.hitPoints = 400;
            t.skillList = {kHealSkill};
        });
        auto armed = [](TestFighter &t) { t.skillList = {kStunSkill}; };
        stunned1 = _battle->Enemy({1, 1, 0}, armed);
        stunned2 = _battle->Enemy({2.5f, -1, 0}, armed);
        for (TestFighter *f : {guard, stunned1, stunned2})
            ASSERT_NE(f, nullptr);
        b().Frame();
        for (TestFighter *f : {hero, guard, stunned1, stunned2}) {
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
    // The hero's skill stuns both enemies through its buff event, for the stun's two seconds.
    ASSERT_TRUE(hero->PlaySpecialSkill(0));
    b().Seconds(0.15f);
    for (TestFighter *e : {stunned1, stunned2}) {
        EXPECT_EQ(e->state, StateType::ControlState);
        EXPECT_NE(EffectUnder(*e, SocketID::HeadSocket), nullptr) << "the stun shows on the head";
    }
    // The frame, mid-stun: the effects on the heads and the bars (a hurt enemy's bar is lowered).
    stunned1->BeatenBackClient(guard->fightData, guard, nullptr, nullptr, 1.0f);
    b().SetRendering(true);
    for (TestFighter *f : {hero, guard, stunned1, stunned2})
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
        frame, engine::Camera::main()->WorldToScreenPoint(hero->GetSocketPosition(SocketID::HeadSocket))))
        << "no stun, no star";
    EXPECT_LT(BarValue(*stunned1), 1.0f);
    EXPECT_FLOAT_EQ(BarValue(*stunned2), 1.0f);
    b().SetRendering(false);

    bool held = true;
    for (int frame = 0; frame < 105; ++frame) {
        b().Frame();
        if (frame == 20)
            for (TestFighter *e : {stunned1, stunned2}) {
                EXPECT_FALSE(e->PlaySpecialSkill(0)) << "a stunned enemy casts nothing";
                e->PlaySkill(kStunSkill, false);
                EXPECT_FALSE(e->skillController->PlaySkill(kStunSkill, false));
            }
        for (TestFighter *e : {stunned1, stunned2})
            held = held && e->state == StateType::ControlState;
    }
    EXPECT_TRUE(held) << "frozen for the whole duration";
    EXPECT_NE(hero->state, StateType::ControlState) << "no stun came back";
    b().Seconds(0.3f);
    for (TestFighter *e : {stunned1, stunned2}) {
        EXPECT_EQ(e->state, StateType::IdleState);
        EXPECT_EQ(EffectUnder(*e, SocketID::HeadSocket), nullptr);
    }

    // The guard's skill heals the weakest of the player's side (the hero) by the record's 40, and
    // at most to its maximum.
    hero->fightData.hp = 80;
    ASSERT_TRUE(guard->PlaySpecialSkill(0));
    b().Seconds(0.15f);
    EXPECT_EQ(hero->fightData.hp, 120);
    EXPECT_EQ(guard->fightData.hp, 400);
    b().Seconds(1.0f);
    hero->fightData.hp = 280;
    ASSERT_TRUE(guard->PlaySpecialSkill(0));
    b().Seconds(0.15f);
    EXPECT_EQ(hero->fightData.hp, 300);

    // The poison: 10 at once, then 10 whenever a second has passed; the third application kills.
    poisoned = _battle->Enemy({4.5f, 0.5f, 0}, [](TestFighter &t) { t.hitPoints = 30; });
    ASSERT_NE(poisoned, nullptr);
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
