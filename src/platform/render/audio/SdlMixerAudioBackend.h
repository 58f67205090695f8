#pragma once
// The desktop's sound: the engine's audio backend over SDL2_mixer.
//
// The constructor opens the audio device (44.1 kHz stereo); when there is none (no sound card, a
// display-less machine) a warning is logged and the backend stays silent: every request is accepted and
// does nothing. The destructor stops every sound and closes the device. Install it with
// GetAudio().SetBackend(&backend) and uninstall it (SetBackend(nullptr)) before it is destroyed.
//
// What a caller may rely on:
//   - Play(voice, clip, gain, loop) plays clip.file (a WAV path; empty: nothing) from its start on a
//     channel of its own, looping without end when loop is set; a voice that is still sounding is
//     restarted. Files are decoded on first use and kept; a file that cannot be read is logged once and
//     then stays silent. Channels grow as sounds overlap (up to kMaxChannels; beyond that a new sound is
//     dropped with a warning).
//   - Stop(voice) and SetGain(voice, gain) act on the voice's sound while it plays and do nothing once
//     it has ended. Gain is linear, 0..1 (the engine folds the mixer groups' volumes into it, so
//     SetMixerParameter needs no work here).
// Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Audio.h"

struct Mix_Chunk;

namespace platform::render {

class SdlMixerAudioBackend final : public engine::IAudioBackend {
 public:
  static constexpr int kInitialChannels = 16;
  static constexpr int kMaxChannels = 64;

  SdlMixerAudioBackend();
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  bool IsOpen() const { return open_; }

  void Play(std::uint64_t voice, const engine::AudioClip& clip, float gain, bool loop) override;
  void Stop(std::uint64_t voice) override;
  void SetGain(std::uint64_t voice, float gain) override;
  void SetMixerParameter(const std::string&, const std::string&, float) override {}

 private:
  Mix_Chunk* Chunk(const std::string& file);
  int FreeChannel();
  // The channel still playing `voice`, or -1.
  int ChannelOf(std::uint64_t voice) const;

  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: the file could not be read
  std::unordered_map<std::uint64_t, int> voiceChannel_;
  std::vector<std::uint64_t> channelVoice_;  // 0: none
  bool warnedFull_ = false;
};

}  // namespace platform::render
