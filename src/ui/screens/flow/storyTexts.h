#pragma once

// The text ids and speakers the story, move-tutorial and tips screens show, in one place for the
// screens and the content validator (which wants each of them in every language).
namespace storytexts {

// The move tutorial's caption.
inline constexpr int kTeachMoveTitle = 2002;
// The dialogue lines: the opening story and the four boss stories.
inline constexpr int kFirstLine = 5001;
inline constexpr int kLastLine = 5015;
// The enemy types that speak in the boss stories (each has a portrait in the story view).
inline constexpr int kBossTypes[] = {15, 26, 36, 50};

} // namespace storytexts
