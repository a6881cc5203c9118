#include "engine/standardSystems.h"

#include <string>

#include "engine/AnimationSystem.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/BehaviorTree.h"
#include "engine/BehaviorTreeSystem.h"
#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/CharacterController.h"
#include "engine/CircleCollider2D.h"
#include "engine/DebugDraw.h"
#include "engine/Engine.h"
#include "engine/HeightFieldCollider.h"
#include "engine/Log.h"
#include "engine/MixerAudioBackend.h"
#include "engine/NullAudioBackend.h"
#include "engine/PhysicsWorld.h"
#include "engine/SphereCollider.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend> ChooseAudioBackend(const EngineOptions &options) {
    if (options.headless)
        return std::make_unique<NullAudioBackend>();
    std::string why;
    if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(&why))
        return mixer;
    Log::Warning("No audio device (" + why + "); the game runs silent");
    return std::make_unique<NullAudioBackend>();
}

void RegisterColliders(ComponentRegistry &registry) {
    registry.Register<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    registry.Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    registry.Register<HeightFieldCollider>("HeightFieldCollider")
        .Field("size", &HeightFieldCollider::size)
        .Field("resolutionX", &HeightFieldCollider::resolutionX)
        .Field("resolutionZ", &HeightFieldCollider::resolutionZ)
        .Field("heights", &HeightFieldCollider::heights);
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size);
    registry.Register<CircleCollider2D>("CircleCollider2D")
        .Field("offset", &CircleCollider2D::offset)
        .Field("radius", &CircleCollider2D::radius);
    registry.Register<CharacterController>("CharacterController")
        .Field("center", &CharacterController::center)
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("groundSnapDistance", &CharacterController::groundSnapDistance)
        .Field("groundLayerMask", &CharacterController::groundLayerMask);
}

}  // namespace

void InstallStandardSystems(Engine &engine) {
    auto *audio = engine.AddSystem(std::make_unique<AudioSystem>(ChooseAudioBackend(engine.options()), engine.time()));
    audio->RegisterAssetType(engine.assets());
    auto *animation = engine.AddSystem(std::make_unique<AnimationSystem>(engine.time()));
    animation->RegisterAssetType(engine.assets());
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    auto *trees = engine.AddSystem(std::make_unique<BehaviorTreeSystem>());
    trees->RegisterAssetType(engine.assets());
    engine.AddSystem(std::make_unique<DebugDraw>());

    ComponentRegistry &registry = engine.components();
    Animator::RegisterType(registry);
    AudioSource::RegisterType(registry);
    BehaviorTree::RegisterType(registry);
    RegisterColliders(registry);
}

}  // namespace engine
