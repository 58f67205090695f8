/*
 * Plays the engine's voices on SDL_mixer channels. Play loads or reuses the file's chunk, finds a
 * channel and records the pairing in both directions; Stop and SetGain find it again through
 * ChannelOf. The records are not cleared when a sound ends, so ChannelOf checks them against each
 * other and against the mixer. When the device did not open, open_ stays false and these calls
 * return at once.
 */
#include "platform/render/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::render {
namespace {
int Volume(float gain) {
  // NaN and infinities become silence. Otherwise the gain is scaled to the mixer's range, where
  // 0.5 gives 64 of 128.
  if (!std::isfinite(gain)) return 0;
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("audio: no audio subsystem ({}); the game runs silent", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warning("audio: cannot open the audio device ({}); the game runs silent", Mix_GetError());
    // Undoes the successful init above, because the destructor returns early when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  if (!open_) return;
  // Channels read from the chunks' memory, so they are halted before the chunks are freed, and the
  // chunks go before the device closes.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::Chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) log::Error("audio: cannot read \"{}\" ({})", file, Mix_GetError());
  chunks_.emplace(file, chunk);
  return chunk;
}

int SdlMixerAudioBackend::FreeChannel() {
  const int count = static_cast<int>(channelVoice_.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  // Channels double only when all are busy, from 16 to 32 to 64. The first new one has the old
  // count as its index.
  if (count >= kMaxChannels) return -1;
  const int grown = Mix_AllocateChannels(std::min(kMaxChannels, count * 2));
  channelVoice_.resize(static_cast<std::size_t>(grown), 0);
  return grown > count ? count : -1;
}

int SdlMixerAudioBackend::ChannelOf(std::uint64_t voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  const int channel = it->second;
  if (channelVoice_[static_cast<std::size_t>(channel)] != voice || !Mix_Playing(channel)) return -1;
  return channel;
}

void SdlMixerAudioBackend::Play(std::uint64_t voice, const engine::AudioClip& clip, float gain, bool loop) {
  if (!open_ || clip.file.empty()) return;
  Mix_Chunk* chunk = Chunk(clip.file);
  if (!chunk) return;
  // A voice that is still sounding keeps its channel, which is what makes a second Play a restart.
  int channel = ChannelOf(voice);
  if (channel < 0) channel = FreeChannel();
  if (channel < 0) {
    if (!warnedFull_) log::Warning("audio: {} sounds at once; further sounds are dropped", kMaxChannels);
    warnedFull_ = true;
    return;
  }
  const std::uint64_t previous = channelVoice_[static_cast<std::size_t>(channel)];
  if (previous != 0 && previous != voice) voiceChannel_.erase(previous);
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
  Mix_HaltChannel(channel);
  // Set before playback starts, so the first samples already have the right volume.
  Mix_Volume(channel, Volume(gain));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    log::Warning("audio: cannot play \"{}\" ({})", clip.name, Mix_GetError());
}

void SdlMixerAudioBackend::Stop(std::uint64_t voice) {
  if (!open_) return;
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::SetGain(std::uint64_t voice, float gain) {
  if (!open_) return;
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, Volume(gain));
}

}  // namespace platform::render
