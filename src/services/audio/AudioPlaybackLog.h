#pragma once
// The headless game's sound device: an engine audio backend that plays nothing and keeps a log of what
// would have sounded, stamped with game time, so tests and scripted runs can read what played, when,
// for how long and at what volume.
//
// Install it with GetAudio().SetBackend(&log) (and SetBackend(nullptr) before it is destroyed).
// Every Play becomes a Playback: clip name, voice, game time of the start, the gain it started with
// (the source's volume times its mixer group's gain), the latest gain it was set to, loop flag, and the
// game time it was stopped (unset while it sounds). A restart of a sounding voice stops the previous
// playback at that moment. Mixer parameter changes are logged with their time. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Audio.h"

namespace game::services {

class AudioPlaybackLog final : public platform::engine::IAudioBackend {
 public:
  struct Playback {
    std::string clip;
    std::uint64_t voice = 0;
    double startTime = 0.0;
    float startGain = 0.0f;
    float gain = 0.0f;
    bool loop = false;
    std::optional<double> stopTime;
    bool Sounding() const { return !stopTime.has_value(); }
  };
  struct MixerChange {
    double time = 0.0;
    std::string mixer;
    std::string parameter;
    float dB = 0.0f;
  };

  void Play(std::uint64_t voice, const platform::engine::AudioClip& clip, float gain, bool loop) override;
  void Stop(std::uint64_t voice) override;
  void SetGain(std::uint64_t voice, float gain) override;
  void SetMixerParameter(const std::string& mixer, const std::string& parameter, float dB) override;

  const std::vector<Playback>& Playbacks() const { return playbacks_; }
  // The playbacks of one clip, in start order.
  std::vector<Playback> PlaybacksOf(std::string_view clip) const;
  // Playbacks still sounding (started and neither stopped nor restarted).
  std::vector<Playback> Sounding() const;
  const std::vector<MixerChange>& MixerChanges() const { return mixerChanges_; }
  void Clear();

 private:
  Playback* Current(std::uint64_t voice);

  std::vector<Playback> playbacks_;
  std::vector<MixerChange> mixerChanges_;
};

}  // namespace game::services
