/*
 * Turns notes into samples and samples into 16-bit sound. Mix::Add runs an oscillator, shapes its
 * loudness and sums it into a buffer of doubles; Normalise then scales and rounds such a buffer,
 * and Measure reads levels from rounded samples. Sums in the buffer may pass 1.0, since nothing is
 * limited before Normalise.
 */
#include "Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sound_synth {

namespace {

constexpr int kTableSize = 4096;
constexpr double kPi = 3.14159265358979323846;

// sin(x) for |x| <= pi by its series: only additions and multiplications, so exactly reproducible.
double SeriesSine(double x) {
    double term = x;
    double sum = x;
    for (int n = 1; n < 20; ++n) {
        // Each term is built from the one before, without powers or factorials: at n = 1, x
        // becomes -x^3/6.
        term *= -x * x / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

const std::array<double, kTableSize + 1> &SineTable() {
    static const std::array<double, kTableSize + 1> table = [] {
        // The extra last entry lets Sine read table[i + 1] at i = 4095. Its angle of 2 pi folds
        // back to 0, so it equals the first entry and the wave closes.
        std::array<double, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            double x = 2.0 * kPi * static_cast<double>(i) / kTableSize;
            t[static_cast<size_t>(i)] = SeriesSine(x > kPi ? x - 2.0 * kPi : x);
        }
        return t;
    }();
    return table;
}

// phase in [0, 1).
double Sine(double phase) {
    const auto &table = SineTable();
    double position = phase * kTableSize;
    double whole = std::floor(position);
    size_t i = static_cast<size_t>(whole);
    double f = position - whole;
    return table[i] + (table[i + 1] - table[i]) * f;
}

} // namespace

uint64_t Rng::Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double NoteHz(int midi) {
    static const double ratios[12] = {1.0,
                                      1.0594630943592953,
                                      1.122462048309373,
                                      1.189207115002721,
                                      1.2599210498948732,
                                      1.3348398541700344,
                                      1.4142135623730951,
                                      1.4983070768766815,
                                      1.5874010519681994,
                                      1.681792830507429,
                                      1.7817974362806785,
                                      1.887748625363387};
    int offset = midi - 69;
    // Rounds down below note 69, where plain division would round towards zero and leave step
    // negative. Note 60 has offset -9, octave -1 and step 3: 440 * 1.1892 * 0.5 is about 261.6 Hz.
    int octave = offset >= 0 ? offset / 12 : -((11 - offset) / 12);
    int step = offset - octave * 12;
    double hz = 440.0 * ratios[step];
    for (; octave > 0; --octave)
        hz *= 2.0;
    for (; octave < 0; ++octave)
        hz *= 0.5;
    return hz;
}

Mix::Mix(double seconds, int frequency, bool loop)
    : _samples(static_cast<size_t>(seconds * frequency), 0.0), _frequency(frequency), _loop(loop) {}

void Mix::Add(const Note &note, Rng &rng) {
    const double f = _frequency;
    size_t first = static_cast<size_t>(note.start * f);
    size_t count = static_cast<size_t>(note.length * f);
    // At 16000 Hz a decay of 0.1 s gives 0.999375 per sample, leaving about 0.37 of the level
    // after 1600 samples.
    double decayFactor = note.decay > 0.0 ? 1.0 - 1.0 / (note.decay * f) : 1.0;
    double phase = 0.0;
    double smooth = 0.0;
    double level = 1.0;
    const size_t n = _samples.size();
    if (n == 0)
        return;
    // A looping note stops after one full turn of the buffer, so it adds to no sample twice.
    // Without looping it is cut at the end, even in mid-release.
    for (size_t i = 0; i < count && (_loop ? i < n : first + i < n); ++i) {
        double t = static_cast<double>(i) / f;
        double hz = note.startHz + (note.endHz - note.startHz) * (static_cast<double>(i) / static_cast<double>(count));
        // Summing the phase step by step lets a sweep bend without jumps; dropping the whole part
        // keeps it in the range Sine needs for its table index.
        phase += hz / f;
        phase -= std::floor(phase);
        double s = 0.0;
        switch (note.wave) {
        case Wave::Sine:
            s = Sine(phase);
            break;
        case Wave::Triangle:
            s = 1.0 - 4.0 * std::fabs(phase - 0.5);
            break;
        case Wave::Square:
            s = phase < 0.5 ? 0.6 : -0.6;
            break;
        case Wave::Saw:
            s = 2.0 * phase - 1.0;
            break;
        case Wave::Noise:
            // Takes one draw from rng per sample, so changing a noise note's length shifts the
            // numbers that later users of the same rng get.
            smooth += (1.0 - note.smoothing) * ((rng.Unit() * 2.0 - 1.0) - smooth);
            s = smooth;
            break;
        }
        double attack = note.attack > 0.0 ? std::min(1.0, t / note.attack) : 1.0;
        double release = note.release > 0.0 ? std::clamp((note.length - t) / note.release, 0.0, 1.0) : 1.0;
        _samples[(first + i) % n] += s * attack * release * level * note.amplitude;
        level *= decayFactor;
    }
}

Levels Measure(const std::vector<int16_t> &pcm) {
    double peak = 0.0, sum = 0.0;
    for (int16_t v : pcm) {
        double x = static_cast<double>(v) / 32768.0;
        peak = std::max(peak, std::fabs(x));
        sum += x * x;
    }
    Levels l;
    double rms = pcm.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.size()));
    l.peakDb = peak > 0.0 ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
    l.rmsDb = rms > 0.0 ? 20.0 * std::log10(rms) : -std::numeric_limits<double>::infinity();
    return l;
}

std::vector<int16_t> Normalise(const std::vector<double> &samples, double targetRmsDb, double ceilingDb) {
    double peak = 0.0, sum = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::fabs(s));
        sum += s * s;
    }
    double rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    double scale = 0.0;
    // The smaller factor wins: with rms 0.1, peak 0.8 and limits of -16 and -1 dB the factors are
    // about 1.585 and 1.114, so the ceiling decides and the sound stays below its loudness target.
    // Silence keeps scale 0 and avoids dividing by zero.
    if (rms > 0.0 && peak > 0.0)
        scale = std::min(std::pow(10.0, targetRmsDb / 20.0) / rms, std::pow(10.0, ceilingDb / 20.0) / peak);
    std::vector<int16_t> out;
    out.reserve(samples.size());
    for (double s : samples)
        out.push_back(static_cast<int16_t>(std::clamp(std::lround(s * scale * 32767.0), -32767l, 32767l)));
    return out;
}

} // namespace sound_synth
