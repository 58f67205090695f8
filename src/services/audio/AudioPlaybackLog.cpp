/*
 * Records play, stop, gain and mixer calls as entries stamped with the clock's time since start.
 * Play appends an entry, and Stop and SetGain change a voice's open entry in place through
 * Current, so the list stays in start order and a voice has at most one entry without a stopTime.
 */
#include "services/audio/AudioPlaybackLog.h"

#include "platform/core/Clock.h"

namespace game::services {
namespace {
double Now() { return platform::core::GetClock().TimeSinceStart(); }
}  // namespace

// Searches from the newest entry, and the first match decides, since Play closes a voice's older
// entries. The pointer leads into playbacks_, so use it before anything is appended or cleared.
AudioPlaybackLog::Playback* AudioPlaybackLog::Current(std::uint64_t voice) {
  for (auto it = playbacks_.rbegin(); it != playbacks_.rend(); ++it)
    if (it->voice == voice) return it->Sounding() ? &*it : nullptr;
  return nullptr;
}

void AudioPlaybackLog::Play(std::uint64_t voice, const platform::engine::AudioClip& clip, float gain, bool loop) {
  // Has to come before the append, after which Current would find the new entry instead.
  if (Playback* previous = Current(voice)) previous->stopTime = Now();
  // The gain is stored twice: startGain stays as it is, while SetGain overwrites the other.
  playbacks_.push_back({clip.name, voice, Now(), gain, gain, loop, std::nullopt});
}

void AudioPlaybackLog::Stop(std::uint64_t voice) {
  if (Playback* current = Current(voice)) current->stopTime = Now();
}

void AudioPlaybackLog::SetGain(std::uint64_t voice, float gain) {
  if (Playback* current = Current(voice)) current->gain = gain;
}

void AudioPlaybackLog::SetMixerParameter(const std::string& mixer, const std::string& parameter, float dB) {
  mixerChanges_.push_back({Now(), mixer, parameter, dB});
}

std::vector<AudioPlaybackLog::Playback> AudioPlaybackLog::PlaybacksOf(std::string_view clip) const {
  std::vector<Playback> out;
  for (const Playback& p : playbacks_)
    if (p.clip == clip) out.push_back(p);
  return out;
}

std::vector<AudioPlaybackLog::Playback> AudioPlaybackLog::Sounding() const {
  std::vector<Playback> out;
  for (const Playback& p : playbacks_)
    if (p.Sounding()) out.push_back(p);
  return out;
}

void AudioPlaybackLog::Clear() {
  playbacks_.clear();
  mixerChanges_.clear();
}

}  // namespace game::services
