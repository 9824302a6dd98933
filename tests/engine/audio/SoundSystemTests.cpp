/*
 * Checks the sound system through its static facade: clip lookup, voice lifetimes, volumes, mutes
 * and scene changes. The fixture writes short WAV files into a temporary content folder and adds a
 * sound system over a null backend, so playback time advances with the test's frames and needs no
 * audio device. Tests start sounds through the facade, then compare the system's view of a handle
 * with the volumes and play count the backend received.
 */
#include <cmath>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/WavWriter.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class SoundTest : public hc::testing::EngineTest {
 protected:
  // The old content folder is read in the initializer list, before the body replaces it, so the
  // destructor can put it back.
  SoundTest()
      : _contentDir(hc::testing::MakeTempDir("hc-sound")), _previousContent(FileSystem::ContentDir()) {
    FileSystem::SetContentDir(_contentDir);
    hc::testing::WriteWav(_contentDir / "sounds" / "break1.wav", 0.5);
    hc::testing::WriteWav(_contentDir / "sounds" / "roulette.wav", 0.25);
    hc::testing::WriteWav(_contentDir / "sounds" / "music" / "menu.wav", 2.0, 8000, 2);
    auto backend = std::make_unique<NullSoundBackend>();
    // The raw pointer is taken before the move hands ownership to the system; afterwards the
    // unique_ptr is empty.
    null = backend.get();
    sound = &engine().AddSystem<SoundSystem>(std::move(backend));
  }
  // The content folder is global state, so it is restored for later tests. The error_code overload
  // keeps a failed removal from throwing out of the destructor.
  ~SoundTest() override {
    FileSystem::SetContentDir(_previousContent);
    std::error_code ec;
    std::filesystem::remove_all(_contentDir, ec);
  }

  std::filesystem::path _contentDir;
  std::filesystem::path _previousContent;
  // Not owned: the backend was moved into the sound system, and this pointer just looks at what
  // reached it.
  NullSoundBackend* null = nullptr;
  SoundSystem* sound = nullptr;
};

TEST_F(SoundTest, ClipLengthsComeFromTheFiles) {
  EXPECT_FLOAT_EQ(Sound::ClipLength("break1"), 0.5f);
  EXPECT_FLOAT_EQ(Sound::ClipLength("music/menu"), 2.0f);
  EXPECT_FLOAT_EQ(Sound::ClipLength("break1.wav"), 0.5f) << "the extension may be given";
}

TEST_F(SoundTest, OneShotEndsAfterItsLength) {
  const int h = Sound::PlayEffect("break1");
  ASSERT_GE(h, 0);
  EXPECT_TRUE(Sound::IsPlaying(h));
  // 0.5 s is 30 frames: alive after 29, gone after one more.
  Frames(29);
  EXPECT_TRUE(sound->IsAlive(h));
  Frames(1);
  EXPECT_FALSE(sound->IsAlive(h));
  EXPECT_FALSE(Sound::IsPlaying(h));
}

TEST_F(SoundTest, OneShotTimeIsRealTime) {
  Time::SetTimeScale(0.0f);  // an ad pauses the game; a sound that was playing still ends
  const int h = Sound::PlayEffect("break1");
  Frames(30);
  EXPECT_FALSE(sound->IsAlive(h));
}

TEST_F(SoundTest, PausedSoundStandsStillUntilResumed) {
  const int h = Sound::PlayEffect("break1");
  Frames(15);
  Sound::Pause(h);
  EXPECT_TRUE(sound->IsPaused(h));
  EXPECT_FALSE(Sound::IsPlaying(h));
  Frames(120);
  EXPECT_TRUE(sound->IsAlive(h));
  Sound::Resume(h);
  EXPECT_TRUE(Sound::IsPlaying(h));
  // 15 of the clip's 30 frames ran before the pause and the 120 paused frames count for nothing,
  // so 15 remain.
  Frames(14);
  EXPECT_TRUE(sound->IsAlive(h));
  Frames(1);
  EXPECT_FALSE(sound->IsAlive(h));
}

