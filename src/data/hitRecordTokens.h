#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "data/BeatenEffectModel.h"
#include "data/BeatenModel.h"
#include "data/BuffRateInfo.h"
#include "data/HitAmountsInfo.h"
#include "data/HitInfo.h"
#include "data/KeyedCurve.h"
#include "data/PositionInfo.h"
#include "data/tokenlists.h"

// Token forms of the hit sub-records shared by the skill and buff files, written once for the
// reader, the writer and the reference collector (IO is one of the three; M may be const).
namespace hitrecords {

// T with the constness of M, for downcasts of records that may be const.
template <class T, class M>
using Like = std::conditional_t<std::is_const_v<M>, const T, T>;

template <class IO, class M>
void TransferPositionInfo(IO &io, M &p) {
    PositionType type = io.Enum(p.positionType);
    io.Float(p.originalAngle);
    io.Float(p.originalDistance);
    if (type == PositionType::target) {
        io.Enum(p.findTargetType);
        io.Bool(p.useSelected);
        io.Int(p.index);
    } else if (type == PositionType::socket) {
        io.Int(p.socketID);
    }
}

template <class IO, class M>
void TransferHitAmounts(IO &io, M &h) {
    io.Enum(h.attackAmountsType);
    io.Int(h.numbers);
    io.Int(h.pvpMaxNumber);
    io.Int(h.pveMaxNumber);
}

template <class IO, class M>
void TransferBeaten(IO &io, M &b) {
    io.Float(b.beatenRatePVP);
    io.Float(b.beatenBackRatePVP);
    io.Float(b.beatenDownRatePVP);
    io.Float(b.backDistancePVP);
    io.Float(b.maxBackDistancePVP);
    io.Float(b.backDirectionPVP);
    io.Float(b.breakupDuration);
    io.Float(b.breakupSpeed);
    io.Float(b.attractPercent);
    io.Float(b.backDuration);
    io.Float(b.backSpeed);
}

template <class IO, class M>
void TransferBeatenEffect(IO &io, M &e) {
    io.TemplatePath(e.effectName);
    io.Int(e.socketID);
}

// Not in field order: the count comes first.
template <class IO, class M>
void TransferHitInfo(IO &io, M &h) {
    io.Int(h.hitCount);
    io.Float(h.drinkBloodPercent);
    io.TemplatePath(h.drinkBloodEffect);
    io.Float(h.hitInterval);
    io.Float(h.percent);
}

template <class IO, class L>
void TransferTargetTypes(IO &io, L &list) {
    io.MarkedList(list, [&](auto &t) { io.Enum(t); });
}

template <class IO, class L>
void TransferBuffRates(IO &io, L &list) {
    io.MarkedList(list, [&](auto &b) {
        io.Float(b.rate);
        io.BuffId(b.buffID);
    });
}

// A keyed curve as a plain list of (time, value, in, out, tangent mode). Reading replaces the
// curve's default keys, so a count of 0 leaves a curve without keys.
template <class IO, class C>
void TransferCurve(IO &io, C &curve) {
    if constexpr (IO::kReading) {
        std::vector<CurveKey> keys;
        io.PlainList(keys, [&](CurveKey &k) {
            io.Float(k.time);
            io.Float(k.value);
            io.Float(k.inTangent);
            io.Float(k.outTangent);
            io.Int(k.tangentMode);
        });
        curve.SetKeys(std::move(keys));
    } else {
        io.PlainList(curve.keys(), [&](const CurveKey &k) {
            io.Float(k.time);
            io.Float(k.value);
            io.Float(k.inTangent);
            io.Float(k.outTangent);
            io.Int(k.tangentMode);
        });
    }
}

}  // namespace hitrecords
