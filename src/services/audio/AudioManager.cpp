/*
 * Sets mixer volumes from the player's saved switches and plays one-shot clips through pooled
 * sources. Construct supplies the player record and the pool and has to run before Awake, which
 * otherwise logs an error and leaves the mixer as it is. Play checks its input and starts
 * PlayRoutine, a coroutine that waits, borrows a source, waits out the clip and hands the source
 * back. Start and OnDestroy add and remove the income bonus handler, with subscribed_ recording
 * whether there is one to remove.
 */
#include "services/audio/AudioManager.h"

#include <cmath>
#include <cstdint>

#include "gameplay/DataController.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/tasks/Delay.h"

namespace game::services {
namespace {
// These must equal the names AudioSetup::Mixer exposes; with any other name SetFloat fails and the
// volume stays as it was.
constexpr const char* kSoundVolume = "soundVol";
constexpr const char* kMusicVolume = "musicVol";

// Whole milliseconds of a clip's length; a length that is not a positive number counts as 0.
std::int64_t LengthMs(const platform::engine::AudioClip& clip) {
  // NaN and infinity have to be stopped here, as converting them to an integer is undefined
  // behaviour.
  if (!std::isfinite(clip.length) || clip.length <= 0.0f) return 0;
  // The fraction is cut off: 1.5 seconds gives 1500, and 0.0004 seconds gives 0.
  return static_cast<std::int64_t>(static_cast<double>(clip.length) * 1000.0);
}
}  // namespace

void AudioManager::InjectDependencies(platform::di::Injector& injector) {
  // Construct is overloaded, so the cast is needed to choose the version whose arguments the
  // injector should resolve.
  injector.Invoke(*this, static_cast<void (AudioManager::*)(gameplay::DataController&, SoundSourceContainer::Pool&)>(
                             &AudioManager::Construct));
}

void AudioManager::Construct(gameplay::DataController& data, SoundSourceContainer::Pool& pool) {
  Construct(data.PlayerData(), pool);
}

void AudioManager::Construct(gameplay::PlayerData& data, SoundSourceContainer::Pool& pool) {
  playerData = &data;
  audioSourcePool = &pool;
}

void AudioManager::Awake() {
  if (!playerData) {
    platform::log::Error("AudioManager on \"{}\" was not injected", GetName());
    return;
  }
  SetParameter(soundAudioMixer, kSoundVolume, IsSoundOn() ? defaultVolume : MuteVolume);
  SetParameter(musicAudioMixer, kMusicVolume, IsMusicOn() ? defaultVolume : MuteVolume);
}

void AudioManager::Start() {
  // Awake's early return does not keep Start from running, so the missing record is tested again.
  if (!playerData) return;
  playerData->economyData.IncomeBonusAdded.Add(this, &AudioManager::PlayIncomeBonus);
  subscribed_ = true;
}

void AudioManager::OnDestroy() {
  // subscribed_ is set only after playerData was found, so no separate null test is needed.
  if (subscribed_) playerData->economyData.IncomeBonusAdded.Remove(this, &AudioManager::PlayIncomeBonus);
  subscribed_ = false;
}

void AudioManager::SetParameter(const std::shared_ptr<platform::engine::AudioMixerGroup>& group, const char* parameter,
                                float value) {
  // A missing group or mixer is passed over silently; a parameter the mixer does not know is
  // logged.
  if (!group || !group->mixer) return;
  if (!group->mixer->SetFloat(parameter, value))
    platform::log::Warning("audio: mixer \"{}\" has no parameter \"{}\"", group->mixer->Name(), parameter);
}

// The switch getters and setters read the record without a null test, so Construct must have run
// first.
bool AudioManager::IsSoundOn() const { return playerData->isSoundOn; }

void AudioManager::SetIsSoundOn(bool value) {
  playerData->isSoundOn = value;
  SetParameter(soundAudioMixer, kSoundVolume, value ? defaultVolume : MuteVolume);
}

bool AudioManager::IsMusicOn() const { return playerData->isMusicOn; }

void AudioManager::SetIsMusicOn(bool value) {
  playerData->isMusicOn = value;
  SetParameter(musicAudioMixer, kMusicVolume, value ? defaultVolume : MuteVolume);
}

void AudioManager::ChangeSoundVolume(float value) { SetParameter(soundAudioMixer, kSoundVolume, value); }

void AudioManager::ChangeMusicVolume(float value) { SetParameter(musicAudioMixer, kMusicVolume, value); }

void AudioManager::SetTileSoundActive(bool isActive) {
  platform::engine::AudioSource* tile = tileSoundAudioSource.Get();
  if (!tile) return;
  if (isActive)
    tile->Play();
  else
    tile->Stop();
}

void AudioManager::Play(ClipHandle clip, int delayMs, float volume) {
  if (!clip) {
    platform::log::Warning("audio: a sound without a clip was asked to play");
    return;
  }
  if (!audioSourcePool) {
    platform::log::Error("AudioManager on \"{}\" has no source pool", GetName());
    return;
  }
  // The routine uses audioSourcePool after its waits, so it is bound to the component's lifetime
  // and ends with it.
  PlayRoutine(std::move(clip), delayMs, volume).BindTo(GetLifetime()).Forget();
}

platform::tasks::Task<> AudioManager::PlayRoutine(ClipHandle clip, int delayMs, float volume) {
  co_await platform::tasks::Delay(delayMs);
  // Read before the next line moves the clip away, after which the handle can no longer be relied
  // on.
  const std::int64_t lengthMs = LengthMs(*clip);
  SoundSourceContainer& source = audioSourcePool->Spawn(std::move(clip));
  source.SetVolume(volume);
  source.Play();
  // The source may be destroyed during the wait, which a plain reference cannot show, so this
  // handle is tested before the source is returned. With delayMs 200 and a clip of 1.5 seconds,
  // that happens about 1700 ms after Play.
  const platform::engine::Ref<SoundSourceContainer> handle(source);
  co_await platform::tasks::Delay(lengthMs);
  if (handle) audioSourcePool->Despawn(source);
}

void AudioManager::PlayButtonClick() { Play(buttonSound, 0, 1.0f); }

void AudioManager::PlayIncomeBonus() { Play(incomeBonusSound, 0, 1.0f); }

}  // namespace game::services
