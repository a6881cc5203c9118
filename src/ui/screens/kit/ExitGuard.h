#pragma once

// One way out per opening of a result screen. Its buttons stay live while the screen animates
// away, so a second press (OK twice, replay then OK, a late background tap) would start a second
// exit over the first. The first exit taken disarms every other one, and the background's delayed
// arming, until the screen opens again.
class ExitGuard {
public:
    // A new opening: the exits are live again and the background delay may arm it.
    void Arm() { ++_opening, _taken = false; }
    // True for the first exit of this opening; false for every later one.
    bool Take() {
        if (_taken)
            return false;
        _taken = true;
        return true;
    }
    bool taken() const { return _taken; }
    // Which opening this is: a delayed step started in one opening checks it is still current.
    unsigned opening() const { return _opening; }
    // A step of that opening may still act: no exit taken and no newer opening since.
    bool Live(unsigned opening) const { return !_taken && opening == _opening; }

private:
    unsigned _opening = 0;
    bool _taken = true;
};
