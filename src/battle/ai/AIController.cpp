/*
 * Ties one behaviour tree to a character and counts down the pause between its casts. OnInit has
 * to succeed first, because it fills the handle that StartAI, StopAI, isRunning and tree resolve;
 * until then they do nothing, report false or return null. Both the character and the tree are
 * held by handle and resolved again at each use, so each method checks for null.
 */
#include "battle/ai/AIController.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "core/ResourceManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

AIController::AIController() = default;
AIController::~AIController() = default;

void AIController::OnInit(CharacterEntity *character, const std::string &aiFile) {
    entity = character;
    _aiFile = aiFile;
    if (!character)
        return;
    ResourceManager *resources = Main::GetResourceManager();
    std::shared_ptr<engine::BehaviorTreeAsset> asset;
    if (resources)
        asset = std::dynamic_pointer_cast<engine::BehaviorTreeAsset>(resources->GetAsset(aiFile));
    // The cast yields null both for a missing asset and for one of another type, so either case
    // falls through to the store.
    if (!asset) {
        engine::AssetStore &store = engine::Engine::Current().assets();
        if (store.Exists<engine::BehaviorTreeAsset>(aiFile))
            asset = store.Load<engine::BehaviorTreeAsset>(aiFile);
    }
    if (!asset) {
        engine::Log::Error("ai asset is null : " + aiFile);
        return;
    }
    // Kept: a tree taken from the cache is counted a second time here, as designed.
    if (resources)
        resources->AddAsset(aiFile, asset);
    engine::BehaviorTree *tree =
        engine::BehaviorTree::Instantiate(character->scene(), asset, character->gameObject()->transform());
    if (!tree)
        return;
    // The owner must be in place before the tasks awake, since AITask::OnAwake reads it once.
    tree->mBaseEntity = engine::Handle<engine::Component>(character);
    tree->SetEnabled(true);
    _hehaviour = tree;
}

void AIController::OnUpdate(float deltaTime) {
    CharacterEntity *character = entity.Get();
    if (!character || character->state == StateType::SkillState)
        return;
    // The last step may end slightly below zero, for example 0.01 - 0.016 = -0.006, and the
    // countdown then stops.
    if (fightIntervel > 0.0f)
        fightIntervel -= deltaTime;
}

void AIController::StartAI() {
    if (engine::BehaviorTree *t = _hehaviour.Get())
        t->SetEnabled(true);
}

void AIController::StopAI() {
    if (engine::BehaviorTree *t = _hehaviour.Get())
        t->SetEnabled(false);
}

bool AIController::isRunning() const {
    engine::BehaviorTree *t = _hehaviour.Get();
    return t && t->enabled();
}

engine::BehaviorTree *AIController::tree() const {
    return _hehaviour.Get();
}
