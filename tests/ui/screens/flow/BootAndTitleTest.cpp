// The boot splash and the title on the fixed clock (frames of 1/64 s): the timeline from the
// splash to the title's end, the logo table, the shooting stars, and the title ended while its
// sequences still run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/LanguageType.h"
#include "effects/LiuxingCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/MainView.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

constexpr int kSecond = 64;

class BootAndTitleTest : public ::testing::Test {
protected:
    BootAndTitleTest()
        : rec(t.bus(),
              {GlobalUIVariables::OpenGameView, GlobalUIVariables::OpenEnterView, GlobalUIVariables::FirstEnter,
               GlobalUIVariables::CloseEnterView, GlobalUIVariables::OpenStoryView}) {}
    ~BootAndTitleTest() override { LanguageManager::Language = LanguageType::english; }

    MainView *Splash() {
        engine::GameObject *obj =
            t.game.sceneRoot()->transform()->Find("UIMainRoot/MainCanvas/MainView")
                ? t.game.sceneRoot()->transform()->Find("UIMainRoot/MainCanvas/MainView")->gameObject()
                : nullptr;
        return obj ? obj->GetComponent<MainView>() : nullptr;
    }

    test::HomeTestGame t;
    test::BusRecorder rec;
};

TEST_F(BootAndTitleTest, TheSplashOpensHomeAndTitleAtOneSecondAndFadesOverLerpTime) {
    MainView *splash = Splash();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->bgImage.Get(), nullptr);
    // The fixture has run 3 frames; the splash started on the first.
    t.Step(kSecond - 4);
    EXPECT_TRUE(rec.entries.empty()) << "nothing before 1 s";
    t.Step(3);
    ASSERT_EQ(rec.Names(), test::Strings({GlobalUIVariables::OpenGameView, GlobalUIVariables::OpenEnterView}));
    const bool *music = rec.entries[0].data.Arg<bool>(0);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(*music) << "the home map opens without music";
    EXPECT_NE(t.Home(), nullptr);
    EXPECT_NE(t.Title(), nullptr);
    EXPECT_FALSE(splash->logoImage->gameObject()->activeSelf());
    t.Step(2);
    EXPECT_EQ(t.Plays(MainView::kTitleMusic, true), 1);
    // The background fades over lerpTime (1 s), then the splash hides itself.
    float half = 0.0f;
    t.Step(kSecond / 2 - 2);
    half = splash->bgImage->alpha();
    EXPECT_GT(half, 0.35f);
    EXPECT_LT(half, 0.65f);
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    t.Step(kSecond / 2 + 2);
    EXPECT_FALSE(splash->gameObject()->activeSelf());
}

TEST_F(BootAndTitleTest, TheStartButtonAnswersOnceFromATenthOfASecondAndEndsTheTitle) {
    ASSERT_TRUE(t.StepToTitle());
    EnterView *title = t.Title();
    ASSERT_NE(title->okBtn.Get(), nullptr);
    t.Press(title->okBtn.Get());
    t.Step(5);
    EXPECT_FALSE(title->okBound());
    t.Step(64);
    EXPECT_EQ(rec.Count(GlobalUIVariables::FirstEnter), 0) << "a press before 0.1 s does nothing";
    ASSERT_TRUE(title->okBound());
    int64_t pressed = t.frame();
    t.Press(title->okBtn.Get());
    t.Press(title->okBtn.Get());
    EXPECT_FALSE(title->okBtn->interactable);
    const int scroll = static_cast<int>(title->duration * kSecond);
    t.Step(scroll + kSecond + 4);
    ASSERT_EQ(rec.Count(GlobalUIVariables::FirstEnter), 1) << "a second press starts nothing";
    int64_t firstEnter = rec.First(GlobalUIVariables::FirstEnter)->frame - pressed;
    EXPECT_GE(firstEnter, scroll + kSecond);
    EXPECT_LE(firstEnter, scroll + kSecond + 3);
    EXPECT_FLOAT_EQ(title->bgRectTransform->anchoredPosition().y, EnterView::kScrollDistance);
    EXPECT_FALSE(title->starsRunning());
    // The sky phase (about 1.5 s), then the title closes and is destroyed after its bring-back.
    t.Step(2 * kSecond);
    EXPECT_EQ(rec.Count(GlobalUIVariables::CloseEnterView), 1);
    t.Step(kSecond);
    EXPECT_EQ(t.Title(), nullptr);
    UIManager *ui = Main::GetUIManager();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetPersistentView(EnterView::kViewName), nullptr);
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenEnterView), 1);
}

