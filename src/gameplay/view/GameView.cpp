/*
 * Runs the confetti as two independent coroutines, one stepping through the sounds and one ending
 * the effects after a delay. Neither is kept in a handle, so Awake, PlayConfetti and
 * StopAllEffects cancel them together with StopAllCoroutines.
 */
#include "gameplay/view/GameView.h"

namespace game::gameplay {

using platform::engine::WaitForSeconds;

void GameView::Awake() {
  StopAllCoroutines();
  if (confetti) confetti->Stop();
}

void GameView::PlayConfetti(float stopTime) {
  StopAllCoroutines();
  if (confetti) confetti->Play();
  if (uiConfetti) uiConfetti->Play();
  StartCoroutine(SoundRoutine());
  StartCoroutine(StopRoutine(stopTime));
}

void GameView::StopAllEffects() {
  // Cancelling comes first, so no pending routine can start another sound after the stops below.
  StopAllCoroutines();
  StopParticles();
  StopConfettiSound();
}

void GameView::StartConfettiSound() { StartCoroutine(SoundRoutine()); }

void GameView::PlayConfettiSound(int id) {
  // The size is cast to int so that a negative id is compared as signed.
  if (id < 0 || id >= static_cast<int>(confettiAudioSources.size())) return;
  if (platform::engine::AudioSource* source = confettiAudioSources[static_cast<std::size_t>(id)].Get()) {
    source->Stop();
    source->Play();
  }
}

void GameView::StopConfettiSound() {
  for (const auto& source : confettiAudioSources)
    if (source) source->Stop();
}

void GameView::StopParticles() {
  if (confetti) confetti->Stop();
  if (uiConfetti) uiConfetti->Stop();
}

platform::engine::Routine GameView::SoundRoutine() {
  // The wait precedes each sound: three sources start at about 1, 2 and 3 s.
  for (int i = 0; i < static_cast<int>(confettiAudioSources.size()); ++i) {
    co_await WaitForSeconds{1.0f};
    PlayConfettiSound(i);
  }
}

platform::engine::Routine GameView::StopRoutine(float stopTime) {
  co_await WaitForSeconds{stopTime};
  StopParticles();
  StopConfettiSound();
}

}  // namespace game::gameplay
