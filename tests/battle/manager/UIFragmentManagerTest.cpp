/*
 * Runs two breaks of the shatter effect in one battle and follows one piece, the render texture
 * and the picture through both. The second break has to start before the first one's delayed reset
 * is due, since the case is about that reset being dropped.
 */
#include <gtest/gtest.h>

#include "battle/manager/FracturedObject.h"
#include "battle/manager/UIFragmentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "support/GameFixture.h"

namespace {

TEST(UIFragmentManagerTest, ASecondBreakResetsThePiecesAndCancelsTheFirstReset) {
    test::GameFixture game;
    UIFragmentManager &shatter = UIFragmentManager::Get();
    ASSERT_EQ(shatter.pieces().size(), 12u);
    engine::Transform *piece = shatter.pieces()[0].Get();
    ASSERT_NE(piece, nullptr);
    const engine::Vector3 rest = piece->localPosition();

    shatter.StartBreak();
    game.Frame(2);
    EXPECT_FALSE(shatter.isReseted);
    ASSERT_NE(shatter.captureTarget(), nullptr);
    EXPECT_EQ(shatter.captureTarget()->width(), engine::Screen::width()) << "the logical size, whatever the screen";
    ASSERT_NE(shatter.capturedPicture(), nullptr);
    auto target = shatter.captureTarget();
    auto firstPicture = shatter.capturedPicture();
    game.Frame(120);
    EXPECT_NE(piece->localPosition(), rest) << "the pieces fly";

    shatter.StartBreak();
    EXPECT_EQ(piece->localPosition(), rest) << "reset at once";
    game.Frame(2);
    EXPECT_EQ(shatter.captureTarget(), target) << "one render texture, kept";
    EXPECT_NE(shatter.capturedPicture(), firstPicture) << "the earlier picture is released";
    // At 60 frames a second this ends about 6 s after the first break, past its 5 s, but only
    // about 4 s after the second. The 2 s that follow then cross the second break's own reset.
    game.Frame(60 * 4);
    EXPECT_FALSE(shatter.isReseted) << "the first break's reset (5 s after it) was cancelled";
    game.Frame(60 * 2);
    EXPECT_TRUE(shatter.isReseted);
    EXPECT_EQ(piece->localPosition(), rest);
    EXPECT_FALSE(piece->parent()->gameObject()->activeSelf());
}

} // namespace
