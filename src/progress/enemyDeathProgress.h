#pragma once

// What an enemy's death changes in the player's progress, as one store change and in the order
// the battle relies on: the lifetime kill count, the kill-enemy tasks with the enemy's type, the
// spar reward, then the medal drop with its timer. The enemy keeps its own part: the
// notifications ("SetJingshiValue", "DropXunzhang"), the talent stone and the gold and diamond
// rolls, which only add to the battle's tally.
namespace enemydeath {

enum class Rank { Normal, Elite, Boss };

struct Result {
    // False when the change was not saved (nothing changed).
    bool saved = false;
    // A medal dropped: the battle's tally counts it and the timer restarted.
    bool medalDropped = false;
};

// `medalDraw` is a uniform draw in [0, 1) for an elite's medal chance.
Result Record(int enemyType, int spar, Rank rank, float medalDraw);
// An elite's medal chance at a difficulty (0 outside 0..4); a boss always drops, others never.
float EliteMedalChance(int difficulty);

} // namespace enemydeath
