#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/WavInfo.h"

namespace hc::engine {

struct SdlMixerBackend::Impl {
  bool open = false;
  bool initedAudio = false;
  std::vector<Mix_Chunk*> chunks;  // by clip id; null when loaded without a device
  std::map<int, int> voiceChannel;
  std::vector<int> channelVoice;  // the latest voice started on each channel, -1 for none
  int nextVoice = 0;
};

SdlMixerBackend::SdlMixerBackend() : _impl(std::make_unique<Impl>()) {}

SdlMixerBackend::~SdlMixerBackend() {
  if (_impl->open) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : _impl->chunks)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  if (_impl->initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Open(std::string& error) {
  if (_impl->open) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    _impl->initedAudio = true;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // Left up: quitting the audio subsystem waits for SDL's device-watch thread to wake, up to a
    // tenth of a second on the way to the first frame, and the thread goes with the process.
    _impl->initedAudio = false;
    return false;
  }
  _impl->channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(32)), -1);
  _impl->open = true;
  return true;
}

int SdlMixerBackend::LoadClip(const std::filesystem::path& path, float& lengthSeconds, std::string& error) {
  const auto info = WavInfo::Read(path, error);
  if (!info) return -1;
  lengthSeconds = static_cast<float>(info->Seconds());
  Mix_Chunk* chunk = nullptr;
  if (_impl->open) {
    chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) {
      error = Mix_GetError();
      return -1;
    }
  }
  _impl->chunks.push_back(chunk);
  return static_cast<int>(_impl->chunks.size()) - 1;
}

int SdlMixerBackend::Play(int clip, bool loop, float volume) {
  if (!_impl->open || clip < 0 || clip >= static_cast<int>(_impl->chunks.size()) || !_impl->chunks[clip])
    return -1;
  int channel = Mix_PlayChannel(-1, _impl->chunks[clip], loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: make room rather than drop the sound.
    const int count = Mix_AllocateChannels(-1);
    _impl->channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), -1);
    channel = Mix_PlayChannel(-1, _impl->chunks[clip], loop ? -1 : 0);
    if (channel < 0) return -1;
  }
  if (channel >= static_cast<int>(_impl->channelVoice.size())) _impl->channelVoice.resize(channel + 1, -1);
  Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
  const int voice = _impl->nextVoice++;
  _impl->voiceChannel[voice] = channel;
  _impl->channelVoice[channel] = voice;
  return voice;
}

namespace {
// The channel still playing `voice`, or -1 once another sound took it over.
int ChannelOf(const std::map<int, int>& voiceChannel, const std::vector<int>& channelVoice, int voice) {
  const auto it = voiceChannel.find(voice);
  if (it == voiceChannel.end()) return -1;
  const int ch = it->second;
  return (ch < static_cast<int>(channelVoice.size()) && channelVoice[ch] == voice) ? ch : -1;
}
}  // namespace

void SdlMixerBackend::Stop(int voice) {
  const int ch = ChannelOf(_impl->voiceChannel, _impl->channelVoice, voice);
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    _impl->channelVoice[ch] = -1;
  }
  _impl->voiceChannel.erase(voice);
}

void SdlMixerBackend::Pause(int voice) {
  const int ch = ChannelOf(_impl->voiceChannel, _impl->channelVoice, voice);
  if (ch >= 0) Mix_Pause(ch);
}

void SdlMixerBackend::Resume(int voice) {
  const int ch = ChannelOf(_impl->voiceChannel, _impl->channelVoice, voice);
  if (ch >= 0) Mix_Resume(ch);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  const int ch = ChannelOf(_impl->voiceChannel, _impl->channelVoice, voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool SdlMixerBackend::Finished(int voice) const {
  const int ch = ChannelOf(_impl->voiceChannel, _impl->channelVoice, voice);
  // Mix_Playing counts a paused channel as playing, as a paused sound should.
  return ch < 0 || Mix_Playing(ch) == 0;
}

}  // namespace hc::engine
