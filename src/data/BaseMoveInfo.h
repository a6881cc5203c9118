#pragma once

#include <memory>

#include "data/skillTypes.h"

// One movement segment of an area attack; the kinds with fields derive from it.
class BaseMoveInfo {
public:
    explicit BaseMoveInfo(MoveType type) : moveType(type) {}
    virtual ~BaseMoveInfo() = default;

    // The record of a kind as read from a file; none for an unknown kind.
    static std::unique_ptr<BaseMoveInfo> Create(MoveType type);

    MoveType moveType;
    // How long the segment lasts, in seconds.
    float time = 0.0f;
};
