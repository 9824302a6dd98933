#pragma once
// Sound through SDL2_mixer: every clip is a chunk, every voice a mixer channel (music included,
// so any number of music voices can overlap and all share one code path).
#include <memory>
#include <vector>

#include "engine/audio/SoundBackend.h"

namespace hc::engine {

class SdlMixerBackend : public SoundBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  // Opens the audio device; false (with `error`) when there is none. Without a device every play
  // returns -1 and lengths still come from the files.
  bool Open(std::string& error);
  const char* Name() const override { return "SDL2_mixer"; }
  int LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) override;
  int Play(int clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Finished(int voice) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace hc::engine
