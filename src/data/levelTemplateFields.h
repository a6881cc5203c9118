#pragma once

#include "data/LevelModel.h"
#include "engine/core/FieldTraits.h"

// How the records of a level round template are read from its JSON: an object per record with
// the field names as members ({"levelID": 1, "roundList": [{"enemyList": [{"enemyType": 3,
// "birthTime": 2, ...}]}]}). A member of the wrong type or an unknown member is reported
// through the template's context and skipped; the rest of the record is still read.

template <>
struct engine::FieldTraits<EnemyModel> {
    static bool Read(const nlohmann::json &j, EnemyModel &out, const FieldReadContext &ctx);
    static void Copy(const EnemyModel &src, EnemyModel &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct engine::FieldTraits<RoundModel> {
    static bool Read(const nlohmann::json &j, RoundModel &out, const FieldReadContext &ctx);
    static void Copy(const RoundModel &src, RoundModel &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct engine::FieldTraits<LevelModel> {
    static bool Read(const nlohmann::json &j, LevelModel &out, const FieldReadContext &ctx);
    static void Copy(const LevelModel &src, LevelModel &dst, const FieldCopyContext &) { dst = src; }
};