TEST_F(BootAndTitleTest, EachLanguageShowsExactlyItsLogo) {
    ASSERT_TRUE(t.StepToTitle());
    EnterView *title = t.Title();
    struct Row {
        LanguageType language;
        engine::Handle<engine::Transform> EnterView::*logo;
    };
    const Row rows[] = {
        {LanguageType::chinese, &EnterView::chineseImage},       {LanguageType::english, &EnterView::englishImage},
        {LanguageType::fanwen, &EnterView::fanwenImage},         {LanguageType::japanese, &EnterView::japaneseImage},
        {LanguageType::germany, &EnterView::germanyImage},       {LanguageType::korea, &EnterView::koreaImage},
        {LanguageType::italy, &EnterView::englishImage},         {LanguageType::russian, &EnterView::russianImage},
        {LanguageType::portuguese, &EnterView::portugueseImage}, {LanguageType::france, &EnterView::franceImage},
        {LanguageType::spanish, &EnterView::spanishImage},
    };
    const engine::Handle<engine::Transform> EnterView::*all[] = {
        &EnterView::chineseImage, &EnterView::englishImage, &EnterView::fanwenImage,  &EnterView::japaneseImage,
        &EnterView::germanyImage, &EnterView::koreaImage,   &EnterView::russianImage, &EnterView::portugueseImage,
        &EnterView::franceImage,  &EnterView::spanishImage};
    for (const Row &row : rows) {
        SCOPED_TRACE("language " + std::to_string(static_cast<int>(row.language)));
        LanguageManager::Language = row.language;
        title->InitValue();
        for (auto logo : all) {
            engine::Transform *tr = (title->*logo).Get();
            ASSERT_NE(tr, nullptr);
            EXPECT_EQ(tr->gameObject()->activeSelf(), logo == row.logo);
        }
    }
    EXPECT_EQ(title->LogoFor(42), title->englishImage.Get()) << "any other value shows the English logo";
    EXPECT_EQ(title->liuxingList.size(), title->gameObject()->GetComponentsInChildren<LiuxingCom>(true).size())
        << "each opening takes every star once";
}

TEST_F(BootAndTitleTest, OnlyIdleStarsLaunchAndReturnedStarsFlyAgain) {
    ASSERT_TRUE(t.StepToTitle());
    EnterView *title = t.Title();
    const size_t idle = title->liuxingList.size();
    ASSERT_GE(idle, 2u);
    // The bursts must not take stars meanwhile.
    title->StopStars();
    EXPECT_EQ(title->LaunchStars(static_cast<int>(idle) + 3), static_cast<int>(idle));
    EXPECT_TRUE(title->liuxingList.empty());
    EXPECT_EQ(title->LaunchStars(2), 0) << "no idle star left";
    // A star flies 5 s, then comes back to the end of the list.
    t.Step(5 * kSecond + 2);
    EXPECT_GE(title->liuxingList.size(), 1u);
    int back = static_cast<int>(title->liuxingList.size());
    EXPECT_EQ(title->LaunchStars(1), 1);
    EXPECT_EQ(static_cast<int>(title->liuxingList.size()), back - 1);
}

TEST(BootAndTitleInputTest, TheStartButtonAnswersTheMouseAndATouch) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        test::HomeTestGame game;
        ASSERT_TRUE(game.StepToBoundOk());
        EnterView *title = game.Title();
        ASSERT_TRUE(title->okBtn->interactable);
        // The button's centre in frame pixels (origin bottom-left): the template puts it 170 below
        // the middle of 1280x720.
        const engine::Vector2 at{640, 190};
        if (touch)
            game.game.input().TouchTap(game.game.nextFrame(), 1, at);
        else
            game.game.input().Tap(game.game.nextFrame(), at);
        game.Step(3);
        EXPECT_FALSE(title->okBtn->interactable) << "the press started the scroll";
    }
}

// Ended at 1 s, while the icon fade runs and stars fly: everything that held the view ends with
// it (the sanitizer build catches any access to the freed view), the manager keeps no record, and
// a later opening builds a fresh view.
TEST_F(BootAndTitleTest, EndingTheTitleWhileItsSequencesRunLeavesNothingBehind) {
    ASSERT_TRUE(t.StepToTitle());
    EnterView *title = t.Title();
    engine::Handle<engine::GameObject> first(title->gameObject());
    t.Step(kSecond);
    EXPECT_EQ(title->LaunchStars(3), 3);
    ASSERT_TRUE(title->starsRunning());
    ASSERT_TRUE(title->icon.Get() && title->icon->gameObject()->GetComponent<engine::Image>());
    EXPECT_LT(title->icon->gameObject()->GetComponent<engine::Image>()->alpha(), 0.5f) << "the icon still fades in";
    title->EndTitle();
    t.Step(kSecond);
    EXPECT_EQ(first.Get(), nullptr) << "the view object is destroyed after its bring-back";
    EXPECT_EQ(t.Title(), nullptr);
    UIManager *ui = Main::GetUIManager();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsPersistentViewShow(EnterView::kViewName));
    for (const auto &cached : ui->closeViewObjCachePoolList())
        EXPECT_TRUE(!cached.Get() || cached->name() != EnterView::kViewName);
    // The icon fade (3 s) and the star sequence would still be running now.
    t.Step(4 * kSecond);
    EXPECT_EQ(rec.Count(GlobalUIVariables::FirstEnter), 0);

    t.Send(GlobalUIVariables::OpenEnterView);
    EnterView *fresh = t.Title();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->liuxingList.empty());
    EXPECT_TRUE(fresh->starsRunning());
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
}

} // namespace
