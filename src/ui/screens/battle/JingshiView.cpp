/*
 * Runs the battle's top bar and puts drops on screen. InitValue sets the starting spar, fills the
 * labels and binds the pause and next-wave buttons; later calls update the numbers or show a drop.
 * The drops share one path: Clone copies a template while inactive, the caller fills in its amount
 * or icon, and then it is activated. The next-wave press and the boss warning run as sequences,
 * which check after waiting that their view or battle is still there before touching it.
 */
#include "ui/screens/battle/JingshiView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/TranslateConfig.h"
#include "effects/TianfushiCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr const char *kNextWaveSound = "audio/ui/chose_level";
constexpr const char *kDropSound = "audio/ui/drop";
constexpr const char *kWarningSound = "audio/ui/boss_yujing";

// Null is passed through, so callers can ask for children of a part that does not exist and get
// null back.
engine::GameObject *ChildOf(engine::GameObject *obj, const char *name) {
    engine::Transform *t = obj ? obj->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// An image on the object itself is preferred to one among its children.
engine::Image *ImageOf(engine::GameObject *obj) {
    if (!obj)
        return nullptr;
    if (auto *image = obj->GetComponent<engine::Image>())
        return image;
    return obj->GetComponentInChildren<engine::Image>(true);
}

} // namespace

void JingshiView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("JingshiViewAction");
}

// Clone and the flights convert points here, so a flying icon starts exactly where its clone was
// placed.
engine::Vector2 JingshiView::DropPosition(const engine::Vector3 &world) {
    return battlescreen::CanvasPoint(world, true);
}

void JingshiView::InitValue() {
    viewcontracts::LogOnce(kViewName, gameObject());
    // Kept: bloom goes off at every battle start.
    if (Main *main = Main::GetInstance())
        main->CloseBloom();
    // The button is moved under noadPosition and its offsets are cleared, so it sits on that
    // parent instead of keeping the offset it had under the old one.
    if (HButton *next = nextSpawnBtn.Get(); next && noadPosition.Get()) {
        next->transform()->SetParent(noadPosition.Get(), false);
        if (auto *rect = dynamic_cast<engine::RectTransform *>(next->transform()))
            rect->SetAnchoredPosition({0.0f, 0.0f});
        next->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // The wave counter stays blank until SetBoValue gives it numbers.
    screenparts::SetText(boValueText.Get(), "");
    screenparts::SetText(nextSpawnText.Get(), TranslateConfig::GetLValue(kNextSpawnTextId));
    CoinManager &coins = CoinManager::GetInstance();
    // Spar is set, not added, so what was left from an earlier battle is overwritten: 50 at
    // difficulty 0, otherwise 0. The label is then filled from the stored coin.
    coins.SetCoin(CoinType::jingshi, LevelManager::difficulty == 0 ? 50 : 0);
    SetValue(coins.GetCoin(CoinType::jingshi));
    if (HButton *pause = pauseBtn.Get()) {
        pause->onClickAction = [](HButton *) {
            if (NotificationManager *bus = Main::GetNotificationManager())
                bus->SendNotification(GlobalUIVariables::OpenPauseView);
        };
        pause->onPointDown = [](const std::any &) { screenparts::SetTapUI(true); };
        pause->onPointUp = [](const std::any &) { screenparts::SetTapUI(false); };
    }
    if (HButton *next = nextSpawnBtn.Get()) {
        engine::Handle<JingshiView> self(this);
        // Pressing the next-wave button also asks the hero popup to close, before the press is
        // marked as one on the UI.
        next->onPointDown = [](const std::any &) {
            if (NotificationManager *bus = Main::GetNotificationManager())
                bus->SendNotification(GlobalUIVariables::CloseSwitchZhujueViewAction);
            screenparts::SetTapUI(true);
        };
        next->onPointUp = [self](const std::any &) {
            if (JingshiView *v = self.Get())
                v->StartSequence(NextSpawnCor(self));
        };
    }
}

// The handle is taken by value, so the sequence owns a copy that survives the wait. The wave
// spawns one frame after the release, and the tap flag is lowered only then, so it is still up
// during the frame of the release itself.
engine::Sequence JingshiView::NextSpawnCor(engine::Handle<JingshiView> self) {
    co_await engine::NextFrame();
    screensound::Play(kNextWaveSound);
    // Kept: while paused the press spawns nothing and the button still goes.
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->SpawnNextRound();
    screenparts::SetTapUI(false);
    if (JingshiView *v = self.Get())
        v->HideNextSpawnBtn();
}

// Changes the label only; the coin amount is kept by CoinManager.
void JingshiView::SetValue(int value) {
    screenparts::SetText(valueText.Get(), std::to_string(value));
}

// Wave 3 of 10 is written as 3/10, a space and the translated word.
void JingshiView::SetBoValue(int bo, int maxBo) {
    screenparts::SetText(boValueText.Get(), std::to_string(bo) + "/" + std::to_string(maxBo) + " " +
                                                TranslateConfig::GetLValue(kWaveTextId));
}

// The copy goes under the template's own parent, so both share one coordinate space. It is
// returned inactive so that the caller can fill it before it is seen; the caller has to activate
// it. Null comes back when there is no template or no copy could be made.
engine::GameObject *JingshiView::Clone(const engine::GameObject *source, const engine::Vector3 &at,
                                       const engine::Vector3 &scale) {
    if (!source)
        return nullptr;
    engine::Transform *layer = source->transform()->parent();
    engine::GameObject *clone = engine::Engine::Current().Instantiate(*source, layer);
    if (!clone)
        return nullptr;
    clone->SetActive(false);
    // The local position is cleared before the anchored one is set, since clearing it afterwards
    // could undo the placement.
    clone->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto *rect = dynamic_cast<engine::RectTransform *>(clone->transform()))
        rect->SetAnchoredPosition(DropPosition(at));
    clone->transform()->SetLocalScale(scale);
    return clone;
}

