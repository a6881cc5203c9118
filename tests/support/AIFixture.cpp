/*
 * Builds behaviour trees from JSON, binds them to a character and ticks them by hand. Tree does
 * the building, Task wraps a single task for it, and Run advances the result.
 */
#include "support/AIFixture.h"

#include "battle/entity/CharacterEntity.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/core/GameObject.h"

namespace test {

engine::BehaviorTree *AIBattle::Tree(CharacterEntity &c, const nlohmann::json &document) {
    auto *system = b().engine().GetSystem<engine::BehaviorTreeSystem>();
    if (!system)
        return nullptr;
    std::shared_ptr<engine::BehaviorTreeAsset> asset =
        engine::BehaviorTreeAsset::Parse(document, "test", system->tasks());
    if (!asset)
        return nullptr;
    engine::BehaviorTree *tree = engine::BehaviorTree::Instantiate(c.scene(), asset, c.gameObject()->transform());
    // The tasks reach their character through this handle, so it is set before the tree is first
    // ticked.
    if (tree)
        tree->mBaseEntity = engine::Handle<engine::Component>(&c);
    return tree;
}

engine::BehaviorTree *AIBattle::Task(CharacterEntity &c, const std::string &task, const nlohmann::json &fields) {
    return Tree(c, {{"root", {{"task", task}, {"fields", fields}}}});
}

engine::TaskStatus AIBattle::Run(engine::BehaviorTree &tree) {
    // The last status may stem from an earlier pass, so the counter decides: if it did not move,
    // this tick completed nothing and the answer is Running.
    int before = tree.completedPasses();
    tree.Tick();
    return tree.completedPasses() == before ? engine::TaskStatus::Running : tree.lastPassStatus();
}

} // namespace test
