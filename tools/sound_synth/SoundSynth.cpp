/*
 * Synthesises the game's sounds as 16-bit mono samples by mixing short notes, and writes them with
 * a JSON list of their measurements. Render seeds a random source from the seed and the entry's
 * path, lets Music or Effect fill a mix, and normalises it. Build checks and renders the whole
 * catalogue in memory, and WriteAll puts the result on disk, so a bad recipe stops the run before
 * a file is written. The helpers share one random source per sound, so adding or reordering draws
 * changes what follows in that sound.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Voice.h"
#include "data/fileWrite.h"
#include "engine/audio/audioFormats.h"

namespace sound_synth {

namespace {

constexpr int kRate = SoundSynth::kFrequency;

// Mixes in one byte at a time by exclusive-or and multiplication, so the order of characters
// counts. It is written out because std::hash may give other values with another library. The cast
// keeps the result independent of whether char is signed, and the unsigned overflow is well
// defined.
uint64_t PathHash(const std::string &path) {
    uint64_t h = 1469598103934665603ull;
    for (char c : path) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The base for the note helpers: start and length are in seconds, and equal start and end
// frequencies hold the pitch steady.
Note Tone(double start, double length, double hz, Wave wave, double amplitude, double decay = 0.0) {
    Note n;
    n.start = start;
    n.length = length;
    n.startHz = hz;
    n.endHz = hz;
    n.wave = wave;
    n.amplitude = amplitude;
    n.decay = decay;
    // Short notes fade over half their length so that the release cannot outlast them: 0.04
    // seconds gives 0.02. From 0.1 seconds on it is a fixed 0.05, and the two rules meet there.
    n.release = length < 0.1 ? length * 0.5 : 0.05;
    return n;
}

// Built on Tone, so it follows the same release rule; only the end frequency differs.
Note Sweep(double start, double length, double fromHz, double toHz, Wave wave, double amplitude, double decay = 0.0) {
    Note n = Tone(start, length, fromHz, wave, amplitude, decay);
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
    // Higher partials are quieter and shorter. For 1000 Hz, one second and amplitude 0.5, the
    // three are 1000 Hz at 0.5, 2760 Hz at 0.2 for 0.7 seconds and 5400 Hz at 0.1 for 0.4 seconds.
    mix.Add(Tone(start, length, hz, Wave::Sine, amplitude, length * 0.3), rng);
    mix.Add(Tone(start, length * 0.7, hz * 2.76, Wave::Sine, amplitude * 0.4, length * 0.2), rng);
    mix.Add(Tone(start, length * 0.4, hz * 5.4, Wave::Sine, amplitude * 0.2, length * 0.1), rng);
}

// A falling cry and a thud: deaths differ by voice (pitch, wave) and weight.
void Death(Mix &mix, Rng &rng, double L, double p, double hz, Wave wave, double thud) {
    // The cry drops to 45 percent of its starting pitch: 330 Hz with p at 1 ends at 148.5 Hz. Its
    // attack and release replace the ones Tone chose.
    Note cry = Sweep(0, L * 0.6, hz * p, hz * p * 0.45, wave, 0.5);
    cry.attack = 0.02;
    cry.release = L * 0.25;
    mix.Add(cry, rng);
    mix.Add(Sweep(0, L * 0.6, hz * p * 1.5, hz * p * 0.7, Wave::Sine, 0.2), rng);
    // The thud starts at 45 percent of the length, before the cry ends at 60 percent, so they
    // overlap. The weight raises its starting pitch: with p at 1, a weight of 2.0 starts at 240 Hz
    // and 0.4 at 48 Hz, and both end at 40 Hz.
    Note body = Sweep(L * 0.45, L * 0.5, 120 * p * thud, 40, Wave::Sine, 0.7, 0.12);
    mix.Add(body, rng);
    mix.Add(Noise(L * 0.45, L * 0.3, 0.35 * thud, 0.8, 0.06), rng);
}

// Fills one mix by kind. Most times are fractions of the length L, but some are fixed seconds, so
// a kind that uses L minus a constant needs an entry longer than that constant.
std::vector<double> Effect(const SoundEntry &entry, Rng &rng) {
    const double L = LengthOf(entry);
    // A frequency factor: the entry's pitch counts semitones around note 69 (440 Hz), so 12
    // doubles it, and a random draw detunes it by up to two percent either way. This is the first
    // draw for an effect.
    const double p = NoteHz(69 + entry.pitch) / 440.0 * (0.98 + rng.Unit() * 0.04);
    Mix mix(L, kRate);
    switch (entry.kind) {
    case SoundKind::Click:
        mix.Add(Sweep(0, L * 0.75, 1400 * p, 900 * p, Wave::Sine, 0.8), rng);
        mix.Add(Noise(0, 0.01, 0.3, 0.2), rng);
        break;
    case SoundKind::RisingClick:
        mix.Add(Tone(0, L * 0.3, 800 * p, Wave::Triangle, 0.7), rng);
        mix.Add(Tone(L * 0.35, L * 0.4, 1200 * p, Wave::Triangle, 0.7), rng);
        break;
    case SoundKind::Bell:
        Bell(mix, rng, 0, NoteHz(84) * p, L, 0.7);
        break;
    case SoundKind::Swoosh: {
        Note air = Noise(0, L * 0.95, 0.7, 0.9);
        // The swell and fade take 25 and 50 percent of L, which fits in the note's 95 percent.
        // Tone's default release would end the noise abruptly.
        air.attack = L * 0.25;
        air.release = L * 0.5;
        mix.Add(air, rng);
        mix.Add(Sweep(0, L * 0.8, 600 * p, 200 * p, Wave::Sine, 0.2), rng);
        break;
    }
    case SoundKind::Coin:
        mix.Add(Tone(0, 0.08, NoteHz(88) * p, Wave::Square, 0.3), rng);
        // Starts as the first note stops, seven semitones higher, and ends 0.02 seconds before the
        // sound does.
        mix.Add(Tone(0.08, L - 0.1, NoteHz(95) * p, Wave::Square, 0.3, 0.12), rng);
        break;
    case SoundKind::Gem:
        // Later bells start 0.06 seconds apart and are shortened by the same amount, so the three
        // end together at L.
        for (int i = 0; i < 3; ++i)
            Bell(mix, rng, i * 0.06, NoteHz(91 + 4 * i) * p, L - i * 0.06, 0.4);
        break;
    case SoundKind::Medal:
        mix.Add(Noise(0, 0.02, 0.3, 0.1), rng);
        Bell(mix, rng, 0.0, NoteHz(79) * p, L, 0.5);
        Bell(mix, rng, 0.12, NoteHz(86) * p, L - 0.12, 0.4);
        break;
    case SoundKind::Fanfare: {
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            // The last note is held: it starts at 0.48 seconds and lasts L minus 0.5, ending 0.02
            // before the end. The other three last one step of 0.16.
            double length = i == 3 ? L - 0.5 : 0.16;
            mix.Add(Tone(i * 0.16, length, NoteHz(notes[i]) * p, Wave::Triangle, 0.5, i == 3 ? 0.4 : 0.0), rng);
            mix.Add(Tone(i * 0.16, length, NoteHz(notes[i] + 12) * p, Wave::Sine, 0.2, i == 3 ? 0.3 : 0.0), rng);
        }
        break;
    }
    case SoundKind::Lament: {
        const int notes[] = {76, 72, 69, 64};
        // Four falling notes, 0.3 seconds apart. The last starts at 0.9 and lasts L minus 0.95, so
        // it stops 0.05 short of the end.
        for (int i = 0; i < 4; ++i)
            mix.Add(
                Tone(i * 0.3, i == 3 ? L - 0.95 : 0.3, NoteHz(notes[i]) * p, Wave::Triangle, 0.5, i == 3 ? 0.5 : 0.0),
                rng);
        break;
    }
    case SoundKind::PageFlip:
        // Two bursts that overlap: the second, quieter one begins at 35 percent of L, before the
        // first ends at 55 percent.
        mix.Add(Noise(0, L * 0.55, 0.6, 0.5, 0.04), rng);
        mix.Add(Noise(L * 0.35, L * 0.45, 0.3, 0.6, 0.03), rng);
        break;
    case SoundKind::Whoosh: {
        Note air = Noise(0, L, 0.8, 0.95);
        air.attack = L * 0.4;
        air.release = L * 0.5;
        mix.Add(air, rng);
        break;
    }
    case SoundKind::PauseTone:
        mix.Add(Tone(0, L * 0.45, 880 * p, Wave::Sine, 0.6), rng);
        mix.Add(Tone(L * 0.5, L * 0.45, 660 * p, Wave::Sine, 0.6), rng);
        break;
    case SoundKind::Cash:
        mix.Add(Noise(0, 0.03, 0.4, 0.1), rng);
        Bell(mix, rng, 0.03, NoteHz(96) * p, L - 0.05, 0.6);
        break;
    case SoundKind::CoinShower:
        // Starts are scattered up to L minus 0.2, and a coin lasts 0.18, so even the latest
        // finishes inside the sound.
        for (int i = 0; i < 6; ++i)
            mix.Add(Tone(rng.Unit() * (L - 0.2), 0.18, NoteHz(rng.Range(88, 100)) * p, Wave::Square, 0.2, 0.06), rng);
        break;
    case SoundKind::Chime: {
        const int notes[] = {79, 83, 86, 91};
        for (int i = 0; i < 4; ++i)
            mix.Add(Tone(i * 0.07, L * 0.5, NoteHz(notes[i]) * p, Wave::Sine, 0.4, 0.12), rng);
        break;
    }
    case SoundKind::Alarm:
        // Eight equal slices alternate between 700 and 950 Hz, with 0.01 seconds of silence after
        // each so that the changes are heard as separate beeps.
        for (int i = 0; i < 8; ++i)
            mix.Add(Tone(i * L / 8.0, L / 8.0 - 0.01, (i % 2 ? 950 : 700) * p, Wave::Square, 0.4), rng);
        break;
    case SoundKind::Growl:
        mix.Add(Sweep(0, L * 0.95, 80 * p, 220 * p, Wave::Saw, 0.5), rng);
        mix.Add(Noise(0, L * 0.95, 0.2, 0.9), rng);
        break;
    case SoundKind::Shatter:
        mix.Add(Noise(0, L * 0.85, 0.8, 0.2, 0.15), rng);
        // The shards take random pitches from 2000 to 5000 Hz in the first 40 percent of L. They
        // leave out p, so the entry's pitch does not move them.
        for (int i = 0; i < 8; ++i)
            mix.Add(Tone(rng.Unit() * L * 0.4, 0.12, 2000 + rng.Unit() * 3000, Wave::Sine, 0.25, 0.04), rng);
        break;
    case SoundKind::Shimmer: {
        // Semitones above note 60. The run starts a note every 0.07 seconds, so the twelfth begins
        // at 0.77 and ends at 1.17, over a low pad that lasts nearly the whole sound.
        const int steps[] = {0, 4, 7, 12, 16, 19, 24, 28, 31, 36, 40, 43};
        for (int i = 0; i < 12; ++i)
            mix.Add(Tone(i * 0.07, 0.4, NoteHz(60 + steps[i]) * p, Wave::Sine, 0.3, 0.15), rng);
        Note pad = Tone(0, L - 0.1, NoteHz(48) * p, Wave::Saw, 0.1);
        pad.attack = 0.3;
        pad.release = 0.5;
        mix.Add(pad, rng);
        break;
    }
    case SoundKind::Revive: {
        Note rise = Sweep(0, 0.6, 400 * p, 1200 * p, Wave::Sine, 0.4);
        rise.attack = 0.1;
        rise.release = 0.2;
        mix.Add(rise, rng);
        const int notes[] = {84, 88, 91};
        // The first bell enters at 0.45 seconds, while the rise is still sounding until 0.6; the
        // third starts at 0.69 and ends at 1.19.
        for (int i = 0; i < 3; ++i)
            Bell(mix, rng, 0.45 + i * 0.12, NoteHz(notes[i]) * p, 0.5, 0.3);
        break;
    }
    case SoundKind::HitSlash:
        mix.Add(Noise(0, L * 0.6, 0.7, 0.3, 0.05), rng);
        mix.Add(Sweep(0, L * 0.5, 3000 * p, 1200 * p, Wave::Sine, 0.25, 0.06), rng);
        // The low layer ends at a fixed 90 Hz whatever the entry's pitch, so p changes only where
        // the fall begins.
        mix.Add(Sweep(0.01, L * 0.4, 220 * p, 90, Wave::Sine, 0.5, 0.05), rng);
        break;
    case SoundKind::HitPierce:
        mix.Add(Noise(0, 0.05, 0.6, 0.1, 0.02), rng);
        mix.Add(Sweep(0, L * 0.5, 900 * p, 300 * p, Wave::Triangle, 0.5, 0.05), rng);
        break;
    case SoundKind::HitBlunt:
        mix.Add(Sweep(0, L * 0.9, 160 * p, 45, Wave::Sine, 0.9, 0.1), rng);
        mix.Add(Noise(0, L * 0.5, 0.5, 0.85, 0.06), rng);
        break;
    case SoundKind::HitClaw:
        // Three bursts of 0.08 seconds start 0.05 apart, so neighbours overlap by 0.03 and are
        // heard as one raking hit.
        for (int i = 0; i < 3; ++i)
            mix.Add(Noise(i * 0.05, 0.08, 0.6, 0.4, 0.03), rng);
        mix.Add(Sweep(0, L * 0.6, 500 * p, 200 * p, Wave::Saw, 0.25, 0.08), rng);
        break;
    case SoundKind::HitMagic:
        mix.Add(Sweep(0, L * 0.8, 1800 * p, 600 * p, Wave::Sine, 0.5, 0.15), rng);
        Bell(mix, rng, 0.02, 1300 * p, L * 0.9, 0.3);
        break;
    case SoundKind::Shot: {
        Note air = Noise(0, L * 0.9, 0.5, 0.7);
        air.attack = 0.01;
        air.release = L * 0.6;
        mix.Add(air, rng);
        mix.Add(Sweep(0, L * 0.8, 700 * p, 1500 * p, Wave::Sine, 0.3), rng);
        break;
    }
    case SoundKind::Gunshot:
        mix.Add(Noise(0, L * 0.9, 1.0, 0.2, 0.04), rng);
        mix.Add(Sweep(0, L * 0.6, 200 * p, 50, Wave::Sine, 0.8, 0.05), rng);
        break;
    case SoundKind::SpellFire: {
        Note roar = Noise(0, L * 0.95, 0.8, 0.85);
        roar.attack = 0.1;
        roar.release = L * 0.5;
        mix.Add(roar, rng);
        mix.Add(Sweep(0, L * 0.9, 120 * p, 60 * p, Wave::Saw, 0.3), rng);
        break;
    }
    case SoundKind::SpellIce:
        // Bells start 0.08 seconds apart at randomly drawn pitches. The sixth starts at 0.4 and
        // lasts 0.35, so its tail reaches 0.75 seconds.
        for (int i = 0; i < 6; ++i)
            Bell(mix, rng, i * 0.08, NoteHz(88 + rng.Range(0, 8)) * p, 0.35, 0.3);
        mix.Add(Noise(0, L * 0.6, 0.2, 0.2, 0.15), rng);
        break;
    case SoundKind::SpellWind: {
        Note gust = Noise(0, L, 0.8, 0.97);
        gust.attack = L * 0.3;
        gust.release = L * 0.5;
        mix.Add(gust, rng);
        mix.Add(Sweep(0, L, 300 * p, 700 * p, Wave::Sine, 0.15), rng);
        break;
    }
    case SoundKind::SpellEarth:
        mix.Add(Sweep(0, L, 70 * p, 35, Wave::Saw, 0.6, 0.3), rng);
        mix.Add(Noise(0, L * 0.9, 0.6, 0.9, 0.25), rng);
        break;
    case SoundKind::SpellLightning:
        // The jitter of up to 0.03 seconds is smaller than the 0.05 spacing, so the cracks sound
        // irregular but stay in order.
        for (int i = 0; i < 5; ++i)
            mix.Add(Noise(i * 0.05 + rng.Unit() * 0.03, 0.06, 0.9, 0.05, 0.02), rng);
        mix.Add(Sweep(0.05, L * 0.8, 90 * p, 40, Wave::Sine, 0.6, 0.2), rng);
        break;
    case SoundKind::SpellHeal: {
        const int notes[] = {72, 76, 79, 84, 88};
        // Notes enter 0.1 seconds apart and are cut by their own delay, so they build into a chord
        // that ends together at L. The fifth starts at 0.4, so L must be longer than that.
        for (int i = 0; i < 5; ++i)
            mix.Add(Tone(i * 0.1, L - i * 0.1, NoteHz(notes[i]) * p, Wave::Sine, 0.3, 0.25), rng);
        break;
    }
    case SoundKind::SpellSummon: {
        // The sweep climbs two octaves, and the bell enters at 55 percent of L, before it tops out
        // at 90.
        Note rise = Sweep(0, L * 0.9, 110 * p, 440 * p, Wave::Saw, 0.3);
        rise.attack = L * 0.4;
        mix.Add(rise, rng);
        Bell(mix, rng, L * 0.55, 660 * p, L * 0.4, 0.4);
        break;
    }
    case SoundKind::BuffUp:
        // Steps up four semitones at a time (76, 80, 84); BuffDown mirrors it with steps of three
        // downwards (72, 69, 66).
        for (int i = 0; i < 3; ++i)
            mix.Add(Tone(i * 0.1, 0.25, NoteHz(76 + 4 * i) * p, Wave::Triangle, 0.5, 0.1), rng);
        break;
    case SoundKind::BuffDown:
        for (int i = 0; i < 3; ++i)
            mix.Add(Tone(i * 0.12, 0.25, NoteHz(72 - 3 * i) * p, Wave::Square, 0.35, 0.1), rng);
        break;
    case SoundKind::ShieldUp: {
        Note hum = Sweep(0, L * 0.95, 200 * p, 400 * p, Wave::Triangle, 0.5);
        hum.attack = 0.08;
        hum.release = L * 0.4;
        mix.Add(hum, rng);
        Bell(mix, rng, 0.1, 990 * p, L * 0.8, 0.25);
        break;
    }
    case SoundKind::Stun:
        // Alternates 1200 and 1500 Hz, with 0.12 seconds of tone in every 0.14; the fourth ends at
        // 0.54 seconds.
        for (int i = 0; i < 4; ++i)
            mix.Add(Tone(i * 0.14, 0.12, (i % 2 ? 1500 : 1200) * p, Wave::Sine, 0.4, 0.05), rng);
        break;
    case SoundKind::DeathHuman:
        // The deaths share one recipe; the arguments are the cry's base frequency, its wave and
        // the weight of the thud.
        Death(mix, rng, L, p, 330, Wave::Triangle, 1.0);
        break;
    case SoundKind::DeathSmall:
        Death(mix, rng, L, p, 620, Wave::Square, 0.6);
        break;
    case SoundKind::DeathBeast:
        Death(mix, rng, L, p, 260, Wave::Saw, 0.8);
        break;
    case SoundKind::DeathFlyer:
        Death(mix, rng, L, p, 900, Wave::Sine, 0.4);
        break;
    case SoundKind::DeathGiant:
        Death(mix, rng, L, p, 120, Wave::Saw, 1.6);
        break;
    case SoundKind::DeathBoss:
        Death(mix, rng, L, p, 90, Wave::Saw, 2.0);
        mix.Add(Noise(L * 0.3, L * 0.65, 0.5, 0.9, 0.4), rng);
        break;
    // A kind without a case adds no notes, so the mix stays as it was created. Music kinds do not
    // arrive here, because Render sends them to Music.
    default:
        break;
    }
    return mix.samples();
}

// Sixteen beats at 120 beats per minute: an eight-second loop of four bars. Notes that run past
// the end continue at the start, so the loop joins without a seam. Each style has its own
// harmony, instruments and drums.
std::vector<double> Music(const SoundEntry &entry, Rng &rng) {
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4 * kBeat;
    // The true turns on the wrap at the end. It is needed because the pads last 0.3 seconds longer
    // than their bar, so the fourth bar's run to 8.3 seconds in an eight-second mix.
    Mix mix(4 * kBar, kRate, true);
    const SoundKind k = entry.kind;
    const bool minor =
        k == SoundKind::FireLoop || k == SoundKind::IceLoop || k == SoundKind::BossLoop || k == SoundKind::EarthLoop;
    const bool drums = k != SoundKind::CalmLoop && k != SoundKind::IceLoop;
    // Drawn once, so the chords, bass and melody share a key. The entry's pitch moves the whole
    // piece by semitones.
    int root = 57 + rng.Range(0, 5) + entry.pitch;
    // Semitones from the root to each bar's chord: in major the first, sixth, fourth and fifth
    // degrees, in minor the first, sixth, third and seventh.
    const int majorBars[4] = {0, 9, 5, 7};
    const int minorBars[4] = {0, 8, 3, 10};
    // In major only the second bar, on the sixth degree, takes a minor chord, which keeps its
    // notes within the key.
    const bool majorMinorChord[4] = {false, true, false, false};
    // Five-note scales without semitone steps, so a randomly chosen melody note does not grate
    // against the chords.
    const int majorScale[5] = {0, 2, 4, 7, 9};
    const int minorScale[5] = {0, 3, 5, 7, 10};
    const int *bars = minor ? minorBars : majorBars;
    const int *scale = minor ? minorScale : majorScale;
    Wave pad = k == SoundKind::FireLoop || k == SoundKind::BossLoop ? Wave::Saw : Wave::Triangle;
    Wave lead = k == SoundKind::IceLoop     ? Wave::Sine
                : k == SoundKind::EarthLoop ? Wave::Square
                : k == SoundKind::WindLoop  ? Wave::Triangle
                : k == SoundKind::FireLoop  ? Wave::Saw
                : k == SoundKind::BossLoop  ? Wave::Square
                                            : Wave::Sine;
    for (int bar = 0; bar < 4; ++bar) {
        double t0 = bar * kBar;
        int chord = root + bars[bar];
        // In the minor styles only the first bar has a minor chord; the other three roots carry
        // major chords of the same key.
        bool minorChord = minor ? bar == 0 : majorMinorChord[bar];
        // A triad: root, third (3 semitones for minor, 4 for major) and fifth. Saw pads are mixed
        // at less than half the level of triangle ones.
        for (int tone : {0, minorChord ? 3 : 4, 7}) {
            Note n = Tone(t0, kBar + 0.3, NoteHz(chord + tone), pad, pad == Wave::Saw ? 0.05 : 0.11);
            // The rise takes as long as the previous bar's pad overhangs, 0.3 seconds, so the
            // chords cross-fade instead of leaving a gap.
            n.attack = 0.3;
            n.release = 0.5;
            mix.Add(n, rng);
        }
        // A bell on each beat, two octaves above the chord root, with the fifth added on the
        // second and fourth beats. This marks the pulse in a style without drums.
        if (k == SoundKind::IceLoop)
            for (int b = 0; b < 4; ++b)
                Bell(mix, rng, t0 + b * kBeat, NoteHz(chord + 24 + (b % 2 ? 7 : 0)), 0.9, 0.12);
        if (drums) {
            // Bass notes per bar: eight give one every 0.25 seconds, four one every 0.5. Sounding
            // for 90 percent of the slot keeps repeated notes apart.
            int eighths = k == SoundKind::BossLoop || k == SoundKind::FireLoop ? 8 : 4;
            for (int e = 0; e < eighths; ++e)
                mix.Add(
                    Tone(t0 + e * kBar / eighths, kBar / eighths * 0.9, NoteHz(chord - 12), Wave::Square, 0.18, 0.1),
                    rng);
            for (int b = 0; b < 4; ++b) {
                double tb = t0 + b * kBeat;
                Note kick = Sweep(tb, 0.2, k == SoundKind::EarthLoop ? 110 : 150, 45, Wave::Sine, 0.7);
                kick.decay = 0.08;
                mix.Add(kick, rng);
                // The first noise falls on the second and fourth beats, while the short, faint one
                // below comes halfway between beats.
                if (b % 2 == 1)
                    mix.Add(Noise(tb, 0.15, 0.35, 0.3, 0.05), rng);
                mix.Add(Noise(tb + kBeat / 2, 0.04, 0.12, 0.0), rng);
            }
        } else {
            // Without drums the bass plays only at the first and third beats, 0.9 seconds out of
            // every 1.0.
            mix.Add(Tone(t0, 0.9, NoteHz(chord - 12), Wave::Sine, 0.3, 0.4), rng);
            mix.Add(Tone(t0 + 2 * kBeat, 0.9, NoteHz(chord - 12), Wave::Sine, 0.3, 0.4), rng);
        }
    }
    // The melody walks the scale in eighth notes, resting now and then; the title's is a little
    // brighter and the boss's denser.
    int degree = rng.Range(0, 4);
    // Despite the name, this is the chance that an eighth note sounds: a draw above it is skipped,
    // so 0.8 gives the densest melody.
    double rest = k == SoundKind::BossLoop ? 0.8 : k == SoundKind::CalmLoop || k == SoundKind::IceLoop ? 0.55 : 0.65;
    for (int e = 0; e < 32; ++e) {
        // The walk moves by a small step even when the note is then skipped, so the melody can
        // leap after a rest. Clamping to 0 to 9 keeps it in two octaves of the five-note scale.
        degree = std::clamp(degree + rng.Range(-2, 2), 0, 9);
        if (rng.Unit() > rest)
            continue;
        // The quotient picks the octave and the remainder the scale step. With root 60, major and
        // degree 7, this is 60 + 12 + 4 + 12 = 88, or 100 for the title.
        int midi = root + 12 + scale[degree % 5] + 12 * (degree / 5) + (k == SoundKind::TitleLoop ? 12 : 0);
        double start = e * kBeat / 2;
        // A note lasts 0.3 seconds against a spacing of 0.25, so neighbours overlap slightly, and
        // one at 7.75 seconds wraps into the start.
        mix.Add(Tone(start, 0.3, NoteHz(midi), lead, lead == Wave::Sine ? 0.25 : 0.12, 0.3), rng);
    }
    return mix.samples();
}

} // namespace

SoundSynth::SoundSynth(uint64_t seed) : _seed(seed) {}

// Each call makes its own random source from seed and path, so a sound does not depend on the
// others or on their order; renaming its path does change it. Music and effects have separate
// loudness targets but the same ceiling.
std::vector<int16_t> SoundSynth::Render(const SoundEntry &entry) const {
    Rng rng(_seed ^ PathHash(entry.path));
    if (IsMusic(entry.kind))
        return Normalise(Music(entry, rng), kMusicRmsDb, kCeilingDb);
    return Normalise(Effect(entry, rng), kEffectRmsDb, kCeilingDb);
}

std::string SoundSynth::RenderWav(const SoundEntry &entry) const {
    return engine::EncodeWav(Render(entry), kFrequency, 1);
}

// All or nothing: the first entry with a problem empties the list and returns false, with the
// reason stored if the caller passed a place for it.
bool SoundSynth::Build(const std::vector<SoundEntry> &catalog, std::vector<File> &files, std::string *error) const {
    files.clear();
    // The ordered type keeps insertion order, so the JSON lists sounds in catalogue order instead
    // of sorting them by path.
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const SoundEntry &entry : catalog) {
        std::string problem = CheckRecipe(entry);
        if (!problem.empty()) {
            if (error)
                *error = problem;
            files.clear();
            return false;
        }
        std::vector<int16_t> pcm = Render(entry);
        // Measured on the finished 16-bit samples that are encoded below, so the listed levels
        // include normalising and rounding.
        Levels levels = Measure(pcm);
        files.push_back({entry.path + ".wav", engine::EncodeWav(pcm, kFrequency, 1)});
        nlohmann::ordered_json e;
        e["samples"] = pcm.size();
        // Rounded to milliseconds; the levels below go to a tenth of a decibel, so -18.37 is
        // listed as -18.4.
        e["seconds"] = std::round(static_cast<double>(pcm.size()) / kFrequency * 1000.0) / 1000.0;
        e["loop"] = IsMusic(entry.kind);
        e["peakDb"] = std::round(levels.peakDb * 10.0) / 10.0;
        e["loudnessDb"] = std::round(levels.rmsDb * 10.0) / 10.0;
        // The path is the key here and the file name above, so paths in the catalogue must be
        // unique.
        list[entry.path] = e;
    }
    nlohmann::ordered_json doc;
    doc["about"] = "Written by tools/sound_synth: every sound, mono 16-bit at the rate below; peak and loudness "
                   "(root mean square) in dB below full scale, as measured in the written file.";
    doc["rate"] = kFrequency;
    doc["sounds"] = list;
    files.push_back({"audio/sounds.json", doc.dump(1) + "\n"});
    return true;
}

// Returns the number of sound files written. A failed build gives 0 with nothing written, while a
// single failed write is reported and the remaining files are still tried.
int SoundSynth::WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors) const {
    std::vector<File> files;
    std::string error;
    if (!Build(SoundCatalog(), files, &error)) {
        if (errors)
            errors->push_back(error);
        return 0;
    }
    int written = 0;
    for (const File &f : files) {
        std::filesystem::path file = folder / f.path;
        if (!WriteFileReplacing(file, f.bytes)) {
            if (errors)
                errors->push_back("cannot write " + file.string());
            continue;
        }
        // Counts only names ending in .wav, so the JSON list adds nothing. The length test comes
        // first because subtracting 4 from a shorter size would wrap around.
        written += f.path.size() > 4 && f.path.compare(f.path.size() - 4, 4, ".wav") == 0 ? 1 : 0;
    }
    return written;
}

} // namespace sound_synth
