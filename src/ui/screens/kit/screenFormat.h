#pragma once

#include <string>

// The number formats the screens share.
namespace screenkit {

// "+60": a bonus or an offered amount.
std::string Plus(int amount);
// "+ 60": a reward being handed over (the space is part of the look).
std::string PlusSpaced(int amount);
// What stands between the gold held and a gold cost: " / " while both are below 100000, else "/"
// (the long numbers need the room).
std::string GoldSeparator(long long gold, long long cost);
// The gold held over the cost, the held amount in red when it falls short: "80 / 120" with the
// 80 wrapped in "<color=red>" and "</color>".
std::string GoldOverCost(long long gold, long long cost);

} // namespace screenkit