TEST_F(SoundTest, LoopsPlayUntilStopped) {
  const int h = Sound::PlayLoop("roulette");
  // The clip lasts 0.25 s, so 300 frames cover 20 passes.
  Frames(300);
  EXPECT_TRUE(Sound::IsPlaying(h));
  Sound::Stop(h);
  EXPECT_FALSE(sound->IsAlive(h));
  Sound::Stop(h);  // twice, and a never-handle, are harmless
  Sound::Stop(-1);
  Sound::Pause(-1);
  EXPECT_EQ(sound->AliveCount(), 0);
}

TEST_F(SoundTest, HandlesAreNeverReused) {
  const int a = Sound::PlayEffect("break1");
  Sound::Stop(a);
  const int b = Sound::PlayEffect("break1");
  EXPECT_NE(a, b);
  Sound::Stop(a);  // the stale handle must not stop the new sound
  EXPECT_TRUE(Sound::IsPlaying(b));
}

TEST_F(SoundTest, MasterVolumeZeroSilencesEverythingAndComesBack) {
  Sound::SetEffectsVolume(0.5f);
  Sound::SetMusicVolume(0.25f);
  const int fx = Sound::PlayLoop("roulette", 0.8f);
  const int music = Sound::PlayMusic("music/menu", true, 1.0f);
  // A voice's own volume is multiplied by its group's and the master's: 0.8 * 0.5 = 0.4 for the
  // effect, 1.0 * 0.25 for the music.
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(fx), 0.4f);
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(music), 0.25f);

  Sound::SetMasterVolume(0.0f);
  // The backend numbers voices in the order they were played: 0 is the loop, 1 the music. Reading
  // them here proves that a master change reaches voices already playing.
  EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.0f);
  EXPECT_FLOAT_EQ(null->VoiceVolume(1), 0.0f);
  const int during = Sound::PlayEffect("break1");
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(during), 0.0f) << "sounds started while muted are muted too";

  Sound::SetMasterVolume(1.0f);
  EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.4f);
  EXPECT_FLOAT_EQ(null->VoiceVolume(1), 0.25f);
  EXPECT_FLOAT_EQ(Sound::EffectsVolume(), 0.5f) << "the groups keep their own settings";
}

TEST_F(SoundTest, VolumesAreClampedAndNaNIsSilence) {
  Sound::SetEffectsVolume(2.0f);
  EXPECT_FLOAT_EQ(Sound::EffectsVolume(), 1.0f);
  Sound::SetMusicVolume(-1.0f);
  EXPECT_FLOAT_EQ(Sound::MusicVolume(), 0.0f);
  // NaN passes through an ordinary min/max clamp unpredictably, so it has its own expected result,
  // 0.
  Sound::SetMasterVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(Sound::MasterVolume(), 0.0f);
}

TEST_F(SoundTest, MissingClipIsLoggedOnceAndGivesMinusOne) {
  EXPECT_EQ(Sound::PlayEffect("nope"), -1);
  EXPECT_EQ(Sound::PlayLoop("nope"), -1);
  EXPECT_EQ(Sound::PlayMusic("nope"), -1);
  EXPECT_FLOAT_EQ(Sound::ClipLength("nope"), 0.0f);
  // The four calls above share one log entry, so the failure is remembered by clip name.
  EXPECT_EQ(logs.Count("Sound: cannot load the clip 'nope' from sounds/nope.wav: cannot read the file"), 1);
  EXPECT_EQ(logs.Entries().size(), 1u);
  EXPECT_EQ(sound->AliveCount(), 0);
  // The backend was not asked to play anything.
  EXPECT_EQ(null->PlayCount(), 0);
}

TEST_F(SoundTest, NamesThatLeaveTheSoundsFolderAreRefused) {
  // The file really exists just outside the sounds folder, so the refusal comes from the name and
  // not from a failed read.
  hc::testing::WriteWav(_contentDir / "secret.wav", 0.1);
  EXPECT_EQ(Sound::PlayEffect("../secret"), -1);
  EXPECT_TRUE(logs.Contains(
      LogLevel::Error, "Sound: cannot load the clip '../secret' from sounds/../secret.wav: bad clip name"));
}

