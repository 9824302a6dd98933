#pragma once
// The building blocks every generated sound is made of: tones with decay, noise cracks, fades and
// a soft-clipping normaliser, all at 44.1 kHz mono.
#include <cstdint>
#include <vector>

namespace hc::tools::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<double>;

// A seeded linear congruential noise source, so a sound comes out the same every time.
struct Noise {
  std::uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

Buffer Silence(double seconds);
double Note(double semitonesFromA4);
// Adds a tone with exponential decay at `start`; `harmonics` gives a bell or pluck colour.
void AddTone(Buffer& b, double start, double freq, double length, double gain, double decay,
             const std::vector<double>& harmonics = {1.0}, double attack = 0.004);
// A crack: a burst of noise through a one-pole band, with a short woody knock under it.
void AddCrack(Buffer& b, double start, std::uint32_t seed, double brightness, double knockHz);
Buffer Normalise(Buffer b, double peak);
// Short fades at both ends so nothing clicks.
void Fade(Buffer& b, double inSeconds, double outSeconds);

}  // namespace hc::tools::synth
