// The own team's battle set-up, its end and the frame's input (the lists are in SelfTeamManager.cpp).
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/ai/AIController.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/battleAssets.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "progress/LevelManager.h"

namespace {

// Counts one finished load and tells the loading screen. Failed spawns are counted through here
// too; a load that was never counted would keep the share below 1. The count rises even when there
// is no notification manager to tell.
void LoadedOne() {
    MyGameManager::currentLoadedNumberStartFightScene += 1;
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::LoadingProgress);
}

// Starts the scene's music one frame after the scene object has loaded. The battle may have ended
// during that frame, so the generation taken at set-up is compared first; a stale one leaves
// currentMusic and the audio untouched.
engine::Sequence PlaySceneMusicCor(uint64_t generation, std::string music) {
    co_await engine::NextFrame();
    if (!MyGameManager::IsCurrentBattle(generation))
        co_return;
    SelfTeamManager::currentMusic = music;
    if (AudioManager *audio = Main::GetAudioManager()) {
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(music, true, camera ? camera->transform() : nullptr, true);
    }
}

// Hides the object again on the next frame, in case something switched it on after the load
// callback hid it. It takes a handle because the object may be gone by then.
engine::Sequence HideMarkerCor(engine::Handle<engine::GameObject> holder) {
    co_await engine::NextFrame();
    if (engine::GameObject *h = holder.Get())
        h->SetActive(false);
}

} // namespace

void SelfTeamManager::Update(float deltaTime) {
    (void)deltaTime;
    input.Update(*this);
}

bool SelfTeamManager::CreateZhujueAndShuijingAndScene() {
    // Checked before anything is counted or spawned, so a refused scene leaves the loading numbers
    // as they were.
    std::optional<battleassets::SceneEntry> entry = battleassets::SceneFor(LevelManager::scene);
    if (!entry || !entry->crystalPosition) {
        // Mended: a scene without a crystal place is refused instead of fought without a crystal.
        engine::Log::Error("Battle refused: scene " + std::to_string(LevelManager::scene) + " has no crystal place");
        return false;
    }
    EntityManager *entities = Main::GetEntityManager();
    // One each for the crystal, the scene object and the tap marker. Added before the first spawn,
    // so a load that finishes at once is not measured against a total that is too small: with
    // nothing else counted, the crystal alone gives 1 of 3. A new load added here needs its own
    // LoadedOne().
    if (!entities)
        return false;
    // Mended: the battle waits for every load it starts, so the share ends at exactly 1.
    MyGameManager::loadingObjectNumberStartFightScene += 3;

    EntityModel crystal;
    crystal.id = entities->CreateID();
    crystal.path = std::string(entry->crystal);
    crystal.position = *entry->crystalPosition;
    crystal.loadFinishCallback = [](engine::GameObject *) { LoadedOne(); };
    // The default path spawns from a copy, because crystal.path is still needed for the error
    // message below.
    CharacterEntity *spawned =
        crystalSpawner ? crystalSpawner(crystal) : entities->OnSpawn<CrystalEntity>(EntityModel(crystal));
    if (!spawned) {
        engine::Log::Error("The crystal " + crystal.path + " could not be spawned");
        // Without an entity this counts the load in the callback's place, and the set-up goes on
        // with shuijingEntity empty.
        LoadedOne();
    }
    shuijingEntity = spawned;

    EntityModel scene;
    scene.id = entities->CreateID();
    scene.path = std::string(entry->sceneObject);
    scene.isStageLayer = false;
    // Taken now and captured by value: the callback may run after this method has returned, and
    // even after this battle has ended.
    const uint64_t generation = MyGameManager::battleGeneration;
    std::string music(entry->music);
    // The body can be null. Nothing is activated then, but the music is still started and the load
    // still counted, so the loading share can finish.
    scene.loadFinishCallback = [generation, music](engine::GameObject *body) {
        if (body) {
            body->SetActive(true);
            if (body->transform()->childCount() > 0)
                body->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
        if (MyGameManager *game = Main::GetGameManager())
            game->StartBattleSequence(PlaySceneMusicCor(generation, music));
        LoadedOne();
    };
    if (!entities->OnSpawn<BaseStageEntity>(std::move(scene))) {
        engine::Log::Error("The scene object " + std::string(entry->sceneObject) + " could not be spawned");
        LoadedOne();
    }
    CreateMoveEffect();
    return true;
}

// Spawns the tap marker and keeps it in moveEffect. It does not raise the loading total itself:
// its share is part of the 3 added by CreateZhujueAndShuijingAndScene, so calling it alone would
// count a finished load that was never announced.
void SelfTeamManager::CreateMoveEffect() {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    EntityModel marker;
    marker.id = entities->CreateID();
    marker.path = std::string(battleassets::kTapMarker);
    marker.loadFinishCallback = [](engine::GameObject *body) {
        // The parent is switched off, not the body itself, so showing the marker later means
        // activating that parent.
        engine::Transform *parent = body ? body->transform()->parent() : nullptr;
        if (parent) {
            parent->gameObject()->SetActive(false);
            if (Main *main = Main::GetInstance())
                main->StartSequence(HideMarkerCor(parent->gameObject()));
        }
        LoadedOne();
    };
    BaseStageEntity *spawned = entities->OnSpawn<BaseStageEntity>(std::move(marker));
    if (!spawned) {
        LoadedOne();
        return;
    }
    spawned->sort = false;
    moveEffect = spawned;
}

void SelfTeamManager::ResetBattleReferences() {
    target = {};
    tapUI = false;
    input.Reset();
    // Mended: the selection marker no longer rides on an enemy of an earlier battle.
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        if (BaseStageEntity *marker = enemies->selectEffect.Get())
            if (engine::GameObject *body = marker->body()) {
                // The body goes back under the marker entity's own transform before it is hidden;
                // left under an enemy, it would share that enemy's fate when the enemy is
                // destroyed.
                body->transform()->SetParent(marker->transform(), false);
                body->SetActive(false);
            }
}
