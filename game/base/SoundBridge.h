#pragma once
// The game's one door to the sound player for music and global volumes. It forwards to the
// engine's sound player when one is running and always remembers what was asked, so headless
// tests without audio can check it.
#include <string>

namespace hc::base {

class SoundBridge {
 public:
  // Starts looping background music that survives scene changes; returns its handle, -1 if none.
  static int PlayMusic(const std::string& clip, float volume);
  static void SetSoundVolume(float volume);
  static void SetMusicVolume(float volume);

  static float SoundVolume();
  static float MusicVolume();
  static int MusicStarts();
  static void ResetForTests();
};

}  // namespace hc::base
