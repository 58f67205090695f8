/*
 * Builds the game's audio objects in code: a mixer with two groups, a template for pooled one-shot
 * sources, and the manager's looping child sources. The template and Wire both get their groups
 * through Mixer(), so they share one mixer. RegisterSoundSourceTemplate has to run before
 * PoolSettings, which looks the template up by name.
 */
#include "services/audio/AudioSetup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "services/audio/SoundIds.h"
#include "services/audio/SoundSourceContainer.h"

namespace game::services {

using platform::engine::AudioClip;
using platform::engine::AudioSource;
using platform::engine::GameObject;

std::shared_ptr<platform::engine::AudioMixer> AudioSetup::Mixer() {
  platform::engine::AudioSystem& audio = platform::engine::GetAudio();
  // Looking the mixer up by name first keeps repeated calls from adding another one, which would
  // split the volume settings from the sources they should reach.
  if (auto existing = audio.FindMixer(MixerName)) return existing;
  auto mixer = audio.AddMixer(MixerName);
  mixer->ExposeParameter("soundVol", 0.0f);
  mixer->ExposeParameter("musicVol", 0.0f);
  // Each group names the parameter that drives its volume, so setting "soundVol" affects the
  // sources routed to "Sounds" and leaves the music alone.
  mixer->AddGroup(SoundsGroup, "soundVol");
  mixer->AddGroup(MusicGroup, "musicVol");
  return mixer;
}

void AudioSetup::RegisterSoundSourceTemplate() {
  platform::engine::GetTemplates().Register(SoundSourceTemplate, [](GameObject& root) {
    auto& source = root.AddComponent<AudioSource>();
    // Looked up inside the callback, so the mixer is found or made when an object is built, not
    // when the template is registered.
    source.output = Mixer()->FindGroup(SoundsGroup);
    root.AddComponent<SoundSourceContainer>().audioSource = &source;
  });
}

platform::engine::ComponentPoolSettings AudioSetup::PoolSettings() {
  return {platform::engine::GetTemplates().Find(SoundSourceTemplate), PoolGroupName, nullptr};
}

void AudioSetup::Wire(AudioManager& manager) {
  auto mixer = Mixer();
  platform::engine::Resources& resources = platform::engine::GetResources();
  platform::engine::Transform& root = manager.GetTransform();

  auto& tile = GameObject::Create("TileSound", &root).AddComponent<AudioSource>();
  tile.clip = resources.Load<AudioClip>(SoundIds::TileLoop);
  // The tile loop is started and stopped by AudioManager::SetTileSoundActive, through the pointer
  // stored further down.
  tile.loop = true;
  tile.output = mixer->FindGroup(SoundsGroup);

  auto& music = GameObject::Create("Music", &root).AddComponent<AudioSource>();
  music.clip = resources.Load<AudioClip>(SoundIds::Music);
  music.loop = true;
  // The manager gets no pointer to this source, so it has to start by itself; the music switch
  // acts on its group's volume, and the loop keeps running while muted.
  music.playOnAwake = true;
  music.output = mixer->FindGroup(MusicGroup);

  manager.soundAudioMixer = mixer->FindGroup(SoundsGroup);
  manager.musicAudioMixer = mixer->FindGroup(MusicGroup);
  manager.tileSoundAudioSource = &tile;
  // 0 dB is a gain of 1, the same value the mixer's parameters start with.
  manager.defaultVolume = 0.0f;
  manager.buttonSound = resources.Load<AudioClip>(SoundIds::ButtonClick);
  manager.incomeBonusSound = resources.Load<AudioClip>(SoundIds::IncomeBonus);
}

}  // namespace game::services
