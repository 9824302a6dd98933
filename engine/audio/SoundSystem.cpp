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

SoundSystem::SoundSystem(std::unique_ptr<SoundBackend> backend) : backend_(std::move(backend)) {}

SoundSystem::~SoundSystem() {
  StopAll();
}

SoundSystem* SoundSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<SoundSystem>() : nullptr;
}

const SoundSystem::Clip& SoundSystem::Load(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Clip clip;
  std::filesystem::path relative = std::filesystem::path("sounds") / std::string(name);
  if (!relative.has_extension()) relative += ".wav";
  const std::filesystem::path path = FileSystem::ContentDir() / relative;
  std::string error;
  // Names come from configuration; one that climbs out of the sounds folder is refused.
  if (name.empty() || std::string(name).find("..") != std::string::npos) {
    error = "bad clip name";
  } else {
    clip.id = backend_->LoadClip(path, clip.length, error);
  }
  if (clip.id < 0) {
    clip.length = 0.0f;
    Log::Error("Sound: cannot load the clip '" + std::string(name) + "' from " + relative.generic_string() +
               ": " + error);
  }
  return clips_.emplace(std::string(name), clip).first->second;
}

float SoundSystem::GroupVolume(Group group) const {
  return (group == Group::Music ? musicVolume_ : effectsVolume_) * masterVolume_;
}

int SoundSystem::Start(std::string_view clipName, Group group, bool loop, float volume, bool survive) {
  const Clip& clip = Load(clipName);
  if (clip.id < 0) return -1;
  Voice v;
  v.group = group;
  v.volume = Clamp01(volume);
  v.survive = survive;
  v.backendVoice = backend_->Play(clip.id, loop, v.volume * GroupVolume(group));
  if (v.backendVoice < 0) return -1;
  const int handle = nextHandle_++;
  voices_[handle] = v;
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
  const auto it = voices_.find(handle);
  if (it == voices_.end()) return;
  backend_->Stop(it->second.backendVoice);
  voices_.erase(it);
}

void SoundSystem::Pause(int handle) {
  const auto it = voices_.find(handle);
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  backend_->Pause(it->second.backendVoice);
}

void SoundSystem::Resume(int handle) {
  const auto it = voices_.find(handle);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  backend_->Resume(it->second.backendVoice);
}

void SoundSystem::StopWhere(bool music) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if ((it->second.group == Group::Music) == music) {
      backend_->Stop(it->second.backendVoice);
      it = voices_.erase(it);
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

bool SoundSystem::IsAlive(int handle) const {
  return voices_.count(handle) != 0;
}

bool SoundSystem::IsPlaying(int handle) const {
  const auto it = voices_.find(handle);
  return it != voices_.end() && !it->second.paused;
}

bool SoundSystem::IsPaused(int handle) const {
  const auto it = voices_.find(handle);
  return it != voices_.end() && it->second.paused;
}

float SoundSystem::EffectiveVolume(int handle) const {
  const auto it = voices_.find(handle);
  return it == voices_.end() ? 0.0f : it->second.volume * GroupVolume(it->second.group);
}

void SoundSystem::RefreshVolumes() {
  for (const auto& [handle, v] : voices_)
    backend_->SetVolume(v.backendVoice, v.volume * GroupVolume(v.group));
}

void SoundSystem::SetEffectsVolume(float volume) {
  effectsVolume_ = Clamp01(volume);
  RefreshVolumes();
}

void SoundSystem::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01(volume);
  RefreshVolumes();
}

void SoundSystem::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  RefreshVolumes();
}

float SoundSystem::ClipLength(std::string_view clip) {
  return Load(clip).length;
}

void SoundSystem::OnFrameEnd() {
  backend_->Advance(Engine::Exists() ? Engine::Current().Clock().unscaledDeltaTime : 0.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (backend_->Finished(it->second.backendVoice)) {
      backend_->Stop(it->second.backendVoice);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundSystem::OnSceneUnloading(Scene& /*scene*/) {
  // A loop or a music left running by a scene that is gone would never be stopped by anyone.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.group != Group::Effect && !it->second.survive) {
      backend_->Stop(it->second.backendVoice);
      it = voices_.erase(it);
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
