/*
 * Tracks playback on the engine's own clock and sends requests to the backend without ever asking
 * it for state. A source keeps one voice number for life and addresses the backend with it. Mixers
 * store dB values, groups turn them into gain, and playing sources pick up a change at their next
 * Advance.
 */
#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {
namespace {
// Counting starts at 1, which leaves 0 for calls without a voice, as RecordingAudioBackend records
// mixer changes.
std::uint64_t nextVoice = 1;
}

// 0 dB gives 1, -20 dB gives 0.1, and positive values amplify; from -80 down the result is exactly
// 0 instead of 0.0001.
float AudioMixer::DecibelToGain(float dB) { return dB <= -80.0f ? 0.0f : std::pow(10.0f, dB / 20.0f); }

float AudioMixerGroup::Gain() const {
  float dB = 0.0f;
  if (mixer && !volumeParameter.empty() && mixer->GetFloat(volumeParameter, dB)) return AudioMixer::DecibelToGain(dB);
  return 1.0f;
}

void AudioMixer::ExposeParameter(std::string name, float dB) { parameters_[std::move(name)] = dB; }

bool AudioMixer::SetFloat(std::string_view name, float dB) {
  auto it = parameters_.find(name);
  // Non-finite values are refused and the old one stays. A NaN gain would differ from itself in
  // Advance and be sent again every frame.
  if (it == parameters_.end() || !std::isfinite(dB)) return false;
  it->second = dB;
  GetAudio().Backend().SetMixerParameter(name_, it->first, dB);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  dB = it->second;
  return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
  auto group = std::make_shared<AudioMixerGroup>();
  group->name = std::move(name);
  // This pointer does not own the mixer, so a group kept elsewhere must not be used after its
  // mixer is gone.
  group->mixer = this;
  group->volumeParameter = std::move(volumeParameter);
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name == name) return g;
  return nullptr;
}

AudioSource::AudioSource() : voice_(nextVoice++) { World::Current().InternalSystems().audioSources.push_back(this); }

AudioSource::~AudioSource() {
  if (playing_) GetAudio().Backend().Stop(voice_);
  std::erase(World::Current().InternalSystems().audioSources, this);
}

float AudioSource::EffectiveGain() const {
  if (mute) return 0.0f;
  return std::max(0.0f, volume) * (output ? output->Gain() : 1.0f);
}

void AudioSource::Play() {
  if (!clip) return;
  IAudioBackend& backend = GetAudio().Backend();
  // The voice number is reused, so the old sound is stopped before the new one starts.
  if (playing_) backend.Stop(voice_);
  playing_ = true;
  time_ = 0.0f;
  // Remembering the sent gain lets Advance call the backend only when the value changes.
  sentGain_ = EffectiveGain();
  backend.Play(voice_, *clip, sentGain_, loop);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0.0f;
  GetAudio().Backend().Stop(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float dt) {
  if (!playing_) return;
  const float gain = EffectiveGain();
  if (gain != sentGain_) {
    sentGain_ = gain;
    GetAudio().Backend().SetGain(voice_, gain);
  }
  time_ += dt;
  if (!clip) {
    Stop();
    return;
  }
  // A loop keeps the overshoot: length 1.5 and time 1.6 continue at about 0.1. A looping clip of
  // length 0 skips fmod, which would give NaN, and goes on playing.
  if (time_ >= clip->length) {
    if (!loop)
      Stop();
    else if (clip->length > 0.0f)
      time_ = std::fmod(time_, clip->length);
  }
}

AudioSystem::AudioSystem() : backend_(&null_) {}

// backend_ is never null, so Backend() can return a reference unchecked.
void AudioSystem::SetBackend(IAudioBackend* backend) { backend_ = backend ? backend : &null_; }

std::shared_ptr<AudioMixer> AudioSystem::AddMixer(std::string name) {
  auto mixer = std::make_shared<AudioMixer>(std::move(name));
  mixers_.push_back(mixer);
  return mixer;
}

std::shared_ptr<AudioMixer> AudioSystem::FindMixer(std::string_view name) const {
  for (const auto& m : mixers_)
    if (m->Name() == name) return m;
  return nullptr;
}

AudioSystem& GetAudio() { return World::Current().GetAudio(); }

}  // namespace platform::engine
