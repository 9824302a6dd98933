#include "engine/audio/NullSoundBackend.h"

#include "engine/audio/WavInfo.h"

namespace hc::engine {

int NullSoundBackend::LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) {
  const auto info = WavInfo::Read(path, error);
  if (!info) return -1;
  lengthSeconds = static_cast<float>(info->Seconds());
  clipLengths_.push_back(lengthSeconds);
  return static_cast<int>(clipLengths_.size()) - 1;
}

int NullSoundBackend::Play(int clip, bool loop, float volume) {
  if (clip < 0 || clip >= static_cast<int>(clipLengths_.size())) return -1;
  const int id = nextVoice_++;
  voices_[id] = Voice{clipLengths_[clip], 0.0f, volume, loop, false};
  ++plays_;
  return id;
}

void NullSoundBackend::Pause(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullSoundBackend::Resume(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullSoundBackend::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool NullSoundBackend::Finished(int voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return true;
  const Voice& v = it->second;
  return !v.loop && v.played >= v.length - 1e-6f;
}

void NullSoundBackend::Advance(float realSeconds) {
  if (!(realSeconds > 0.0f)) return;
  for (auto& [id, v] : voices_)
    if (!v.paused) v.played += realSeconds;
}

float NullSoundBackend::VoiceVolume(int voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace hc::engine
