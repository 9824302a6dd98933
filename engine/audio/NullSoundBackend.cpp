/*
 * Simulates playback by bookkeeping alone: a clip id is an index into the stored lengths, Play
 * copies that length into a new voice, and Advance moves the voice's clock until Finished reports
 * the end. A finished voice stays in the map until Stop erases it.
 */
#include "engine/audio/NullSoundBackend.h"

#include "engine/audio/WavInfo.h"

namespace hc::engine {

int NullSoundBackend::LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) {
  const auto info = WavInfo::Read(path, error);
  if (!info) return -1;
  lengthSeconds = static_cast<float>(info->Seconds());
  _clipLengths.push_back(lengthSeconds);
  return static_cast<int>(_clipLengths.size()) - 1;
}

int NullSoundBackend::Play(int clip, bool loop, float volume) {
  if (clip < 0 || clip >= static_cast<int>(_clipLengths.size())) return -1;
  const int id = _nextVoice++;
  _voices[id] = Voice{_clipLengths[clip], 0.0f, volume, loop, false};
  ++_plays;
  return id;
}

void NullSoundBackend::Pause(int voice) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
}

void NullSoundBackend::Resume(int voice) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = false;
}

void NullSoundBackend::SetVolume(int voice, float volume) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

bool NullSoundBackend::Finished(int voice) const {
  const auto it = _voices.find(voice);
  if (it == _voices.end()) return true;
  const Voice& v = it->second;
  // The small tolerance absorbs rounding from summing frame times, so a clip does not run a frame
  // too long.
  return !v.loop && v.played >= v.length - 1e-6f;
}

void NullSoundBackend::Advance(float realSeconds) {
  // Written as a negated test so that NaN is turned away along with zero and negative times.
  if (!(realSeconds > 0.0f)) return;
  for (auto& [id, v] : _voices)
    if (!v.paused) v.played += realSeconds;
}

float NullSoundBackend::VoiceVolume(int voice) const {
  const auto it = _voices.find(voice);
  return it == _voices.end() ? -1.0f : it->second.volume;
}

}  // namespace hc::engine