TEST_F(SoundTest, StopAllSoundsLeavesMusicAndTheOtherWayRound) {
  const int fx = Sound::PlayEffect("break1");
  const int loop = Sound::PlayLoop("roulette");
  const int music = Sound::PlayMusic("music/menu");
  Sound::StopAllSounds();
  EXPECT_FALSE(sound->IsAlive(fx));
  EXPECT_FALSE(sound->IsAlive(loop));
  EXPECT_TRUE(sound->IsAlive(music));
  const int fx2 = Sound::PlayEffect("break1");
  Sound::StopAllMusic();
  EXPECT_FALSE(sound->IsAlive(music));
  EXPECT_TRUE(sound->IsAlive(fx2));
}

TEST_F(SoundTest, SceneLoadStopsLoopsAndSceneMusicButNotSurvivors) {
  engine().Scenes().Register("first", [](Scene&) {});
  engine().Scenes().Register("second", [](Scene&) {});
  engine().Scenes().LoadScene("first");
  // The first scene must be in place before the sounds start; otherwise its own load could stop
  // them.
  Frames(1);
  const int effect = Sound::PlayEffect("break1");
  const int loop = Sound::PlayLoop("roulette");
  // The last argument decides whether a loop or a piece of music outlives a scene load; this loop
  // and the second music pass true.
  const int keptLoop = Sound::PlayLoop("roulette", 1.0f, true);
  const int sceneMusic = Sound::PlayMusic("music/menu", true, 1.0f, false);
  const int music = Sound::PlayMusic("music/menu", true, 1.0f, true);
  engine().Scenes().LoadScene("second");
  Frames(1);
  EXPECT_TRUE(sound->IsAlive(effect)) << "a one-shot plays out";
  EXPECT_FALSE(sound->IsAlive(loop));
  EXPECT_TRUE(sound->IsAlive(keptLoop));
  EXPECT_FALSE(sound->IsAlive(sceneMusic));
  EXPECT_TRUE(sound->IsAlive(music));
}

TEST(SoundWithoutSystem, FacadeIsInert) {
  // An engine with no sound system added: play calls return -1, queries return false or 0, and
  // setting a volume does no harm.
  hc::engine::Engine engine;
  EXPECT_EQ(Sound::PlayEffect("x"), -1);
  EXPECT_FALSE(Sound::IsPlaying(1));
  Sound::SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(Sound::ClipLength("x"), 0.0f);
}

}  // namespace

namespace {

TEST_F(SoundTest, MuteRequestsSilenceEverythingAndGiveBackThePlayersVolumes) {
  // Restoring a fixed volume of 1 after an ad used to unmute a player who had muted the music.
  Sound::SetMusicVolume(0.0f);
  Sound::SetEffectsVolume(0.6f);
  const int music = Sound::PlayMusic("music/menu");
  const int effect = Sound::PlayEffect("break1");
  GameObject& ad = GameObject::Create("ad");
  GameObject& popup = GameObject::Create("popup");
  // Each request gets its own handle, and silence lasts while one of them is unreleased.
  const int first = sound->RequestMute(ad);
  const int second = sound->RequestMute(popup);
  EXPECT_EQ(sound->EffectiveVolume(effect), 0.0f);
  sound->ReleaseMute(first);
  // Releasing the same handle twice must not use up the popup's request, as a plain counter would:
  // 2 - 1 - 1 = 0.
  sound->ReleaseMute(first);
  EXPECT_EQ(sound->EffectiveVolume(effect), 0.0f) << "one mute is still live";
  sound->ReleaseMute(second);
  // Mutes leave the group settings alone, so the effect returns to 1.0 * 0.6 and the music to 0.
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(effect), 0.6f);
  EXPECT_EQ(sound->EffectiveVolume(music), 0.0f) << "the player's muted music stays muted";
}

}  // namespace
