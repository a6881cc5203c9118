#pragma once

#include <string>

class FightData;

// What the combat formula needs of the two sides of a hit. The entity classes implement it:
// characters (attacker and defender) and attack objects (attacker, with a copy of their
// caster's FightData).
class FightParty {
public:
    virtual ~FightParty() = default;

    // The owner deals magic damage (against magic defence).
    virtual bool IsMagic() const = 0;
    virtual bool IsEnemy() const = 0;
    // The defender's attribute block; null when it has none.
    virtual FightData *GetFightData() = 0;
    // Number of sockets of the body (the crit effect shows at the head socket, index 2).
    virtual int SocketCount() const = 0;
    // The body's object name, for log lines.
    virtual std::string PartyName() const = 0;
};
