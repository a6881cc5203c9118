/*
 * Runs the move tutorial once its view is open. InitValue stores the hand's start and rearms the
 * ending, then each Update tests the hero's distance to the target and moves the hand one step
 * along its sweep. Close is reached from that test or from outside, and _closed lets it act only
 * once per InitValue. HideHand stops the sweep alone, so the distance test goes on without the
 * hand.
 */
#include "ui/screens/flow/TeachMoveView.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/NewTeachManager.h"
#include "core/AudioManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/storyTexts.h"

namespace {

constexpr const char *kViewName = "TeachMoveView";
constexpr const char *kMoveSound = "audio/ui/new_teach_move";
constexpr int kTitleTextId = storytexts::kTeachMoveTitle;

// The hand and the marker share the view as parent, so they move in anchored positions (which
// are right also in the frame the view was made, before its first layout).
engine::RectTransform *RectOf(engine::Image *image) {
    // Null for a missing image and also for one whose transform is not a RectTransform, so callers
    // test the result.
    return image ? dynamic_cast<engine::RectTransform *>(image->transform()) : nullptr;
}

} // namespace

void TeachMoveView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("TeachMoveViewAction");
}

void TeachMoveView::InitValue() {
    _tick = 0.0f;
    _closed = false;
    if (engine::RectTransform *hand = RectOf(moveImage.Get())) {
        engine::Vector2 start = hand->anchoredPosition();
        _originalPosition = {start.x, start.y, 0.0f};
    }
    if (engine::Text *title = titleText.Get())
        title->SetText(TranslateConfig::GetLValue(kTitleTextId));
}

void TeachMoveView::Update() {
    // The hero is looked up afresh each frame: a missing or dead one skips the check.
    EntityManager *entities = Main::GetEntityManager();
    CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
    if (!_closed && hero && hero->fightData.hp > 0 && !hero->characterInfo.isDead) {
        engine::Vector3 d = hero->GetPosition() - targetPosition;
        // Squared distances avoid a square root, and the test is strict: an offset of (1, 1, 0.9)
        // gives 2.81 and closes, while (1, 1, 1) gives exactly 3 and does not.
        if (d.x * d.x + d.y * d.y + d.z * d.z < kReachSquared)
            Close();
    }
    if (_hideHand)
        return;
    _tick += engine::Engine::Current().time().deltaTime();
    // Wrapping before the Lerp keeps the fraction from passing 1; the hand jumps back to its
    // start.
    if (_tick > _duration)
        _tick = 0.0f;
    engine::RectTransform *hand = RectOf(moveImage.Get());
    engine::RectTransform *target = RectOf(targetImage.Get());
    if (hand && target) {
        engine::Vector2 to = target->anchoredPosition();
        // Measured from the stored start, not from the hand's current place, which keeps the speed
        // even: at _tick 0.25 of _duration 1 the hand is a quarter of the way.
        engine::Vector3 at = engine::Vector3::Lerp(_originalPosition, {to.x, to.y, 0.0f}, _tick / _duration);
        hand->SetAnchoredPosition({at.x, at.y});
    }
}

void TeachMoveView::HideHand() {
    _hideHand = true;
    if (engine::Image *hand = moveImage.Get())
        hand->gameObject()->SetActive(false);
}

void TeachMoveView::Close() {
    if (_closed)
        return;
    // Set before the calls below, so a Close reached again through them returns at once.
    _closed = true;
    if (AudioManager *audio = Main::GetAudioManager()) {
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(kMoveSound, false, camera ? camera->transform() : nullptr, false);
    }
    if (NewTeachManager *teach = Main::GetNewTeachManager())
        teach->SetPass(NewTeachType::teach_3);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->StartGame();
}
