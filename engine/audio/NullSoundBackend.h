#pragma once
// Plays nothing, keeps time: a one-shot ends after its clip's length of real time, paused voices
// stand still, loops never end. Clip lengths come from the WAV header.
#include <map>
#include <vector>

#include "engine/audio/SoundBackend.h"

namespace hc::engine {

class NullSoundBackend : public SoundBackend {
 public:
  const char* Name() const override { return "null"; }
  int LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) override;
  int Play(int clip, bool loop, float volume) override;
  void Stop(int voice) override { _voices.erase(voice); }
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Finished(int voice) const override;
  void Advance(float realSeconds) override;

  // For tests: the device volume last set on a voice, -1 if none.
  float VoiceVolume(int voice) const;
  int PlayCount() const { return _plays; }

 private:
  struct Voice {
    float length = 0.0f;
    float played = 0.0f;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };
  std::vector<float> _clipLengths;
  std::map<int, Voice> _voices;
  int _nextVoice = 0;
  int _plays = 0;
};

}  // namespace hc::engine
