/*
 * Builds the engine's standard set of systems, then describes the built-in component types to the
 * registry. Each system is handed to the engine first and set up through the pointer AddSystem
 * returns, because the asset types are registered by the system objects themselves. Component
 * registration comes last and needs only the registry. The one choice made at run time is the
 * audio backend.
 */
#include "engine/runtime/standardSystems.h"

#include <string>

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/DebugDraw.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// A headless engine gets the silent backend without a device ever being tried, so nothing is
// logged in that case. Otherwise a failed open is logged as a warning and play goes on without
// sound.
std::unique_ptr<AudioBackend> ChooseAudioBackend(const EngineOptions &options) {
    if (options.headless)
        return std::make_unique<NullAudioBackend>();
    std::string why;
    // Open gives an empty pointer on failure and puts the reason in the string, which the warning
    // below quotes.
    if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(&why))
        return mixer;
    Log::Warning("No audio device (" + why + "); the game runs silent");
    return std::make_unique<NullAudioBackend>();
}

// Ties each collider's type name and field names to the C++ members they stand for. The strings
// are separate from the member names, so renaming a member leaves its registered name as it was.
void RegisterColliders(ComponentRegistry &registry) {
    registry.Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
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

} // namespace

void InstallStandardSystems(Engine &engine) {
    auto *audio = engine.AddSystem(std::make_unique<AudioSystem>(ChooseAudioBackend(engine.options()), engine.time()));
    audio->RegisterAssetType(engine.assets());
    auto *animation = engine.AddSystem(std::make_unique<AnimationSystem>(engine.time()));
    animation->RegisterAssetType(engine.assets());
    // This passes a pointer to the registry before the component types below are in it.
    animation->SetComponentRegistry(&engine.components());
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

} // namespace engine
