#pragma once
// Audio as engine-side data: clips, sources, mixers with exposed volume parameters, and the backend
// that makes the sound.
//
// AudioClip: a name, a length in seconds and the file the backend plays.
// AudioMixer: named groups; exposed float parameters in dB (for example "soundVol" and "musicVol",
// -80 is silent). SetFloat of a parameter that is not exposed returns false and changes nothing;
// GetFloat reads back what was set. A group may name the parameter that is its volume; its gain is
// 10^(dB / 20).
// AudioSource (component): clip, volume, loop, mute, output group. Play() plays the clip from the
// start (again from the start when already playing); Stop() stops. IsPlaying() turns false when a
// non-looping clip has played its length (advanced each frame by the frame time, after LateUpdate) or
// when the object is deactivated (deactivation stops the source; activation with playOnAwake plays it).
// The gain sent to the backend is volume × group gain (0 when muted), updated when either changes.
// IAudioBackend: what a source asks of the device. The world starts with a NullAudioBackend; the
// desktop installs the SDL2_mixer one, tests a RecordingAudioBackend.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {

struct AudioClip {
  AudioClip() = default;
  AudioClip(std::string clipName, float seconds, std::string filePath = {})
      : name(std::move(clipName)), length(seconds), file(std::move(filePath)) {}
  std::string name;
  float length = 0.0f;
  std::string file;
};

class AudioMixer;

struct AudioMixerGroup {
  std::string name;
  AudioMixer* mixer = nullptr;
  std::string volumeParameter;  // exposed parameter in dB, or empty
  float Gain() const;
};

class AudioMixer {
 public:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  void ExposeParameter(std::string name, float dB = 0.0f);
  bool SetFloat(std::string_view name, float dB);
  bool GetFloat(std::string_view name, float& dB) const;

  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

  static float DecibelToGain(float dB);

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> parameters_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual void Play(std::uint64_t voice, const AudioClip& clip, float gain, bool loop) = 0;
  virtual void Stop(std::uint64_t voice) = 0;
  virtual void SetGain(std::uint64_t voice, float gain) = 0;
  virtual void SetMixerParameter(const std::string& mixer, const std::string& parameter, float dB) = 0;
};

class NullAudioBackend final : public IAudioBackend {
 public:
  void Play(std::uint64_t, const AudioClip&, float, bool) override {}
  void Stop(std::uint64_t) override {}
  void SetGain(std::uint64_t, float) override {}
  void SetMixerParameter(const std::string&, const std::string&, float) override {}
};

// Records every request (tests, headless checks).
class RecordingAudioBackend final : public IAudioBackend {
 public:
  struct Call {
    std::string what;  // "play", "stop", "gain", "mixer"
    std::uint64_t voice = 0;
    std::string name;    // clip or parameter
    float value = 0.0f;  // gain or dB
    bool loop = false;
  };
  void Play(std::uint64_t voice, const AudioClip& clip, float gain, bool loop) override {
    calls.push_back({"play", voice, clip.name, gain, loop});
  }
  void Stop(std::uint64_t voice) override { calls.push_back({"stop", voice, {}, 0.0f, false}); }
  void SetGain(std::uint64_t voice, float gain) override { calls.push_back({"gain", voice, {}, gain, false}); }
  void SetMixerParameter(const std::string&, const std::string& parameter, float dB) override {
    calls.push_back({"mixer", 0, parameter, dB, false});
  }
  std::vector<Call> calls;
};

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> output;
  float volume = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }
  std::uint64_t Voice() const { return voice_; }
  float EffectiveGain() const;

  // Advances playback by dt (the frame calls it).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  float sentGain_ = -1.0f;
  std::uint64_t voice_;
};

// The world's audio: the backend and the mixers by name.
class AudioSystem {
 public:
  AudioSystem();
  IAudioBackend& Backend() const { return *backend_; }
  // nullptr: back to the null backend. The backend must outlive its use.
  void SetBackend(IAudioBackend* backend);
  std::shared_ptr<AudioMixer> AddMixer(std::string name);
  std::shared_ptr<AudioMixer> FindMixer(std::string_view name) const;

 private:
  NullAudioBackend null_;
  IAudioBackend* backend_;
  std::vector<std::shared_ptr<AudioMixer>> mixers_;
};

AudioSystem& GetAudio();

}  // namespace platform::engine