void JingshiView::DropAmount(int drop, const engine::Vector3 &pos, bool gold) {
    // Starts at scale 0, from which the template's pop-in makes it grow.
    engine::GameObject *clone = Clone(dropObject.Get(), pos, {0.0f, 0.0f, 0.0f});
    if (!clone)
        return;
    // The icons and labels sit under the clone's first child, and both currencies are present
    // there. For 25 gold, jinbi and Textjinbi are shown with the text 25, while zuanshi and
    // TextZuanshi are hidden.
    engine::Transform *first = clone->transform()->childCount() > 0 ? clone->transform()->GetChild(0) : nullptr;
    engine::GameObject *parts = first ? first->gameObject() : nullptr;
    screenparts::SetShown(ChildOf(parts, "jinbi"), gold);
    screenparts::SetShown(ChildOf(parts, "Textjinbi"), gold);
    screenparts::SetShown(ChildOf(parts, "zuanshi"), !gold);
    screenparts::SetShown(ChildOf(parts, "TextZuanshi"), !gold);
    if (engine::GameObject *label = ChildOf(parts, gold ? "Textjinbi" : "TextZuanshi"))
        screenparts::SetText(label->GetComponent<engine::Text>(), std::to_string(drop));
    // The pop-in behaviour on the template grows the clone and removes it.
    clone->SetActive(true);
}

void JingshiView::DropJinbi(int drop, const engine::Vector3 &pos) {
    DropAmount(drop, pos, true);
}

void JingshiView::DropZuanshi(int drop, const engine::Vector3 &pos) {
    DropAmount(drop, pos, false);
}

void JingshiView::DropTianfushi(int tianfuType, int talentLevel, const engine::Vector3 &pos1,
                                const engine::Vector3 &pos2) {
    screensound::Play(kDropSound);
    engine::GameObject *clone = Clone(dropTianfushiObject.Get(), pos1, {1.0f, 1.0f, 1.0f});
    if (!clone)
        return;
    // The path is built from both numbers: type 2 at level 3 gives Tex/UI/TalentView/icon/2/3. It
    // is also kept in a static field of MyGameManager, so it can be read without this view.
    const std::string icon = "Tex/UI/TalentView/icon/" + std::to_string(tianfuType) + "/" + std::to_string(talentLevel);
    MyGameManager::fightDropTianfushiIcon = icon;
    if (engine::Image *image = ImageOf(clone)) {
        image->gameObject()->SetActive(true);
        image->sprite = icon;
    }
    clone->SetActive(true);
    // Clone has already placed the icon at the first point; the flight is given that point and the
    // target, both in layer coordinates. A clone without this component simply stays where it is.
    if (auto *flight = clone->GetComponent<TianfushiCom>())
        flight->Init(DropPosition(pos1), DropPosition(pos2));
}

