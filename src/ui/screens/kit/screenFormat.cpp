/*
 * Builds the amount texts the screens display.
 */
#include "ui/screens/kit/screenFormat.h"

namespace screenkit {

std::string Plus(int amount) {
    return "+" + std::to_string(amount);
}

std::string PlusSpaced(int amount) {
    return "+ " + std::to_string(amount);
}

// One long number is enough to drop the spaces: 99999 with 99999 gives " / ", 99999 with 100000
// gives "/".
std::string GoldSeparator(long long gold, long long cost) {
    return gold < 100000 && cost < 100000 ? " / " : "/";
}

std::string GoldOverCost(long long gold, long long cost) {
    std::string held = std::to_string(gold);
    if (gold < cost)
        held = "<color=red>" + held + "</color>";
    return held + GoldSeparator(gold, cost) + std::to_string(cost);
}

} // namespace screenkit
