#pragma once
// The device side of the sound player. SoundSystem keeps handles, groups and volumes; a backend
// only loads clips and plays voices. SdlMixerBackend plays through SDL2_mixer; NullSoundBackend
// plays nothing but keeps time, so headless runs and tests see sounds start, end and pause.
#include <filesystem>
#include <string>

namespace hc::engine {

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual const char* Name() const = 0;
  // Loads a clip; returns a clip id >= 0 and its length in seconds, or -1 (with `error`).
  virtual int LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) = 0;
  // Starts a clip; returns a voice id >= 0, or -1 when it can't play (no free channel, no device).
  virtual int Play(int clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // The voice played to its end (or was cut by the device).
  virtual bool Finished(int voice) const = 0;
  // Called once a frame with the real frame time.
  virtual void Advance(float /*realSeconds*/) {}
};

}  // namespace hc::engine
