/*
 * Holds one shared pool for each point type. GetInstance makes it on first use, and ResetForTests
 * puts a new one in its place and destroys the old, so references from an earlier GetInstance end
 * there.
 */
#include "pathfinding/VectorPool.h"

#include <memory>

namespace Lattice::PathFinding {

namespace {

// Created on first use (thread-safe static initialisation); a test may replace it between tests.
std::unique_ptr<VectorPool> &VectorInstance() {
    static std::unique_ptr<VectorPool> instance = std::make_unique<VectorPool>();
    return instance;
}

std::unique_ptr<Vector2Pool> &Vector2Instance() {
    static std::unique_ptr<Vector2Pool> instance = std::make_unique<Vector2Pool>();
    return instance;
}

} // namespace

// The base gets the number to make in advance, a function that makes a point and one that zeroes
// it.
VectorPool::VectorPool()
    : RecordPool<Vector3>(
          kMadeInAdvance, [] { return Vector3(); }, [](Vector3 &p) { p.Init(); }) {}

VectorPool &VectorPool::GetInstance() {
    return *VectorInstance();
}

void VectorPool::ResetForTests() {
    VectorInstance() = std::make_unique<VectorPool>();
}

Vector2Pool::Vector2Pool()
    : RecordPool<Vector2>(
          kMadeInAdvance, [] { return Vector2(); }, [](Vector2 &p) { p.Init(); }) {}

Vector2Pool &Vector2Pool::GetInstance() {
    return *Vector2Instance();
}

void Vector2Pool::ResetForTests() {
    Vector2Instance() = std::make_unique<Vector2Pool>();
}

} // namespace Lattice::PathFinding
