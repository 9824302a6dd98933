/*
 * Supplies the building blocks for the sound recipes: a buffer of samples at kRate, functions that
 * add to it, and the final shaping. AddTone and AddCrack mix into what is already there and drop
 * whatever passes the end, so the buffer must be made long enough beforehand.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace hc::tools::synth {

Buffer Silence(double seconds) {
  return Buffer(static_cast<size_t>(seconds * kRate), 0.0);
}

double Note(double semitonesFromA4) {
  // Twelve semitones double the frequency: -12 gives 220 Hz and 7 about 659 Hz.
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void AddTone(Buffer& b, double start, double freq, double length, double gain, double decay,
             const std::vector<double>& harmonics, double attack) {
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < count && from + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    // Entry h weighs the multiple h + 1 of freq, so {1.0, 0.0, 0.35} is the base tone plus its
    // third harmonic.
    for (size_t h = 0; h < harmonics.size(); ++h)
      v += harmonics[h] * std::sin(2.0 * kPi * freq * static_cast<double>(h + 1) * t);
    // `attack` is a divisor and must be above zero.
    const double env = std::min(1.0, t / attack) * std::exp(-t * decay);
    b[from + i] += gain * env * v;
  }
}

void AddCrack(Buffer& b, double start, std::uint32_t seed, double brightness, double knockHz) {
  Noise noise{seed};
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(0.12 * kRate);
  double low = 0.0, prev = 0.0;
  for (size_t i = 0; i < count && from + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double n = noise.Next();
    low += brightness * (n - low);
    // Subtracting part of the previous value thins out the lows, leaving a dry snap.
    const double band = low - prev * 0.6;
    prev = low;
    const double env = std::exp(-t * 55.0) * (1.0 + 0.6 * std::exp(-t * 400.0));
    b[from + i] += 0.55 * env * band;
  }
  AddTone(b, start, knockHz, 0.08, 0.35, 70.0, {1.0, 0.3});
  // A few crumbs falling right after the snap.
  for (int k = 0; k < 3; ++k) {
    const double at = start + 0.025 + 0.018 * k + 0.01 * (noise.Next() + 1.0);
    AddTone(b, at, 1800.0 + 900.0 * (noise.Next() + 1.0), 0.02, 0.05, 220.0);
  }
}

Buffer Normalise(Buffer b, double peak) {
  // The small floor keeps a silent buffer at zero instead of dividing by zero.
  double max = 1e-9;
  for (double v : b) max = std::max(max, std::abs(v));
  // Soft saturation: the loudest sample lands exactly on `peak`, while one at half its level comes
  // out at about 0.64 of `peak`.
  for (double& v : b) v = std::tanh(v / max * 1.2) / std::tanh(1.2) * peak;
  return b;
}

void Fade(Buffer& b, double inSeconds, double outSeconds) {
  const size_t in = static_cast<size_t>(inSeconds * kRate), out = static_cast<size_t>(outSeconds * kRate);
  // The first sample becomes exactly zero, which avoids a click. A zero duration skips the loop
  // and its division.
  for (size_t i = 0; i < in && i < b.size(); ++i) b[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (size_t i = 0; i < out && i < b.size(); ++i)
    b[b.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

}  // namespace hc::tools::synth
