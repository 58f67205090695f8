#pragma once
// The celebration of a finished model: confetti in the 3D scene and over the user interface, and the
// confetti sounds one after another.
//
// What a caller may rely on:
//   - PlayConfetti(stopTime) stops what a previous call started, plays both particle systems, then
//     plays the sounds of confettiAudioSources in order, the first 1 s after the call and each next one
//     a second later, and after stopTime seconds stops both systems and every confetti sound.
//   - StopAllEffects stops all of it at once: particles, sounds and the pending steps.
//   - StartConfettiSound runs the sound steps alone; PlayConfettiSound(i) restarts source i (an index
//     outside the list does nothing); StopConfettiSound stops every source.
//   - The steps belong to the view: they stop with it, or when its object is switched off.
//   - On creation the view stops its confetti.
// A component of the Game scene with designer-set fields, found by the container. Main thread only.
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace game::gameplay {

class GameView final : public platform::engine::Component {
 public:
  std::vector<platform::engine::Ref<platform::engine::AudioSource>> confettiAudioSources;
  platform::engine::Ref<platform::engine::ParticleSystem> confetti;
  platform::engine::Ref<platform::engine::ParticleSystem> uiConfetti;

  void PlayConfetti(float stopTime);
  void StopAllEffects();
  void StartConfettiSound();
  void PlayConfettiSound(int id);
  void StopConfettiSound();

 protected:
  void Awake() override;

 private:
  platform::engine::Routine SoundRoutine();
  platform::engine::Routine StopRoutine(float stopTime);
  void StopParticles();
};

}  // namespace game::gameplay
