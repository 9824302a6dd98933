/*
 * Keeps one process-wide record of the requested volumes and the number of music starts, and
 * forwards a request only while a sound system is current. The setters write the record first, so
 * the getters answer the same with or without audio.
 */
#include "game/base/SoundBridge.h"

#include "engine/audio/SoundSystem.h"

namespace hc::base {
namespace {

struct State {
  float sound = 1.0f;
  float music = 1.0f;
  int musicStarts = 0;
  int nextHandle = 0;
};
State& S() {
  static State state;
  return state;
}

}  // namespace

int SoundBridge::PlayMusic(const std::string& clip, float volume) {
  if (clip.empty()) return -1;
  ++S().musicStarts;
  // Looping, kept across scene loads; the clip's own volume, apart from the global music volume.
  if (engine::SoundSystem::Current()) return engine::Sound::PlayMusic(clip, true, volume, true);
  // Without a sound system the handles are made up here as 1, 2, 3 and so on, which keeps them
  // apart from the -1 of an empty clip.
  return ++S().nextHandle;
}
void SoundBridge::SetSoundVolume(float volume) {
  S().sound = volume;
  if (engine::SoundSystem::Current()) engine::Sound::SetEffectsVolume(volume);
}
void SoundBridge::SetMusicVolume(float volume) {
  S().music = volume;
  if (engine::SoundSystem::Current()) engine::Sound::SetMusicVolume(volume);
}
float SoundBridge::SoundVolume() {
  return S().sound;
}
float SoundBridge::MusicVolume() {
  return S().music;
}
int SoundBridge::MusicStarts() {
  return S().musicStarts;
}
void SoundBridge::ResetForTests() {
  S() = State{};
}

}  // namespace hc::base
