// The booted game on the fixed clock, in Chinese and in English: the opening story tapped
// through, four hints within half a second and the tips; in Chinese, the move tutorial ended by
// the hero and the fallback font. With QUILLON_SCREENSHOT_DIR set it writes story_zh.png (a
// half-typed line with its portrait), hints_zh.png (three stacked hints), tips_zh.png and the
// same in English (_en) there, and story_boss_* with the first boss speaking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/SettingsKeys.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EntityModel.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/StoryManager.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/utf8.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "support/TestFighter.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/HintInfoItem.h"
#include "ui/screens/flow/NewHintTipsView.h"
#include "ui/screens/flow/StoryView.h"
#include "ui/screens/flow/StrategyTipsView.h"
#include "ui/screens/flow/TeachMoveView.h"
#include "ui/screens/flow/screenTestGame.h"

namespace {

struct Box {
    int x0, y0, x1, y1; // frame pixels, y up from the bottom
};

// Pixels of the box whose three channels are all above the level (text is white).
int BrightPixels(const engine::PixelBuffer &frame, Box b, int level = 200) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            uint32_t p = frame.GetPixel(x, y);
            int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
            n += r > level && g > level && bl > level;
        }
    return n;
}

// Pixels that differ between two frames inside the box.
int Changed(const engine::PixelBuffer &a, const engine::PixelBuffer &b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}

void SaveShot(const engine::PixelBuffer &frame, const char *name) {
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR")) {
        EXPECT_TRUE(frame.SavePng(std::filesystem::path(dir) / name));
    }
}

class FlowScreensSceneTest : public ::testing::Test {
protected:
    test::ScreenTestGame t{"ChineseSimplified"};
    engine::PixelBuffer Capture() { return t.game.presentation().render->CaptureFrame(); }
};

// The screens whose screenshots are kept in Chinese and in English.
struct Language {
    const char *device; // the device language of the first launch
    const char *suffix; // of the screenshot names
};

class FlowScreensLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    test::ScreenTestGame t{GetParam().device};
    engine::PixelBuffer Capture() { return t.game.presentation().render->CaptureFrame(); }
    void Save(const engine::PixelBuffer &frame, const std::string &name) {
        SaveShot(frame, (name + "_" + GetParam().suffix + ".png").c_str());
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, FlowScreensLanguageTest,
                         ::testing::Values(Language{"ChineseSimplified", "zh"}, Language{"English", "en"}),
                         [](const ::testing::TestParamInfo<Language> &info) { return std::string(info.param.suffix); });

TEST_P(FlowScreensLanguageTest, TheOpeningStory) {
    StoryManager *stories = Main::GetStoryManager();
    ASSERT_NE(stories, nullptr);
    std::vector<StoryItem> lines;
    const int speakers[] = {300, 100, 300, 100};
    for (int i = 0; i < 4; ++i)
        lines.push_back(stories->CreateStoryItem(speakers[i], false, 5001 + i));
    int calls = 0;
    const engine::PixelBuffer before = Capture();
    engine::LogCapture log;
    t.Send(GlobalUIVariables::OpenStoryView, {std::any(lines), std::any(StoryFinishHandler([&] { ++calls; }))});
    StoryView *view = t.Bound<StoryView>("StoryViewAction");
    ASSERT_NE(view, nullptr);
    // Half of the first line: 0.1 s per character.
    const std::vector<char32_t> first = engine::utf8::Decode(lines[0].content);
    t.Step(7 * static_cast<int>(first.size() / 2));
    const std::string shown = view->contentCharacter->text;
    EXPECT_EQ(shown.find(TranslateConfig::GetLValue(3301) + "："), 0u) << shown;
    EXPECT_LT(shown.size(), (TranslateConfig::GetLValue(3301) + "：" + lines[0].content).size()) << "half typed";
    ASSERT_EQ(view->currentPortrait(), view->master_Icon.Get());
    const engine::PixelBuffer frame = Capture();
    Save(frame, "story");
    // The portrait (left of the panel) and the typed text on the panel.
    EXPECT_GT(Changed(before, frame, {120, 200, 420, 500}), 20000) << "the portrait is drawn";
    EXPECT_GT(BrightPixels(frame, {350, 130, 1170, 200}), 300) << "the name and the typed characters";

    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        view->nextBtn->OnSubmit(); // complete
        t.Step(8);
        ASSERT_EQ(view->infoType(), StoryView::InfoType::Waiting);
        view->nextBtn->OnSubmit(); // move on
        t.Step();
    }
    EXPECT_EQ(calls, 1);
    t.Step(64 * 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
}

// The first chapter's boss story: its last line is the boss's, with the boss portrait on the right
// and the enemy text box.
TEST_P(FlowScreensLanguageTest, TheBossSpeaks) {
    StoryManager *stories = Main::GetStoryManager();
    ASSERT_NE(stories, nullptr);
    const std::vector<StoryItem> lines = {stories->CreateStoryItem(200, false, 5005),
                                          stories->CreateStoryItem(15, true, 5008)};
    int calls = 0;
    t.Send(GlobalUIVariables::OpenStoryView, {std::any(lines), std::any(StoryFinishHandler([&] { ++calls; }))});
    StoryView *view = t.Bound<StoryView>("StoryViewAction");
    ASSERT_NE(view, nullptr);
    view->nextBtn->OnSubmit();
    t.Step(8);
    const engine::PixelBuffer before = Capture();
    view->nextBtn->OnSubmit();
    t.Step(7 * 8);
    ASSERT_EQ(view->currentPortrait(), view->fengmoBoss.Get());
    EXPECT_FALSE(view->contentCharacter->gameObject()->activeSelf());
    EXPECT_TRUE(view->contentEnemy->gameObject()->activeSelf());
    const engine::PixelBuffer frame = Capture();
    Save(frame, "story_boss");
    EXPECT_GT(Changed(before, frame, {980, 200, 1240, 500}), 20000) << "the boss portrait is drawn";
    EXPECT_GT(Changed(before, frame, {10, 200, 300, 500}), 20000) << "the archer's portrait is gone";
    EXPECT_GT(BrightPixels(frame, {100, 130, 1000, 200}, 180), 300) << "the boss's name and line";
    view->nextBtn->OnSubmit();
    t.Step(64 * 6);
    EXPECT_EQ(calls, 1);
}

