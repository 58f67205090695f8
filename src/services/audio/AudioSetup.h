#pragma once
// The game scene's audio as the designer set it up: the mixer with its two volume parameters, the
// pooled one-shot source, and the AudioManager object with its tile-sound and music sources.
//
//   SoundLibrary::RegisterSoundClips(GetResources(), contentRoot);   // once, at start-up
//   AudioSetup::RegisterSoundSourceTemplate();                      // once per world
//   AudioSetup::BuildAudioManager();                                 // in the game scene's builder
//   // GameSceneInstaller:
//   c.Bind<AudioManager>().FromMethod([&scene] { return &bind::InScene<AudioManager>(scene); }).AsSingle();
//   c.BindMemoryPool<SoundSourceContainer::Pool>(2).WithArguments(AudioSetup::PoolSettings());
//
// The mixer "GameMixer" exposes "soundVol" and "musicVol" (0 dB at first) and has the groups "Sounds"
// (volume "soundVol") and "Music" (volume "musicVol"); Mixer() makes it on first use in the world and
// finds it afterwards. The pooled template "SoundSourceContainer" is an AudioSource routed to "Sounds"
// with a SoundSourceContainer; pool items live under a group object named "AudioManager".
// BuildAudioManager makes the object "Audio" (in the scene being built) holding the AudioManager
// (button and income-bonus clips, default volume 0 dB), a child "TileSound" (the looping tile clip,
// "Sounds") and a child "Music" (the music clip, looping, playing on awake, "Music"). Clips come from
// the engine's resources by their SoundIds; a missing one is logged by Resources and stays silent.
// Build it in the scene's builder, so the scene's context injects the AudioManager before it wakes.
// Main thread.
#include <memory>

#include "platform/engine/Audio.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "services/audio/AudioManager.h"

namespace game::services {

struct AudioSetup {
  static constexpr const char* MixerName = "GameMixer";
  static constexpr const char* SoundsGroup = "Sounds";
  static constexpr const char* MusicGroup = "Music";
  static constexpr const char* SoundSourceTemplate = "SoundSourceContainer";
  static constexpr const char* PoolGroupName = "AudioManager";

  static std::shared_ptr<platform::engine::AudioMixer> Mixer();
  static void RegisterSoundSourceTemplate();
  static platform::engine::ComponentPoolSettings PoolSettings();
  // T is the game's AudioManager, or a class derived from it (tests inject theirs).
  template <class T = AudioManager>
  static T& BuildAudioManager(platform::engine::Transform* parent = nullptr) {
    platform::engine::GameObject& root = platform::engine::GameObject::Create("Audio", parent);
    root.SetActive(false);  // every field is set before the first callback (the music plays on awake)
    T& manager = root.AddComponent<T>();
    Wire(manager);
    root.SetActive(true);
    return manager;
  }

 private:
  // Adds the tile and music sources under the manager's object and sets its designer fields.
  static void Wire(AudioManager& manager);
};

}  // namespace game::services
