#pragma once

#include <cstdint>

#include "engine/core/FieldTraits.h"

// Rank of an enemy and body kind of a character, as authored on character templates.
enum class EnemyType : int32_t { Normal = 0, Jingying = 1, Boss = 2 };
enum class CharacterType : int32_t { normal = 0, fly = 1, dun = 2 };

template <>
struct engine::EnumNames<EnemyType> {
    static constexpr std::pair<const char *, int> values[] = {{"Normal", 0}, {"Jingying", 1}, {"Boss", 2}};
};

template <>
struct engine::EnumNames<CharacterType> {
    static constexpr std::pair<const char *, int> values[] = {{"normal", 0}, {"fly", 1}, {"dun", 2}};
};
