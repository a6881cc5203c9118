#pragma once

// The battle's spar as every popup reads and announces it: the counter lives in CoinManager, the top
// bar learns of each change only through "SetJingshiValue".
namespace battlespar {

int Current();
// Tells the top bar the spar now held.
void Announce();

} // namespace battlespar
