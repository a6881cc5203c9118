/*
 * Builds small objects from JSON templates and follows one controller on each through frames,
 * waits and enabling. The path, delay and loader tests share a pattern: look at the state right
 * after enabling, let time pass, look again, then switch the object off and on to prove that the
 * controller starts over. The socket test just checks that references in the template resolve to
 * child objects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/entity/BaseStageEntity.h"
#include "battle/skill/DelayController.h"
#include "battle/skill/EffectPathController.h"
#include "battle/skill/LoadEntityController.h"
#include "battle/skill/SocketController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;

// Goes through the same text-to-template step for each test, under the template name "test". A
// template that does not parse gives null, which the callers assert on; malformed JSON makes the
// JSON library throw instead.
engine::GameObject *Instantiate(BattleFixture &b, const char *json) {
    auto prefab = engine::Template::Parse(nlohmann::json::parse(json), "test");
    return prefab ? b.engine().Instantiate(*prefab, nullptr) : nullptr;
}

TEST(SmallControllersTest, AnEffectPathHalvesTheGapEachFrameHidesAtItsEndAndRestartsOnEnable) {
    BattleFixture b;
    // Both curve keys have the value 0.5, so the curve is flat and the part covers half of the
    // remaining gap in each frame. From -4 towards 4 the gap is 8, so the first frame ends at 0;
    // the gap is then 4 and the second frame ends at 2.
    engine::GameObject *root = Instantiate(b, R"({"name": "path",
        "components": [{"type": "EffectPathController", "fields": {"go": {"ref": "Part"},
            "original": {"ref": "Start"}, "target": {"ref": "End"},
            "curve": {"keys": [[0, 0.5, 0, 0], [1, 0.5, 0, 0]]}, "duration": 0.5}}],
        "children": [{"name": "Part"}, {"name": "Start", "transform": {"position": [-4, 0, 0]}},
                     {"name": "End", "transform": {"position": [4, 0, 0]}}]})");
    ASSERT_NE(root, nullptr);
    engine::GameObject *part = root->transform()->Find("Part")->gameObject();
    // No frame has run yet, so the placement must happen during enabling and not in the first
    // update.
    EXPECT_EQ(part->transform()->position(), engine::Vector3(-4, 0, 0)) << "placed at the start when enabled";
    b.Frame();
    EXPECT_NEAR(part->transform()->position().x, 0, 1e-4);
    b.Frame();
    EXPECT_NEAR(part->transform()->position().x, 2, 1e-4);
    // Together with the two frames already run, this wait goes past the duration of 0.5 s.
    b.Seconds(0.5f);
    EXPECT_FALSE(part->activeSelf()) << "hidden wherever it is once its time is up";
    // Nothing but the switch happens between hiding and the checks below, so enabling alone must
    // show the part again and put it back at the start.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(part->activeSelf());
    EXPECT_EQ(part->transform()->position(), engine::Vector3(-4, 0, 0));
}

TEST(SmallControllersTest, ADelayRevealsItsPartsWithinAFewTenthsAndRestartsOnEnable) {
    BattleFixture b;
    // A controller with an empty effect list runs alongside the normal one and gets the same time,
    // which makes the last check meaningful.
    engine::GameObject *empty = Instantiate(b, R"({"name": "none", "components": [{"type": "DelayController"}]})");
    engine::GameObject *root = Instantiate(b, R"({"name": "delay",
        "components": [{"type": "DelayController", "fields": {"effects": [{"ref": "A"}, {"ref": "B"}]}}],
        "children": [{"name": "A"}, {"name": "B"}]})");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(root, nullptr);
    // Looked up once, before the controller hides them, and used in both rounds.
    engine::GameObject *parts[] = {root->transform()->Find("A")->gameObject(),
                                   root->transform()->Find("B")->gameObject()};
    // The second round begins with the re-enabling at the end of the first and must meet the same
    // checks from the start.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first enabling" : "enabled again");
        // The whole object is scaled to zero as soon as it is enabled; the parts themselves are
        // found inactive one frame later.
        EXPECT_EQ(root->transform()->localScale(), engine::Vector3::Zero());
        b.Frame();
        for (engine::GameObject *part : parts)
            EXPECT_FALSE(part->activeSelf());
        // The checks bracket the delay rather than pin it: hidden after one frame, visible 0.7 s
        // after that.
        b.Seconds(0.7f);
        for (engine::GameObject *part : parts)
            EXPECT_TRUE(part->activeSelf());
        EXPECT_EQ(root->transform()->localScale(), engine::Vector3::One());
        root->SetActive(false);
        root->SetActive(true);
    }
    EXPECT_EQ(empty->transform()->localScale(), engine::Vector3::Zero()) << "nothing to reveal: it stays at 0";
}

TEST(SmallControllersTest, LoadEntitySpawnsOneChildPerEnablingAndClearsItWhenDisabled) {
    BattleFixture b;
    // The path must be the same as entityPath in the template below, since that is what the loader
    // spawns.
    b.Cache("Go/state_effect/crit/crit");
    engine::GameObject *root = Instantiate(b, R"({"name": "loader",
        "components": [{"type": "LoadEntityController", "fields": {"entityPath": "Go/state_effect/crit/crit"}}]})");
    ASSERT_NE(root, nullptr);
    auto *loader = root->GetComponent<LoadEntityController>();
    ASSERT_NE(loader, nullptr);
    int loaded = 0;
    loader->LoadFinish = [&loaded] { ++loaded; };
    // Taken while the loader has no child, so this is the count to return to after a disabling.
    size_t before = b.entities().count();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The loader waits 0.2 s, and 0.15 s stays below that. The next 0.1 s brings the total to
        // 0.25 s, past the delay.
        b.Seconds(0.15f);
        EXPECT_EQ(loader->child(), nullptr) << "0.2 s after the enabling";
        b.Seconds(0.1f);
        BaseStageEntity *child = loader->child();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->transform()->parent(), root->transform());
        // One callback per enabling: the count would run ahead of the round if loading finished
        // twice, and fall behind if the callback were lost on disabling.
        EXPECT_EQ(loaded, round);
        EXPECT_EQ(b.entities().count(), before + 1) << "the previous child went with the disabling";
        root->SetActive(false);
        // The loader drops its reference at once, without waiting for a frame.
        EXPECT_EQ(loader->child(), nullptr);
        root->SetActive(true);
        // Lets a frame pass before the entities are counted again. It is short enough that the
        // child of the new enabling is not due yet.
        b.Frame();
    }
    // The object is enabled again here, but its next child has not been spawned, so the count is
    // back at its starting value.
    EXPECT_EQ(b.entities().count(), before);
}

TEST(SmallControllersTest, SocketsComeFromTheTemplate) {
    BattleFixture b;
    engine::GameObject *root = Instantiate(b, R"({"name": "body",
        "components": [{"type": "SocketController", "fields": {"socketList": [{"ref": "Tip"}], "radius": 0.5}}],
        "children": [{"name": "Tip"}]})");
    ASSERT_NE(root, nullptr);
    auto *sockets = root->GetComponent<SocketController>();
    ASSERT_NE(sockets, nullptr);
    ASSERT_EQ(sockets->socketList.size(), 1u);
    // The name "Tip" in the template must have become the very child object of this instance, not
    // merely an entry in the list.
    EXPECT_EQ(sockets->socketList[0].Get(), root->transform()->Find("Tip")->gameObject());
}

} // namespace
