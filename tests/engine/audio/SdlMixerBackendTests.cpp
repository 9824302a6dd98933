/*
 * Takes one voice of the SDL mixer backend through load, looped play, pause, resume and stop,
 * using a WAV written to a temporary folder, and checks that a missing file yields -1.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/SdlMixerBackend.h"
#include "tests/engine/audio/WavWriter.h"
#include "tests/support/EngineTest.h"

namespace {
using hc::engine::SdlMixerBackend;

// Runs the real mixer on SDL's dummy audio driver: no sound card needed, the channels still play.
TEST(SdlMixerBackend, PlaysStopsAndReportsLengthsOnTheDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto dir = hc::testing::MakeTempDir("hc-mixer");
  hc::testing::WriteWav(dir / "a.wav", 0.5, 22050, 2);
  SdlMixerBackend backend;
  std::string error;
  // The driver variable must be set before this call, as SDL reads it when audio is opened.
  ASSERT_TRUE(backend.Open(error)) << error;
  float length = 0.0f;
  const int clip = backend.LoadClip(dir / "a.wav", length, error);
  ASSERT_GE(clip, 0) << error;
  EXPECT_FLOAT_EQ(length, 0.5f);
  // Looped, so the half-second clip cannot run out by itself between the checks.
  const int voice = backend.Play(clip, true, 0.5f);
  ASSERT_GE(voice, 0);
  EXPECT_FALSE(backend.Finished(voice));
  backend.Pause(voice);
  EXPECT_FALSE(backend.Finished(voice)) << "paused is not finished";
  backend.Resume(voice);
  backend.Stop(voice);
  EXPECT_TRUE(backend.Finished(voice));
  EXPECT_EQ(backend.LoadClip(dir / "missing.wav", length, error), -1);
  std::filesystem::remove_all(dir);
}

}  // namespace
