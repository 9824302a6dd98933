/*
 * Synthesises short effects by adding tones, pitch sweeps and filtered noise to a silent buffer.
 * The recipes mix first and normalise last, so the gains inside one set only the balance between
 * its layers, while the number given to Normalise sets the final peak. MiniGameSounds pairs each
 * name with a function, and nothing is rendered until that function is called.
 */
#include "tools/soundgen/MiniGameSounds.h"

#include <cmath>

namespace hc::tools {
namespace {

using namespace synth;

// A sweep of one sine from `from` to `to` Hz over the buffer, under an envelope.
void AddSweep(Buffer& b, double start, double length, double from, double to, double gain, double decay) {
  const size_t at = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
  double phase = 0.0;
  for (size_t i = 0; i < count && at + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / length;
    // Moves by equal ratios in equal times, as pitch is heard: 700 to 1600 Hz passes about 1058 Hz
    // halfway. Both ends must be above zero.
    const double f = from * std::pow(to / from, k);
    // The phase is summed sample by sample because the frequency changes; computing it as f * t
    // would bend the pitch wrongly.
    phase += 2.0 * kPi * f / kRate;
    const double env = std::min(1.0, t / 0.005) * std::exp(-t * decay);
    b[at + i] += gain * env * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
  }
}

// Filtered noise with its own envelope: swishes, thuds and splashes.
void AddNoise(Buffer& b, double start, double length, std::uint32_t seed, double brightness, double gain,
              double decay) {
  Noise noise{seed};
  const size_t at = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
  double low = 0.0;
  for (size_t i = 0; i < count && at + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A one-pole low-pass: brightness 1 leaves the noise as it is, while 0.06 follows it slowly
    // and leaves a quiet rumble. The step is per sample, so the tone also depends on kRate.
    low += brightness * (noise.Next() - low);
    const double env = std::min(1.0, t / 0.01) * std::exp(-t * decay);
    b[at + i] += gain * env * low;
  }
}

Buffer Tick() {
  Buffer b = Silence(0.25);
  AddTone(b, 0.0, 880.0, 0.2, 0.6, 22.0, {1.0, 0.0, 0.35});
  AddTone(b, 0.0, 220.0, 0.06, 0.5, 60.0);
  Fade(b, 0.001, 0.03);
  return Normalise(b, 0.6);
}

Buffer Go() {
  Buffer b = Silence(0.8);
  // The steps are 15, 19 and 22 semitones above A4, a C major chord from C6.
  for (int i = 0; i < 3; ++i)
    AddTone(b, 0.0, Note(15 + 4 * i - (i == 2 ? 1 : 0)), 0.75, 0.4, 4.5, {1.0, 0.5, 0.2});
  AddSweep(b, 0.0, 0.25, 700.0, 1600.0, 0.25, 6.0);
  Fade(b, 0.001, 0.1);
  return Normalise(b, 0.7);
}

Buffer Pull(int variant) {
  Buffer b = Silence(0.2);
  // A short "hup" over the rope's creak.
  AddSweep(b, 0.0, 0.12, 180.0 + 25.0 * variant, 130.0 + 15.0 * variant, 0.6, 18.0);
  AddNoise(b, 0.0, 0.15, 77u + static_cast<std::uint32_t>(variant) * 31u, 0.35, 0.5, 30.0);
  Fade(b, 0.001, 0.03);
  return Normalise(b, 0.45);
}

Buffer Fall() {
  Buffer b = Silence(1.3);
  AddSweep(b, 0.0, 0.9, 1200.0, 260.0, 0.45, 1.2);
  // Starts 0.05 s before the whistle ends, so no gap opens between them, and runs to the end of
  // the buffer.
  AddNoise(b, 0.85, 0.45, 901u, 0.25, 0.9, 7.0);  // the splash
  Fade(b, 0.002, 0.12);
  return Normalise(b, 0.6);
}

Buffer GlassBreak() {
  Buffer b = Silence(0.9);
  AddCrack(b, 0.0, 4711u, 0.9, 900.0);
  Noise n{99u};
  for (int i = 0; i < 14; ++i) {
    // Each shard draws twice from the same noise, first for its time and then for its pitch. An
    // extra draw would change all the shards after it.
    const double at = 0.02 + 0.04 * i + 0.02 * (n.Next() + 1.0);
    AddTone(b, at, 2400.0 + 1800.0 * (n.Next() + 1.0), 0.25, 0.16, 18.0, {1.0, 0.0, 0.4});
  }
  AddNoise(b, 0.0, 0.5, 5150u, 0.95, 0.5, 9.0);
  Fade(b, 0.001, 0.15);
  return Normalise(b, 0.7);
}

Buffer Jump() {
  Buffer b = Silence(0.3);
  AddSweep(b, 0.0, 0.28, 260.0, 760.0, 0.6, 6.0);
  Fade(b, 0.001, 0.05);
  return Normalise(b, 0.5);
}

Buffer Land() {
  Buffer b = Silence(0.3);
  AddTone(b, 0.0, 1850.0, 0.25, 0.3, 20.0, {1.0, 0.0, 0.5});
  AddNoise(b, 0.0, 0.08, 313u, 0.2, 0.7, 45.0);
  Fade(b, 0.001, 0.04);
  return Normalise(b, 0.5);
}

Buffer Shot() {
  Buffer b = Silence(0.4);
  AddSweep(b, 0.0, 0.35, 1900.0, 240.0, 0.6, 7.0);
  AddNoise(b, 0.0, 0.06, 2024u, 0.8, 0.4, 60.0);
  Fade(b, 0.001, 0.05);
  return Normalise(b, 0.6);
}

Buffer Turn() {
  Buffer b = Silence(0.6);
  AddNoise(b, 0.0, 0.6, 1234u, 0.06, 1.0, 4.0);
  AddSweep(b, 0.05, 0.45, 140.0, 90.0, 0.3, 4.0);
  Fade(b, 0.02, 0.1);
  return Normalise(b, 0.45);
}

// Two soft steps, a loop of one stride.
Buffer Run() {
  // Steps at 0 and 0.22 s in a 0.44 s buffer keep the spacing even when it repeats. No Fade is
  // needed, as both layers start from zero and have nearly died away by the end.
  Buffer b = Silence(0.44);
  for (int i = 0; i < 2; ++i) {
    AddNoise(b, 0.22 * i, 0.08, 600u + static_cast<std::uint32_t>(i), 0.25, 0.8, 55.0);
    AddTone(b, 0.22 * i, 120.0, 0.06, 0.4, 60.0);
  }
  return Normalise(b, 0.35);
}

// The doll's sing-song while she looks away.
Buffer Song() {
  Buffer b = Silence(2.2);
  const double tune[] = {7, 7, 4, 7, 4, 0, 2, 4};
  for (int i = 0; i < 8; ++i)
    AddTone(b, 0.26 * i, Note(tune[i]), 0.4, 0.35, 6.0, {1.0, 0.5, 0.25, 0.1}, 0.01);
  Fade(b, 0.002, 0.2);
  return Normalise(b, 0.5);
}

}  // namespace

std::vector<GeneratedSound> MiniGameSounds() {
  return {
      {"mg_tick", Tick},
      {"mg_go", Go},
      {"mg_pull_1", [] { return Pull(0); }},
      {"mg_pull_2", [] { return Pull(1); }},
      {"mg_pull_3", [] { return Pull(2); }},
      {"mg_fall", Fall},
      {"mg_glass_break", GlassBreak},
      {"mg_jump", Jump},
      {"mg_land", Land},
      {"mg_shot", Shot},
      {"mg_turn", Turn},
      {"mg_run", Run},
      {"mg_song", Song},
  };
}

}  // namespace hc::tools
