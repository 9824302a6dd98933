#pragma once
// The sound player: one-shot effects, looping sounds and music, each with an int handle (-1 when
// nothing plays). Clips are named like "click" or "music/menu" and load from
// <content>/sounds/<name>.wav (16-bit PCM WAV); a clip that can't be loaded is logged once and
// every play of it returns -1.
//
//   int h = Sound::PlayEffect("break1");           // plays once, handle ends with the clip
//   int loop = Sound::PlayLoop("roulette");  ...  Sound::Stop(loop);
//   _music = Sound::PlayMusic("menu", true, Prefs::Music(), true);  // survives scene loads
//   Sound::SetEffectsVolume(0);  Sound::SetMasterVolume(0);         // ads mute everything
//
// A voice's loudness is its own volume x its group's (effects or music) x the master volume.
// Looping sounds and music not asked to survive stop when the scene unloads; one-shots play out.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace hc::engine {

class SoundSystem : public EngineSystem {
 public:
  explicit SoundSystem(std::unique_ptr<SoundBackend> backend);
  ~SoundSystem() override;
  const char* SystemName() const override { return "Sound"; }
  void OnFrameEnd() override;
  void OnSceneUnloading(Scene& scene) override;
  void OnApplicationQuit() override { StopAll(); }

  static SoundSystem* Current();

  int PlayEffect(std::string_view clip, float volume = 1.0f);
  int PlayLoop(std::string_view clip, float volume = 1.0f, bool surviveSceneLoad = false);
  int PlayMusic(std::string_view clip, bool loop = true, float volume = 1.0f, bool surviveSceneLoad = true);
  void Stop(int handle);
  void Pause(int handle);
  void Resume(int handle);
  void StopAllSounds();  // effects and loops
  void StopAllMusic();
  void StopAll();

  bool IsPlaying(int handle) const;  // alive and not paused
  bool IsPaused(int handle) const;
  bool IsAlive(int handle) const;  // playing or paused
  // What the device is told for this voice (own x group x master), 0 if not alive.
  float EffectiveVolume(int handle) const;
  int AliveCount() const { return static_cast<int>(_voices.size()); }

  void SetEffectsVolume(float volume);
  float EffectsVolume() const { return _effectsVolume; }
  void SetMusicVolume(float volume);
  float MusicVolume() const { return _musicVolume; }
  void SetMasterVolume(float volume);
  float MasterVolume() const { return _masterVolume; }

  // Silence owned by an object (a full-screen ad): everything is muted while any request is live,
  // and giving the last one back leaves the volumes as the player set them, never louder. A request
  // whose owner is destroyed stops counting at the next scene load. Unknown ids are ignored.
  int RequestMute(const Object& owner);
  void ReleaseMute(int id);
  bool IsMuted() const { return !_mutes.empty(); }
  void OnSceneLoaded(Scene& scene) override;

  // Seconds; 0 when the clip can't be loaded.
  float ClipLength(std::string_view clip);
  SoundBackend& Backend() { return *_backend; }

 private:
  enum class Group { Effect, Loop, Music };
  struct Voice {
    int backendVoice = -1;
    Group group = Group::Effect;
    float volume = 1.0f;
    bool paused = false;
    bool survive = false;
  };
  struct Clip {
    int id = -1;
    float length = 0.0f;
  };
  const Clip& Load(std::string_view name);
  int Start(std::string_view clip, Group group, bool loop, float volume, bool survive);
  float GroupVolume(Group group) const;
  void RefreshVolumes();
  void StopWhere(bool music);

  std::unique_ptr<SoundBackend> _backend;
  std::map<std::string, Clip, std::less<>> _clips;
  std::map<int, Voice> _voices;
  int _nextHandle = 1;
  float _effectsVolume = 1.0f;
  float _musicVolume = 1.0f;
  float _masterVolume = 1.0f;
  struct Mute {
    int id;
    Handle<const Object> owner;
  };
  std::vector<Mute> _mutes;
  int _lastMuteId = 0;
};

// Static access to the running engine's SoundSystem. Without one, plays return -1 and the rest
// does nothing.
class Sound {
 public:
  static int PlayEffect(std::string_view clip, float volume = 1.0f);
  static int PlayLoop(std::string_view clip, float volume = 1.0f, bool surviveSceneLoad = false);
  static int PlayMusic(std::string_view clip, bool loop = true, float volume = 1.0f,
                       bool surviveSceneLoad = true);
  static void Stop(int handle);
  static void Pause(int handle);
  static void Resume(int handle);
  static bool IsPlaying(int handle);
  static void StopAllSounds();
  static void StopAllMusic();
  static void SetEffectsVolume(float volume);
  static float EffectsVolume();
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  static void SetMasterVolume(float volume);
  static float MasterVolume();
  static float ClipLength(std::string_view clip);
};

}  // namespace hc::engine
