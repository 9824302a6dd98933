// soundgen: synthesises the game's sounds into content/sounds/*.wav (16-bit PCM mono, 44.1 kHz).
// Every sound is made from a few oscillators, noise and envelopes, seeded, so the files are
// reproducible byte for byte.
//   soundgen [--out DIR]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/MiniGameSounds.h"
#include "tools/soundgen/SeasonalSounds.h"
#include "tools/soundgen/Synth.h"

namespace {
using namespace hc::tools::synth;

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (double v : b)
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
  return static_cast<bool>(f);
}

Buffer Break(int variant) {
  Buffer b = Silence(0.18);
  const double bright[] = {0.55, 0.7, 0.45, 0.62};
  const double knock[] = {260.0, 310.0, 220.0, 285.0};
  AddCrack(b, 0.0, 1000u + static_cast<std::uint32_t>(variant) * 7919u, bright[variant], knock[variant]);
  Fade(b, 0.001, 0.03);
  return Normalise(b, 0.8);
}

Buffer Coin() {
  Buffer b = Silence(0.45);
  AddTone(b, 0.0, Note(19), 0.4, 0.6, 9.0, {1.0, 0.25, 0.1});    // E6
  AddTone(b, 0.07, Note(26), 0.38, 0.7, 8.0, {1.0, 0.25, 0.1});  // B6
  Fade(b, 0.001, 0.05);
  return Normalise(b, 0.7);
}

Buffer Win() {
  Buffer b = Silence(1.6);
  const double notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) AddTone(b, 0.11 * i, Note(notes[i]), 1.3, 0.5, 3.2, {1.0, 0.4, 0.15, 0.05});
  AddTone(b, 0.44, Note(22), 1.1, 0.25, 3.0, {1.0, 0.3});  // a sparkle above
  AddTone(b, 0.44, Note(3 - 12), 1.1, 0.35, 2.5, {1.0, 0.5});
  Fade(b, 0.002, 0.2);
  return Normalise(b, 0.75);
}

Buffer Lose() {
  Buffer b = Silence(1.4);
  const double notes[] = {-2, -6, -9, -14};  // G4 Eb4 C4 G3: a sad slide down
  for (int i = 0; i < 4; ++i)
    AddTone(b, 0.24 * i, Note(notes[i]), i == 3 ? 0.7 : 0.3, 0.5, i == 3 ? 3.0 : 6.0,
            {1.0, 0.0, 0.33, 0.0, 0.2}, 0.02);
  Fade(b, 0.002, 0.25);
  return Normalise(b, 0.7);
}

Buffer Click() {
  Buffer b = Silence(0.06);
  AddTone(b, 0.0, 1400.0, 0.05, 0.6, 120.0, {1.0, 0.2});
  AddTone(b, 0.0, 700.0, 0.05, 0.4, 90.0);
  Fade(b, 0.0005, 0.01);
  return Normalise(b, 0.55);
}

Buffer Popup() {
  Buffer b = Silence(0.22);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 380.0 + 900.0 * t / 0.22;
    b[i] = std::sin(2.0 * kPi * f * t) * std::sin(kPi * t / 0.22) * 0.5;
  }
  return Normalise(b, 0.45);
}

Buffer NeedleDown() {
  Buffer b = Silence(0.08);
  AddCrack(b, 0.0, 4242u, 0.3, 180.0);
  return Normalise(b, 0.4);
}

Buffer Reward() {
  Buffer b = Silence(1.0);
  const double notes[] = {10, 15, 19, 22, 27};
  for (int i = 0; i < 5; ++i) AddTone(b, 0.06 * i, Note(notes[i]), 0.8, 0.4, 5.0, {1.0, 0.3, 0.1});
  Fade(b, 0.001, 0.15);
  return Normalise(b, 0.65);
}

// The shop's roulette: a wooden tick every tenth of a second with a light bell over every other
// one, a loop of 1.2 s that joins without a seam.
Buffer Roulette() {
  Buffer b = Silence(1.2);
  for (int i = 0; i < 12; ++i) {
    AddTone(b, 0.1 * i, 900.0 + 60.0 * (i % 3), 0.05, 0.45, 90.0, {1.0, 0.3});
    if (i % 2 == 0) AddTone(b, 0.1 * i + 0.002, Note(24 + (i % 4)), 0.09, 0.18, 40.0, {1.0, 0.2});
  }
  return Normalise(b, 0.5);
}

