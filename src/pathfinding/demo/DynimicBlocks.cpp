/*
 * Creates a path finder block one frame after Start, then each frame moves it and copies its
 * position onto the object. Until Make has run, dynimickBlock is null and Update does nothing.
 * Make keeps one shared pointer and hands another to the world.
 */
#include "pathfinding/demo/DynimicBlocks.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/DynamicBlock.h"
#include "pathfinding/World.h"
#include "pathfinding/engineVectors.h"

namespace Lattice::PathFinding {

void DynimicBlocks::Start() {
    StartSequence(MakeLater(this));
}

engine::Sequence DynimicBlocks::MakeLater(engine::Handle<DynimicBlocks> self) {
    co_await engine::NextFrame{};
    if (DynimicBlocks *blocks = self.Get())
        blocks->Make();
}

void DynimicBlocks::Make() {
    World &world = World::GetInstance();
    auto block = std::make_shared<DynamicBlock>();
    block->speed = 1.0f;
    block->Init({dynimicBlockID, FromEngine(transform()->position()), halfWidth, halfLength}, world);
    const engine::Transform *first = pos1.Get();
    const engine::Transform *second = pos2.Get();
    // An unset end falls back to block->position, so this must follow Init; with both unset the
    // two ends coincide.
    block->InitPos(first ? FromEngine(first->position()) : block->position,
                   second ? FromEngine(second->position()) : block->position);
    dynimickBlock = block;
    world.AddBlock(std::move(block));
}

void DynimicBlocks::Update() {
    if (!dynimickBlock)
        return;
    dynimickBlock->Move(engine::Engine::Current().time().deltaTime());
    dynimickBlock->Deal();
    transform()->SetPosition(ToEngine(dynimickBlock->position));
}

} // namespace Lattice::PathFinding