void JingshiView::DropXunzhang(const engine::Vector3 &pos1, const engine::Vector3 &pos2) {
    screensound::Play(kDropSound);
    engine::GameObject *clone = Clone(dropXunzhangObject.Get(), pos1, {1.0f, 1.0f, 1.0f});
    if (!clone)
        return;
    engine::Image *image = ImageOf(clone);
    // Recorded in the battle's tally only: the result screens credit it.
    const int type = CoinManager::GetInstance().DropXunzhang();
    // A result of -1 means no medal is left to drop. The clone was never activated, so it is
    // destroyed here, and the icon recorded for an earlier medal is kept.
    if (type == -1) {
        engine::Log::Error("掉落勋章 但是没有可掉落的了");
        if (image)
            image->gameObject()->SetActive(false);
        engine::Engine::Current().scene().Destroy(clone);
        return;
    }
    // A medal without a row still flies and stays counted, with an empty icon name.
    const CharacterInfoConfig *row = CharacterInfoConfig::characterInfoMap.Find(type);
    MyGameManager::fightDropXunzhangIcon = row ? row->xunzhangicon : std::string();
    // A found medal is no fault: its two lines are info, not error.
    engine::Log::Info("drop xunzhang : " + MyGameManager::fightDropXunzhangIcon);
    if (image) {
        image->gameObject()->SetActive(true);
        image->sprite = MyGameManager::fightDropXunzhangIcon;
    }
    clone->SetActive(true);
    if (auto *flight = clone->GetComponent<TianfushiCom>())
        flight->Init(DropPosition(pos1), DropPosition(pos2));
    engine::Log::Info("正常掉落勋章");
}

void JingshiView::ShowNextSpawnBtn() {
    screenparts::SetShown(nextSpawnBtn.Get() ? nextSpawnBtn->gameObject() : nullptr, true);
}

void JingshiView::HideNextSpawnBtn() {
    screenparts::SetShown(nextSpawnBtn.Get() ? nextSpawnBtn->gameObject() : nullptr, false);
}

// The sequence is given the battle's generation and a handle to the banner, not this view, so it
// can go on without the view.
void JingshiView::BossWarning() {
    engine::GameObject *banner = bossWarningObj.Get();
    screenparts::SetShown(banner, true);
    // Mended: the warning belongs to the battle and stops when the battle is left.
    if (MyGameManager *game = Main::GetGameManager())
        game->StartBattleSequence(
            BossWarningHideCor(MyGameManager::battleGeneration, engine::Handle<engine::GameObject>(banner)));
}

// The sound plays at 0, 1.5 and 3 seconds and the banner goes at 4 seconds.
engine::Sequence JingshiView::BossWarningHideCor(uint64_t generation, engine::Handle<engine::GameObject> banner) {
    screensound::Play(kWarningSound);
    co_await engine::WaitSeconds(1.5f);
    // Another battle may have started during the wait. Its generation differs, so the old sequence
    // ends here without playing a sound or hiding a banner in the new battle; the check is
    // repeated after each wait.
    if (!MyGameManager::IsCurrentBattle(generation))
        co_return;
    screensound::Play(kWarningSound);
    co_await engine::WaitSeconds(1.5f);
    if (!MyGameManager::IsCurrentBattle(generation))
        co_return;
    screensound::Play(kWarningSound);
    co_await engine::WaitSeconds(1.0f);
    if (!MyGameManager::IsCurrentBattle(generation))
        co_return;
    // Kept: a second warning's banner is hidden by the first one's end.
    screenparts::SetShown(banner.Get(), false);
}
