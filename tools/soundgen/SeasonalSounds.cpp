#include "tools/soundgen/SeasonalSounds.h"

namespace hc::tools {
namespace {
using namespace synth;

// One note of a loop: start beat, pitch (semitones from A4), length in beats, gain, decay and colour.
struct LoopNote {
  double beat;
  double pitch;
  double beats;
  double gain;
  double decay;
  std::vector<double> harmonics;
};

// Renders the notes over `beats` beats; whatever rings past the end wraps onto the start, so the
// loop joins without a seam.
Buffer Loop(const std::vector<LoopNote>& notes, double bpm, int beats, double peak) {
  const double beat = 60.0 / bpm;
  const double length = beats * beat;
  Buffer ring = Silence(length + 3.0);
  for (const LoopNote& n : notes)
    AddTone(ring, n.beat * beat, Note(n.pitch), n.beats * beat, n.gain, n.decay, n.harmonics);
  Buffer out = Silence(length);
  for (size_t i = 0; i < ring.size(); ++i) out[i % out.size()] += ring[i];
  return Normalise(out, peak);
}

// A minor-key creep at 84 bpm: a low plodding bass, a music-box tune and a tritone sting.
Buffer HalloweenMusic() {
  std::vector<LoopNote> notes;
  const int bass[8] = {-24, -24, -27, -27, -29, -29, -25, -25};  // A2 A2 F#2 ... a walk down
  for (int bar = 0; bar < 8; ++bar)
    for (int k = 0; k < 4; ++k)
      notes.push_back(
          {bar * 4.0 + k, static_cast<double>(bass[bar] + (k % 2 ? 7 : 0)), 0.9, 0.16, 5.0, {1.0, 0.5}});
  const int tune[16] = {0, 3, 7, 6, 3, 0, -1, 0, 3, 7, 12, 11, 7, 6, 3, -1};
  for (int i = 0; i < 16; ++i)
    notes.push_back({i * 2.0, static_cast<double>(tune[i] + 12), 1.6, 0.2, 3.5, {1.0, 0.0, 0.35, 0.0, 0.15}});
  for (int bar = 3; bar < 8; bar += 4) notes.push_back({bar * 4.0 + 3.0, 6.0, 1.0, 0.12, 2.0, {1.0, 0.3}});
  return Loop(notes, 84.0, 32, 0.5);
}

// A bright major loop at 112 bpm: sleigh-bell-like ticks on every half beat, a bouncy bass and a
// bell tune.
Buffer ChristmasMusic() {
  std::vector<LoopNote> notes;
  for (int i = 0; i < 64; ++i)
    notes.push_back({i * 0.5, 39.0 + (i % 2) * 2.0, 0.2, i % 2 ? 0.035 : 0.05, 40.0, {1.0, 0.6, 0.4, 0.3}});
  const int bass[8] = {-21, -16, -21, -16, -19, -14, -16, -21};  // C G C G D A G C
  for (int bar = 0; bar < 8; ++bar)
    for (int k = 0; k < 4; k += 2)
      notes.push_back(
          {bar * 4.0 + k, static_cast<double>(bass[bar] + (k ? 7 : 0)), 1.4, 0.16, 4.0, {1.0, 0.3}});
  const int tune[24] = {7, 7, 7, 7, 7, 7, 7, 10, 3, 5, 7, 7, 8, 8, 8, 8, 8, 7, 7, 7, 5, 5, 7, 5};
  const double at[24] = {0,  1,  2,  4,  5,  6,  8,  9,  10, 11, 12, 14,
                         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28};
  for (int i = 0; i < 24; ++i)
    notes.push_back(
        {at[i], static_cast<double>(tune[i] + 3), 1.0, 0.22, 4.0, {1.0, 0.0, 0.4, 0.0, 0.25, 0.1}});
  return Loop(notes, 112.0, 32, 0.5);
}

// Two tubular chimes a fifth apart, then the octave.
Buffer Bells() {
  Buffer b = Silence(2.0);
  AddTone(b, 0.0, Note(15), 1.8, 0.4, 2.0, {1.0, 0.0, 0.6, 0.0, 0.3, 0.2});
  AddTone(b, 0.18, Note(22), 1.6, 0.35, 2.2, {1.0, 0.0, 0.6, 0.0, 0.3, 0.2});
  AddTone(b, 0.36, Note(27), 1.5, 0.3, 2.4, {1.0, 0.0, 0.5, 0.0, 0.3});
  Fade(b, 0.001, 0.3);
  return Normalise(b, 0.6);
}

}  // namespace

std::vector<GeneratedSound> SeasonalSounds() {
  return {{"music_halloween", HalloweenMusic}, {"music_christmas", ChristmasMusic}, {"bells", Bells}};
}

}  // namespace hc::tools