// A prize's fireworks: three pops rising in pitch, each scattering a shower of sparkles.
Buffer Fireworks() {
  Buffer b = Silence(1.6);
  Noise noise{777u};
  const double pops[] = {0.0, 0.22, 0.42};
  for (int k = 0; k < 3; ++k) {
    AddCrack(b, pops[k], 5000u + static_cast<std::uint32_t>(k) * 31u, 0.8, 420.0 + 120.0 * k);
    for (int s = 0; s < 14; ++s) {
      const double at = pops[k] + 0.05 + 0.5 * (noise.Next() + 1.0) * 0.5;
      AddTone(b, at, 2200.0 + 1800.0 * (noise.Next() + 1.0) * 0.5, 0.05, 0.08, 90.0);
    }
  }
  AddTone(b, 0.42, Note(27), 1.0, 0.22, 3.5, {1.0, 0.4, 0.15});
  Fade(b, 0.001, 0.2);
  return Normalise(b, 0.6);
}

// A calm loop for the menu and play: soft chords under a plucked pentatonic tune, 8 bars at 96 bpm.
Buffer Music() {
  const double beat = 60.0 / 96.0;
  const int bars = 8;
  Buffer b = Silence(bars * 4 * beat);
  const int chords[8][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5},
                            {-9, -5, -2}, {-4, 0, 3}, {-2, 2, 5},  {-9, -5, -2}};  // C G Am F ...
  for (int bar = 0; bar < bars; ++bar)
    for (int k = 0; k < 3; ++k)
      AddTone(b, bar * 4 * beat, Note(chords[bar][k]), 4 * beat, 0.12, 0.6, {1.0, 0.2}, 0.25);
  const int tune[] = {3, 5, 7, 10, 7, 5, 3, 0, 5,  7, 10, 12, 10, 7, 5, 3,
                      7, 5, 3, 0,  3, 5, 7, 5, 10, 7, 5,  3,  0,  3, 5, 3};
  for (int i = 0; i < 32; ++i)
    AddTone(b, i * beat, Note(tune[i]), 1.2 * beat, 0.22, 4.5, {1.0, 0.45, 0.2, 0.08});
  for (int i = 0; i < bars * 4; ++i) AddTone(b, i * beat, Note(-21), 0.6 * beat, 0.1, 9.0);  // a soft pulse
  // Notes ringing past the end wrap onto the start, so the loop joins without a seam.
  Buffer out = Silence(bars * 4 * beat);
  for (size_t i = 0; i < out.size(); ++i) out[i] = b[i];
  Buffer ring = Silence(bars * 4 * beat + 2.0);
  for (int i = 28; i < 32; ++i)
    AddTone(ring, i * beat, Note(tune[i]), 1.2 * beat, 0.22, 4.5, {1.0, 0.45, 0.2, 0.08});
  for (size_t i = out.size(); i < ring.size(); ++i) out[i - out.size()] += ring[i];
  return Normalise(out, 0.5);
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = "content/sounds";
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--out") out = argv[i + 1];
  std::filesystem::create_directories(out);
  struct Item {
    const char* name;
    std::function<Buffer()> make;
  };
  const Item items[] = {
      {"break_1", [] { return Break(0); }},
      {"break_2", [] { return Break(1); }},
      {"break_3", [] { return Break(2); }},
      {"break_4", [] { return Break(3); }},
      {"coin", Coin},
      {"win", Win},
      {"lose", Lose},
      {"click", Click},
      {"popup", Popup},
      {"needle_down", NeedleDown},
      {"reward", Reward},
      {"roulette", Roulette},
      {"fireworks", Fireworks},
      {"music_main", Music},
  };
  std::vector<Item> all(std::begin(items), std::end(items));
  const std::vector<hc::tools::GeneratedSound> miniGames = hc::tools::MiniGameSounds();
  for (const auto& sound : miniGames) all.push_back({sound.name.c_str(), sound.make});
  const std::vector<hc::tools::GeneratedSound> holidays = hc::tools::SeasonalSounds();
  for (const auto& sound : holidays) all.push_back({sound.name.c_str(), sound.make});
  for (const Item& item : all) {
    const auto path = out / (std::string(item.name) + ".wav");
    if (!WriteWav(path, item.make())) {
      std::fprintf(stderr, "soundgen: couldn't write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
