#pragma once
// The game's sound service: the player's sound and music switches, applied as mixer volumes, the
// one-shot sounds played through a pool of sources, and the looping tile sound of a held build button.
//
// What a caller may rely on:
//   - IsSoundOn / IsMusicOn read PlayerData.isSoundOn / isMusicOn. Setting one stores it there, then
//     sets the mixer parameter "soundVol" / "musicVol" of the group's mixer to defaultVolume (on) or
//     MuteVolume, -80 dB (off). The parameters follow the saved switches from the moment the component
//     is created (after injection); playing a sound never looks at the switches: silence comes from
//     the mixer.
//   - ChangeSoundVolume / ChangeMusicVolume write a value straight to the parameter, switches untouched.
//   - Play(clip, delayMs, volume) returns at once; after delayMs of game time it takes a source from
//     the pool (a new one when none is free), plays the clip at that volume, and after the clip's length
//     (whole milliseconds) gives the source back (stopped, volume 1, no clip). Overlapping sounds have
//     no limit. No clip: a warning and nothing plays. A pending play ends with the component.
//   - SetTileSoundActive(true) plays the tile source from its start; false stops it; without a tile
//     source both do nothing.
//   - From Start to destruction, every income bonus added to PlayerData.economyData plays the
//     income-bonus sound.
//
// A component of the game scene with designer-set fields (AudioSetup.h builds the game's), injected
// through Construct. Main thread only.
#include <memory>

#include "platform/di/Deps.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "services/audio/SoundSourceContainer.h"

namespace game::gameplay {
class DataController;
class PlayerData;
}  // namespace game::gameplay

namespace game::services {

class AudioManager : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr float MuteVolume = -80.0f;
  using ClipHandle = SoundSourceContainer::ClipHandle;

  // ---- designer-set
  std::shared_ptr<platform::engine::AudioMixerGroup> soundAudioMixer;  // its mixer carries "soundVol"
  std::shared_ptr<platform::engine::AudioMixerGroup> musicAudioMixer;  // its mixer carries "musicVol"
  platform::engine::Ref<platform::engine::AudioSource> tileSoundAudioSource;
  float defaultVolume = 0.0f;  // dB when a switch is on
  ClipHandle buttonSound;
  ClipHandle incomeBonusSound;

  void InjectDependencies(platform::di::Injector& injector) override;
  // Takes the saved player record from the progress service (changed in place, never replaced).
  void Construct(gameplay::DataController& dataController, SoundSourceContainer::Pool& audioSourcePool);
  void Construct(gameplay::PlayerData& playerData, SoundSourceContainer::Pool& audioSourcePool);

  bool IsSoundOn() const;
  void SetIsSoundOn(bool value);
  bool IsMusicOn() const;
  void SetIsMusicOn(bool value);
  void ChangeSoundVolume(float value);
  void ChangeMusicVolume(float value);

  void SetTileSoundActive(bool isActive);
  void Play(ClipHandle clip, int delayMs, float volume);
  void PlayButtonClick();
  void PlayIncomeBonus();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::tasks::Task<> PlayRoutine(ClipHandle clip, int delayMs, float volume);
  void SetParameter(const std::shared_ptr<platform::engine::AudioMixerGroup>& group, const char* parameter,
                    float value);

  gameplay::PlayerData* playerData = nullptr;
  SoundSourceContainer::Pool* audioSourcePool = nullptr;
  bool subscribed_ = false;
};

}  // namespace game::services
