/*
 * Maps the handles given to callers onto backend voices and keeps each voice's own volume, group
 * and pause state. A play fetches its clip through a cache, starts a backend voice at the combined
 * volume and records it under a new handle. Changes to the group volumes, the master volume or the
 * mutes reach live voices through RefreshVolumes. OnFrameEnd moves the backend's clock and drops
 * finished voices, after which their handles are ignored. The Sound functions forward to the
 * current system or return a fallback.
 */
#include "engine/audio/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {

float Clamp01(float v) {
  return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as 0

}  // namespace

SoundSystem::SoundSystem(std::unique_ptr<SoundBackend> backend) : _backend(std::move(backend)) {}

// The body runs before members are destroyed, so the backend still exists while its voices are
// stopped.
SoundSystem::~SoundSystem() {
  StopAll();
}

SoundSystem* SoundSystem::Current() {
  return Engine::TryGetSystem<SoundSystem>();
}

// Failures are cached with id -1 just like successes, which keeps a bad clip from being read and
// logged on each play. The returned reference stays valid as clips are added, because map nodes do
// not move.
const SoundSystem::Clip& SoundSystem::Load(std::string_view name) {
  if (auto it = _clips.find(name); it != _clips.end()) return it->second;
  Clip clip;
  std::filesystem::path relative = std::filesystem::path("sounds") / std::string(name);
  // "music/menu" becomes sounds/music/menu.wav. A dot in the last part counts as an extension, so
  // "hit.2" is looked up as it stands.
  if (!relative.has_extension()) relative += ".wav";
  const std::filesystem::path path = FileSystem::ContentDir() / relative;
  std::string error;
  // Names come from configuration; one that climbs out of the sounds folder is refused.
  if (name.empty() || std::string(name).find("..") != std::string::npos) {
    error = "bad clip name";
  } else {
    clip.id = _backend->LoadClip(path, clip.length, error);
  }
  if (clip.id < 0) {
    // A backend may set the length before it fails, as the mixer does when the header reads but
    // the chunk does not load; the reset keeps ClipLength at 0.
    clip.length = 0.0f;
    Log::Error("Sound: cannot load the clip '" + std::string(name) + "' from " + relative.generic_string() +
               ": " + error);
  }
  return _clips.emplace(std::string(name), clip).first->second;
}

float SoundSystem::GroupVolume(Group group) const {
  if (!_mutes.empty()) return 0.0f;
  return (group == Group::Music ? _musicVolume : _effectsVolume) * _masterVolume;
}

int SoundSystem::Start(std::string_view clipName, Group group, bool loop, float volume, bool survive) {
  const Clip& clip = Load(clipName);
  if (clip.id < 0) return -1;
  Voice v;
  v.group = group;
  // Stores the voice's own volume unscaled, so later refreshes compute from it again rather than
  // scaling an already scaled value.
  v.volume = Clamp01(volume);
  v.survive = survive;
  v.backendVoice = _backend->Play(clip.id, loop, v.volume * GroupVolume(group));
  if (v.backendVoice < 0) return -1;
  // Handles count up and are not reused after a voice ends, so an old handle cannot reach a newer
  // sound.
  const int handle = _nextHandle++;
  _voices[handle] = v;
  return handle;
}

int SoundSystem::PlayEffect(std::string_view clip, float volume) {
  return Start(clip, Group::Effect, false, volume, false);
}

int SoundSystem::PlayLoop(std::string_view clip, float volume, bool surviveSceneLoad) {
  return Start(clip, Group::Loop, true, volume, surviveSceneLoad);
}

int SoundSystem::PlayMusic(std::string_view clip, bool loop, float volume, bool surviveSceneLoad) {
  return Start(clip, Group::Music, loop, volume, surviveSceneLoad);
}

void SoundSystem::Stop(int handle) {
  const auto it = _voices.find(handle);
  if (it == _voices.end()) return;
  _backend->Stop(it->second.backendVoice);
  _voices.erase(it);
}

void SoundSystem::Pause(int handle) {
  const auto it = _voices.find(handle);
  if (it == _voices.end() || it->second.paused) return;
  it->second.paused = true;
  _backend->Pause(it->second.backendVoice);
}

void SoundSystem::Resume(int handle) {
  const auto it = _voices.find(handle);
  if (it == _voices.end() || !it->second.paused) return;
  it->second.paused = false;
  _backend->Resume(it->second.backendVoice);
}

