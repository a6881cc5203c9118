#pragma once

#include <memory>
#include <string>

#include "data/BaseMoveInfo.h"
#include "data/BaseShapeInfo.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/LineMoveInfo.h"
#include "data/RectangleShape.h"
#include "data/RotateMoveInfo.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "data/SizeInfo.h"
#include "data/hitRecordTokens.h"
#include "engine/core/Log.h"

// Token forms of the two record families with kinds: hit-area shapes and the movement segments
// of area attacks (see hitRecordTokens.h for the conventions).
namespace hitrecords {

// The fields of a shape record of a known kind (rectangles: width before length).
template <class IO, class M>
void TransferShapeFields(IO &io, M &shape) {
    switch (shape.aoeShapeType) {
    case ShapeType::round:
        io.Float(static_cast<Like<RoundShape, M> &>(shape).radius);
        break;
    case ShapeType::sector: {
        auto &s = static_cast<Like<SectorShape, M> &>(shape);
        io.Float(s.halfAngle);
        io.Float(s.radius);
        break;
    }
    case ShapeType::half_halfRectangle: {
        auto &s = static_cast<Like<HalfHalfRectangleShape, M> &>(shape);
        io.Float(s.width);
        io.Float(s.length);
        break;
    }
    case ShapeType::halfRectangle: {
        auto &s = static_cast<Like<HalfRectangleShape, M> &>(shape);
        io.Float(s.width);
        io.Float(s.length);
        break;
    }
    case ShapeType::rectangle: {
        auto &s = static_cast<Like<RectangleShape, M> &>(shape);
        io.Float(s.width);
        io.Float(s.length);
        break;
    }
    case ShapeType::position:
        break;
    }
}

// A shape: its kind, then its fields. A kind without fields (position, -1) or an unknown kind
// reads no further token and keeps the holder's default shape, so a holder is never without one.
template <class IO, class P>
void TransferShape(IO &io, P &shape) {
    if constexpr (IO::kReading) {
        int type = 0;
        io.Int(type);
        std::unique_ptr<BaseShapeInfo> made = BaseShapeInfo::Create(static_cast<ShapeType>(type));
        if (!made) {
            if (type != static_cast<int>(ShapeType::position) && !io.buffer().failed())
                engine::Log::Warning("Unknown shape kind " + std::to_string(type) + "; the default shape is kept");
            return;
        }
        TransferShapeFields(io, *made);
        shape = std::move(made);
    } else {
        int type = shape ? static_cast<int>(shape->aoeShapeType) : static_cast<int>(ShapeType::position);
        io.Int(type);
        if (shape)
            TransferShapeFields(io, static_cast<const BaseShapeInfo &>(*shape));
    }
}

template <class IO, class M>
void TransferMoveFields(IO &io, M &move) {
    switch (move.moveType) {
    case MoveType::line: {
        auto &m = static_cast<Like<LineMoveInfo, M> &>(move);
        io.Float(m.angle);
        io.Float(m.speed);
        io.Bool(m.isFinishWhenAttack);
        io.Enum(m.moveTowardsType);
        io.Int(m.index);
        break;
    }
    case MoveType::size:
        io.Float(static_cast<Like<SizeInfo, M> &>(move).deltaRadius);
        break;
    case MoveType::rotate: {
        auto &m = static_cast<Like<RotateMoveInfo, M> &>(move);
        io.Bool(m.byOwner);
        io.Float(m.angleSpeed);
        break;
    }
    case MoveType::still:
        break;
    }
}

// Movement segments: a marked list of (time, kind, fields); an item of an unknown kind adds none.
template <class IO, class L>
void TransferMoveInfos(IO &io, L &list) {
    if constexpr (IO::kReading) {
        list.clear();
        tokenlists::ReadMarked(io.buffer(), [&](int) {
            float time = 0.0f;
            int type = 0;
            io.Float(time);
            io.Int(type);
            std::unique_ptr<BaseMoveInfo> move = BaseMoveInfo::Create(static_cast<MoveType>(type));
            if (!move)
                return;
            move->time = time;
            TransferMoveFields(io, *move);
            list.push_back(std::move(move));
        });
    } else {
        io.MarkedList(list, [&](const auto &move) {
            io.Float(move->time);
            int type = static_cast<int>(move->moveType);
            io.Int(type);
            TransferMoveFields(io, static_cast<const BaseMoveInfo &>(*move));
        });
    }
}

}  // namespace hitrecords
