#pragma once

// Translate ids of the encyclopedia and the character list.
namespace baiketexts {

constexpr int kCharactersHeading = 183;
constexpr int kEnemiesHeading = 184;
// The cooldown label of a skill.
constexpr int kCooldownLabel = 2;
// The heading over a character's skills.
constexpr int kSkillHeading = 7601;
// The unit after a cooldown in seconds.
constexpr int kSecondsUnit = 7602;

} // namespace baiketexts
