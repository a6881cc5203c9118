#include "SoundSynth.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "Voice.h"
#include "engine/audio/audioFormats.h"

namespace sound_synth {

namespace {

constexpr int kRate = SoundSynth::kFrequency;

uint64_t PathHash(const char *path) {
    uint64_t h = 1469598103934665603ull;
    for (const char *p = path; *p; ++p) {
        h ^= static_cast<uint8_t>(*p);
        h *= 1099511628211ull;
    }
    return h;
}

Note Tone(double start, double length, double hz, Wave wave, double amplitude, double decay = 0.0) {
    Note n;
    n.start = start;
    n.length = length;
    n.startHz = hz;
    n.endHz = hz;
    n.wave = wave;
    n.amplitude = amplitude;
    n.decay = decay;
    n.release = length < 0.1 ? length * 0.5 : 0.05;
    return n;
}

Note Sweep(double start, double length, double fromHz, double toHz, Wave wave, double amplitude) {
    Note n = Tone(start, length, fromHz, wave, amplitude);
    n.endHz = toHz;
    return n;
}

Note Noise(double start, double length, double amplitude, double smoothing, double decay = 0.0) {
    Note n = Tone(start, length, 0.0, Wave::Noise, amplitude, decay);
    n.smoothing = smoothing;
    return n;
}

// A bell: a few inharmonic partials that fade out.
void Bell(Mix &mix, Rng &rng, double start, double hz, double length, double amplitude) {
    mix.Add(Tone(start, length, hz, Wave::Sine, amplitude, length * 0.3), rng);
    mix.Add(Tone(start, length * 0.7, hz * 2.76, Wave::Sine, amplitude * 0.4, length * 0.2), rng);
    mix.Add(Tone(start, length * 0.4, hz * 5.4, Wave::Sine, amplitude * 0.2, length * 0.1), rng);
}

std::vector<int16_t> Effect(SoundKind kind, Rng &rng) {
    // A small detune per path keeps sounds of the same kind apart.
    double detune = 0.96 + rng.Unit() * 0.08;
    switch (kind) {
    case SoundKind::Click: {
        Mix mix(0.08, kRate);
        mix.Add(Sweep(0, 0.06, 1400 * detune, 900 * detune, Wave::Sine, 0.8), rng);
        mix.Add(Noise(0, 0.01, 0.3, 0.2), rng);
        return mix.ToPcm();
    }
    case SoundKind::RisingClick: {
        Mix mix(0.16, kRate);
        mix.Add(Tone(0, 0.06, 800 * detune, Wave::Triangle, 0.7), rng);
        mix.Add(Tone(0.07, 0.08, 1200 * detune, Wave::Triangle, 0.7), rng);
        return mix.ToPcm();
    }
    case SoundKind::Bell: {
        Mix mix(0.8, kRate);
        Bell(mix, rng, 0, NoteHz(84) * detune, 0.8, 0.7);
        return mix.ToPcm();
    }
    case SoundKind::Swoosh: {
        Mix mix(0.3, kRate);
        Note air = Noise(0, 0.28, 0.7, 0.9);
        air.attack = 0.08;
        air.release = 0.15;
        mix.Add(air, rng);
        mix.Add(Sweep(0, 0.25, 600 * detune, 200 * detune, Wave::Sine, 0.2), rng);
        return mix.ToPcm(0.6);
    }
    case SoundKind::Coin: {
        Mix mix(0.4, kRate);
        mix.Add(Tone(0, 0.08, NoteHz(88) * detune, Wave::Square, 0.3), rng);
        mix.Add(Tone(0.08, 0.3, NoteHz(95) * detune, Wave::Square, 0.3, 0.12), rng);
        return mix.ToPcm(0.6);
    }
    case SoundKind::Fanfare: {
        Mix mix(1.4, kRate);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            double length = i == 3 ? 0.7 : 0.16;
            mix.Add(Tone(i * 0.16, length, NoteHz(notes[i]) * detune, Wave::Triangle, 0.5, i == 3 ? 0.4 : 0.0), rng);
            mix.Add(Tone(i * 0.16, length, NoteHz(notes[i] + 12) * detune, Wave::Sine, 0.2, i == 3 ? 0.3 : 0.0), rng);
        }
        return mix.ToPcm();
    }
    case SoundKind::Lament: {
        Mix mix(1.9, kRate);
        const int notes[] = {76, 72, 69, 64};
        for (int i = 0; i < 4; ++i) {
            double length = i == 3 ? 0.9 : 0.3;
            mix.Add(Tone(i * 0.3, length, NoteHz(notes[i]) * detune, Wave::Triangle, 0.5, i == 3 ? 0.5 : 0.0), rng);
        }
        return mix.ToPcm();
    }
    case SoundKind::PageFlip: {
        Mix mix(0.22, kRate);
        mix.Add(Noise(0, 0.12, 0.6, 0.5, 0.04), rng);
        mix.Add(Noise(0.08, 0.1, 0.3, 0.6, 0.03), rng);
        return mix.ToPcm(0.6);
    }
    case SoundKind::Whoosh: {
        Mix mix(0.5, kRate);
        Note air = Noise(0, 0.5, 0.8, 0.95);
        air.attack = 0.2;
        air.release = 0.3;
        mix.Add(air, rng);
        return mix.ToPcm(0.6);
    }
    case SoundKind::PauseTone: {
        Mix mix(0.26, kRate);
        mix.Add(Tone(0, 0.12, 880 * detune, Wave::Sine, 0.6), rng);
        mix.Add(Tone(0.13, 0.12, 660 * detune, Wave::Sine, 0.6), rng);
        return mix.ToPcm();
    }
    case SoundKind::Cash: {
        Mix mix(0.5, kRate);
        mix.Add(Noise(0, 0.03, 0.4, 0.1), rng);
        Bell(mix, rng, 0.03, NoteHz(96) * detune, 0.45, 0.6);
        return mix.ToPcm();
    }
    case SoundKind::CoinShower: {
        Mix mix(0.8, kRate);
        for (int i = 0; i < 6; ++i)
            mix.Add(Tone(rng.Unit() * 0.6, 0.18, NoteHz(rng.Range(88, 100)), Wave::Square, 0.2, 0.06), rng);
        return mix.ToPcm(0.6);
    }
    case SoundKind::Chime: {
        Mix mix(0.65, kRate);
        const int notes[] = {79, 83, 86, 91};
        for (int i = 0; i < 4; ++i)
            mix.Add(Tone(i * 0.07, 0.35, NoteHz(notes[i]) * detune, Wave::Sine, 0.4, 0.12), rng);
        return mix.ToPcm();
    }
    case SoundKind::Alarm: {
        Mix mix(1.5, kRate);
        for (int i = 0; i < 8; ++i)
            mix.Add(Tone(i * 0.18, 0.17, (i % 2 ? 950 : 700) * detune, Wave::Square, 0.4), rng);
        return mix.ToPcm(0.7);
    }
    case SoundKind::Growl: {
        Mix mix(0.9, kRate);
        mix.Add(Sweep(0, 0.85, 80 * detune, 220 * detune, Wave::Saw, 0.5), rng);
        mix.Add(Noise(0, 0.85, 0.2, 0.9), rng);
        return mix.ToPcm();
    }
    case SoundKind::Shatter: {
        Mix mix(0.7, kRate);
        mix.Add(Noise(0, 0.6, 0.8, 0.2, 0.15), rng);
        for (int i = 0; i < 8; ++i)
            mix.Add(Tone(rng.Unit() * 0.3, 0.12, 2000 + rng.Unit() * 3000, Wave::Sine, 0.25, 0.04), rng);
        return mix.ToPcm();
    }
    case SoundKind::Shimmer: {
        Mix mix(1.3, kRate);
        const int steps[] = {0, 4, 7, 12, 16, 19, 24, 28, 31, 36, 40, 43};
        for (int i = 0; i < 12; ++i)
            mix.Add(Tone(i * 0.07, 0.4, NoteHz(60 + steps[i]) * detune, Wave::Sine, 0.3, 0.15), rng);
        Note pad = Tone(0, 1.2, NoteHz(48) * detune, Wave::Saw, 0.1);
        pad.attack = 0.3;
        pad.release = 0.5;
        mix.Add(pad, rng);
        return mix.ToPcm();
    }
    case SoundKind::Revive: {
        Mix mix(1.25, kRate);
        Note rise = Sweep(0, 0.6, 400 * detune, 1200 * detune, Wave::Sine, 0.4);
        rise.attack = 0.1;
        rise.release = 0.2;
        mix.Add(rise, rng);
        const int notes[] = {84, 88, 91};
        for (int i = 0; i < 3; ++i)
            Bell(mix, rng, 0.45 + i * 0.12, NoteHz(notes[i]) * detune, 0.5, 0.3);
        return mix.ToPcm();
    }
    case SoundKind::CalmLoop:
    case SoundKind::BattleLoop:
        break;
    }
    return {};
}

// Sixteen beats at 120 beats per minute: an eight-second loop of four bars whose notes all end
// before the loop wraps.
std::vector<int16_t> Music(bool battle, Rng &rng) {
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4 * kBeat;
    Mix mix(4 * kBar, kRate);
    int root = 57 + rng.Range(0, 5);
    // Calm: I vi IV V in major; battle: i VI III VII in minor.
    const int calmBars[4] = {0, 9, 5, 7};
    const int battleBars[4] = {0, 8, 3, 10};
    const bool calmMinor[4] = {false, true, false, false};
    const int calmScale[5] = {0, 2, 4, 7, 9};
    const int battleScale[5] = {0, 3, 5, 7, 10};
    const int *bars = battle ? battleBars : calmBars;
    const int *scale = battle ? battleScale : calmScale;
    for (int bar = 0; bar < 4; ++bar) {
        double t0 = bar * kBar;
        int chord = root + bars[bar];
        bool minor = battle ? bar == 0 : calmMinor[bar];
        for (int tone : {0, minor ? 3 : 4, 7}) {
            Note pad = Tone(t0, kBar, NoteHz(chord + tone), battle ? Wave::Saw : Wave::Triangle, battle ? 0.05 : 0.12);
            pad.attack = 0.3;
            pad.release = 0.5;
            mix.Add(pad, rng);
        }
        if (battle) {
            for (int e = 0; e < 8; ++e)
                mix.Add(Tone(t0 + e * kBeat / 2, 0.22, NoteHz(chord - 12), Wave::Square, 0.2, 0.1), rng);
            for (int b = 0; b < 4; ++b) {
                double tb = t0 + b * kBeat;
                Note kick = Sweep(tb, 0.2, 150, 45, Wave::Sine, 0.7);
                kick.decay = 0.08;
                mix.Add(kick, rng);
                if (b % 2 == 1)
                    mix.Add(Noise(tb, 0.15, 0.35, 0.3, 0.05), rng);
                mix.Add(Noise(tb + kBeat / 2, 0.04, 0.12, 0.0), rng);
            }
        } else {
            mix.Add(Tone(t0, 0.9, NoteHz(chord - 12), Wave::Sine, 0.3, 0.4), rng);
            mix.Add(Tone(t0 + 2 * kBeat, 0.9, NoteHz(chord - 12), Wave::Sine, 0.3, 0.4), rng);
        }
    }
    // The melody walks the scale in eighth notes, resting now and then.
    int degree = rng.Range(0, 4);
    for (int e = 0; e < 32; ++e) {
        int move = rng.Range(-2, 2);
        degree = std::clamp(degree + move, 0, 9);
        if (rng.Unit() > (battle ? 0.7 : 0.6))
            continue;
        int midi = root + 12 + scale[degree % 5] + 12 * (degree / 5);
        double start = e * kBeat / 2;
        mix.Add(Tone(start, 0.24, NoteHz(midi), battle ? Wave::Square : Wave::Sine, battle ? 0.12 : 0.25, 0.3), rng);
        if (battle)
            mix.Add(Tone(start, 0.24, NoteHz(midi), Wave::Triangle, 0.1, 0.3), rng);
    }
    return mix.ToPcm(0.7);
}

}  // namespace

SoundSynth::SoundSynth(uint64_t seed) : _seed(seed) {}

std::vector<int16_t> SoundSynth::Render(const SoundEntry &entry) const {
    Rng rng(_seed ^ PathHash(entry.path));
    if (entry.kind == SoundKind::CalmLoop || entry.kind == SoundKind::BattleLoop)
        return Music(entry.kind == SoundKind::BattleLoop, rng);
    return Effect(entry.kind, rng);
}

std::string SoundSynth::RenderWav(const SoundEntry &entry) const { return engine::EncodeWav(Render(entry), kFrequency, 1); }

int SoundSynth::WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors) const {
    int written = 0;
    for (const SoundEntry &entry : SoundCatalog()) {
        std::filesystem::path file = folder / (std::string(entry.path) + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string bytes = RenderWav(entry);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            if (errors)
                errors->push_back("cannot write " + file.string());
            continue;
        }
        ++written;
    }
    return written;
}

}  // namespace sound_synth