TEST_P(FlowScreensLanguageTest, FourHintsWithinHalfASecond) {
    const int texts[] = {1021, 1010, 1022, 1019};
    NewHintTipsView *view = t.Bound<NewHintTipsView>("NewHintTipsViewAction");
    ASSERT_NE(view, nullptr);
    std::vector<HintInfoItem *> hints;
    for (int id : texts) {
        t.Send(GlobalUIVariables::ShowHintTip, {std::any(TranslateConfig::GetLValue(id))});
        hints.push_back(view->liveItems().back());
        t.Step(9); // 0.14 s apart
    }
    while (hints.back()->state() != HintInfoItem::HintInfoStateType::Stay)
        t.Step();
    t.Step(32);
    std::vector<HintInfoItem *> shown;
    for (HintInfoItem *h : view->liveItems())
        if (h->alpha() > 0.99f)
            shown.push_back(h);
    ASSERT_EQ(shown.size(), 3u);
    const engine::PixelBuffer frame = Capture();
    Save(frame, "hints");
    // The stack's floor is 280 px up the frame; each line is 52 px high.
    for (HintInfoItem *h : shown) {
        SCOPED_TRACE(h->gameObject()->name());
        const int centre = 280 + static_cast<int>(h->y());
        EXPECT_GT(BrightPixels(frame, {400, centre - 18, 880, centre + 18}), 150) << "a line of text at " << centre;
    }
    EXPECT_NEAR(shown.back()->y(), 54.01f, 0.02f);
}

TEST_F(FlowScreensSceneTest, TheHeroEndsTheMoveTutorial) {
    t.Send(GlobalUIVariables::OpenTeachMoveView);
    TeachMoveView *view = t.Bound<TeachMoveView>("TeachMoveViewAction");
    ASSERT_NE(view, nullptr);
    EntityManager *entities = Main::GetEntityManager();
    EntityModel model;
    model.id = entities->CreateID();
    model.path = "Character/Own/pc";
    model.position = view->targetPosition + engine::Vector3{-6, 0, 0};
    test::TestFighter *hero = entities->OnSpawn<test::TestFighter>(std::move(model), {});
    ASSERT_NE(hero, nullptr);
    entities->playerEntity = hero;
    t.Step(5);
    EXPECT_FALSE(view->closed());
    t.Send(GlobalUIVariables::HideHand);
    for (int i = 0; i < 64 * 3 && !view->closed(); ++i) {
        engine::Vector3 p = hero->transform()->position();
        p.x += 2.0f * test::kFrame;
        hero->transform()->SetPosition(p);
        t.Step();
    }
    EXPECT_TRUE(view->closed());
    EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(NewTeachType::teach_3));
    EXPECT_EQ(t.game.engine().settings().GetInt(SettingsKeys::NewTeach(static_cast<int>(NewTeachType::teach_3))), 1)
        << "saved";
    t.Step(64);
    EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, 1);
}

TEST_P(FlowScreensLanguageTest, TheStrategyTips) {
    t.Send(GlobalUIVariables::OpenStrategyTipsView);
    StrategyTipsView *view = t.Bound<StrategyTipsView>("StrategyTipsViewAction");
    ASSERT_NE(view, nullptr);
    view->nextBtn->OnSubmit();
    view->nextBtn->OnSubmit();
    t.Step(64);
    const engine::PixelBuffer frame = Capture();
    Save(frame, "tips");
    EXPECT_EQ(view->numberText->text, "3/8");
    EXPECT_GT(BrightPixels(frame, {340, 320, 940, 500}), 500) << "the tip's text";
}

// Chinese comes out through the fallback font; code points no font has draw otherwise (and no
// box stands in for "你好").
TEST_F(FlowScreensSceneTest, ChineseRendersThroughTheFallbackFont) {
    t.Send(GlobalUIVariables::OpenStrategyTipsView);
    StrategyTipsView *view = t.Bound<StrategyTipsView>("StrategyTipsViewAction");
    ASSERT_NE(view, nullptr);
    t.Step(64);
    const Box box{340, 320, 940, 500};
    view->discription->SetText("");
    t.Step();
    const engine::PixelBuffer empty = Capture();
    view->discription->SetText("你好");
    t.Step();
    const engine::PixelBuffer chinese = Capture();
    view->discription->SetText("\xEE\x80\x80\xEE\x80\x81"); // U+E000 U+E001
    t.Step();
    const engine::PixelBuffer missing = Capture();
    EXPECT_GT(Changed(empty, chinese, box), 100) << "the two characters are drawn";
    EXPECT_GT(Changed(chinese, missing, box), 100) << "and differ from glyphs no font has";
}

} // namespace
