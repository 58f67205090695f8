/*
 * Forwards volume and play calls to one audio source, and resets that source when its item returns
 * to the pool so the next sound does not inherit its volume or clip.
 */
#include "services/audio/SoundSourceContainer.h"

namespace game::services {

void SoundSourceContainer::Awake() {
  if (!audioSource) audioSource = GetComponent<platform::engine::AudioSource>();
}

void SoundSourceContainer::SetVolume(float volume) {
  if (audioSource) audioSource->volume = volume;
}

void SoundSourceContainer::Play() {
  if (audioSource) audioSource->Play();
}

void SoundSourceContainer::Pool::Reinitialize(ClipHandle clip, SoundSourceContainer& item) {
  if (item.audioSource) item.audioSource->clip = std::move(clip);
}

void SoundSourceContainer::Pool::OnDespawned(SoundSourceContainer& item) {
  if (!item.audioSource) return;
  item.audioSource->Stop();
  item.audioSource->volume = 1.0f;
  // Dropping the handle ends this item's share of the clip, so an idle item does not keep it
  // alive.
  item.audioSource->clip.reset();
}

}  // namespace game::services
