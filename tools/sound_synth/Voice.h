#pragma once

#include <cstdint>
#include <vector>

// Deterministic building blocks of the synthesiser: a seeded generator, oscillators, envelopes and a
// float mix buffer.
namespace sound_synth {

// SplitMix64: the same sequence from the same seed everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    uint64_t Next();
    // [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // [lo, hi].
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

private:
    uint64_t _state;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One note: a wave sweeping linearly from startHz to endHz, with linear attack and release and an
// optional exponential-like decay (a per-sample factor) in between.
struct Note {
    double start = 0.0;
    double length = 0.1;
    double startHz = 440.0;
    double endHz = 440.0;
    Wave wave = Wave::Sine;
    double amplitude = 0.5;
    double attack = 0.005;
    double release = 0.05;
    // Seconds for the level to fall to about a third; 0 keeps it steady.
    double decay = 0.0;
    // 0..1: how much a noise note is smoothed (a one-pole low-pass).
    double smoothing = 0.0;
};

class Mix {
public:
    // A looping mix wraps what runs past its end round to its start, so the loop has no seam.
    Mix(double seconds, int frequency, bool loop = false);
    void Add(const Note &note, Rng &rng);
    const std::vector<double> &samples() const { return _samples; }
    double seconds() const { return static_cast<double>(_samples.size()) / _frequency; }

private:
    std::vector<double> _samples;
    int _frequency;
    bool _loop;
};

// Peak and loudness (the root mean square) in decibels below full scale; -inf for silence.
struct Levels {
    double peakDb = 0.0;
    double rmsDb = 0.0;
};
Levels Measure(const std::vector<int16_t> &pcm);
// Scales to the loudness target, lowered where the peak would pass the ceiling, and rounds to
// 16-bit; silence stays silent.
std::vector<int16_t> Normalise(const std::vector<double> &samples, double targetRmsDb, double ceilingDb);

// The frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(int midi);

} // namespace sound_synth