// With music false this takes both effects and loops. Erasing returns the next iterator, so only
// the other branch steps forward.
void SoundSystem::StopWhere(bool music) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    if ((it->second.group == Group::Music) == music) {
      _backend->Stop(it->second.backendVoice);
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundSystem::StopAllSounds() {
  StopWhere(false);
}
void SoundSystem::StopAllMusic() {
  StopWhere(true);
}
void SoundSystem::StopAll() {
  StopWhere(false);
  StopWhere(true);
}

// A clip that ended during the frame still counts as alive until OnFrameEnd removes it.
bool SoundSystem::IsAlive(int handle) const {
  return _voices.count(handle) != 0;
}

bool SoundSystem::IsPlaying(int handle) const {
  const auto it = _voices.find(handle);
  return it != _voices.end() && !it->second.paused;
}

bool SoundSystem::IsPaused(int handle) const {
  const auto it = _voices.find(handle);
  return it != _voices.end() && it->second.paused;
}

float SoundSystem::EffectiveVolume(int handle) const {
  const auto it = _voices.find(handle);
  return it == _voices.end() ? 0.0f : it->second.volume * GroupVolume(it->second.group);
}

// Paused voices are updated too, so they resume at the current volume.
void SoundSystem::RefreshVolumes() {
  for (const auto& [handle, v] : _voices)
    _backend->SetVolume(v.backendVoice, v.volume * GroupVolume(v.group));
}

void SoundSystem::SetEffectsVolume(float volume) {
  _effectsVolume = Clamp01(volume);
  RefreshVolumes();
}

void SoundSystem::SetMusicVolume(float volume) {
  _musicVolume = Clamp01(volume);
  RefreshVolumes();
}

void SoundSystem::SetMasterVolume(float volume) {
  _masterVolume = Clamp01(volume);
  RefreshVolumes();
}

int SoundSystem::RequestMute(const Object& owner) {
  _mutes.push_back({++_lastMuteId, Handle<const Object>(&owner)});
  // Only the first request changes what GroupVolume returns; later ones find it already 0.
  if (_mutes.size() == 1) RefreshVolumes();
  return _lastMuteId;
}

void SoundSystem::ReleaseMute(int id) {
  // An unknown id erases nothing, so the count is 0 and the volumes are not sent again.
  if (std::erase_if(_mutes, [id](const Mute& m) { return m.id == id; }) && _mutes.empty()) RefreshVolumes();
}

void SoundSystem::OnSceneLoaded(Scene& /*scene*/) {
  if (std::erase_if(_mutes, [](const Mute& m) { return !m.owner; }) && _mutes.empty()) RefreshVolumes();
}

// Loads the clip on first use, so asking for a length may read the file and leaves the clip cached
// for a later play.
float SoundSystem::ClipLength(std::string_view clip) {
  return Load(clip).length;
}

void SoundSystem::OnFrameEnd() {
  // Advancing before the check lets a clip that ends in this frame be removed in this frame.
  // Unscaled time keeps sounds running while game time is slowed or stopped.
  _backend->Advance(Engine::Exists() ? Engine::Current().Clock().unscaledDeltaTime : 0.0f);
  for (auto it = _voices.begin(); it != _voices.end();) {
    if (_backend->Finished(it->second.backendVoice)) {
      // Stopping a finished voice makes the backend forget its entry too, which would otherwise
      // pile up with each sound played.
      _backend->Stop(it->second.backendVoice);
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundSystem::OnSceneUnloading(Scene& /*scene*/) {
  // A loop or a music left running by a scene that is gone would never be stopped by anyone.
  for (auto it = _voices.begin(); it != _voices.end();) {
    // The group test is needed because PlayEffect passes survive as false; without it, one-shots
    // would be cut off here.
    if (it->second.group != Group::Effect && !it->second.survive) {
      _backend->Stop(it->second.backendVoice);
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- Sound facade

int Sound::PlayEffect(std::string_view clip, float volume) {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->PlayEffect(clip, volume) : -1;
}
int Sound::PlayLoop(std::string_view clip, float volume, bool survive) {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->PlayLoop(clip, volume, survive) : -1;
}
int Sound::PlayMusic(std::string_view clip, bool loop, float volume, bool survive) {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->PlayMusic(clip, loop, volume, survive) : -1;
}
void Sound::Stop(int handle) {
  if (SoundSystem* s = SoundSystem::Current()) s->Stop(handle);
}
void Sound::Pause(int handle) {
  if (SoundSystem* s = SoundSystem::Current()) s->Pause(handle);
}
void Sound::Resume(int handle) {
  if (SoundSystem* s = SoundSystem::Current()) s->Resume(handle);
}
bool Sound::IsPlaying(int handle) {
  SoundSystem* s = SoundSystem::Current();
  return s && s->IsPlaying(handle);
}
void Sound::StopAllSounds() {
  if (SoundSystem* s = SoundSystem::Current()) s->StopAllSounds();
}
void Sound::StopAllMusic() {
  if (SoundSystem* s = SoundSystem::Current()) s->StopAllMusic();
}
void Sound::SetEffectsVolume(float v) {
  if (SoundSystem* s = SoundSystem::Current()) s->SetEffectsVolume(v);
}
float Sound::EffectsVolume() {
  SoundSystem* s = SoundSystem::Current();
  // With no system this reads 0, not the default of 1, so a 0 does not prove that the volume was
  // turned down.
  return s ? s->EffectsVolume() : 0.0f;
}
void Sound::SetMusicVolume(float v) {
  if (SoundSystem* s = SoundSystem::Current()) s->SetMusicVolume(v);
}
float Sound::MusicVolume() {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->MusicVolume() : 0.0f;
}
void Sound::SetMasterVolume(float v) {
  if (SoundSystem* s = SoundSystem::Current()) s->SetMasterVolume(v);
}
float Sound::MasterVolume() {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->MasterVolume() : 0.0f;
}
float Sound::ClipLength(std::string_view clip) {
  SoundSystem* s = SoundSystem::Current();
  return s ? s->ClipLength(clip) : 0.0f;
}

}  // namespace hc::engine
