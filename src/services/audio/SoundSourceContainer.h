#pragma once
// One pooled one-shot sound source, and the pool AudioManager plays its sounds through.
//
// SoundSourceContainer sits on a pooled object beside its AudioSource (the template routes the source to
// the sounds mixer group). SetVolume and Play forward to the source.
// SoundSourceContainer::Pool: a memory pool whose Spawn takes the clip to play. Spawn sets the item's
// clip; Despawn stops the source, puts its volume back to 1 and clears its clip. The pool grows when more
// sounds overlap than it holds and never shrinks (engine::ComponentPool).
#include <memory>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"

namespace game::services {

class SoundSourceContainer : public platform::engine::Component {
 public:
  class Pool;
  using ClipHandle = std::shared_ptr<platform::engine::AudioClip>;

  // The source of the object (set by the template, else found on the object when it wakes).
  platform::engine::AudioSource* audioSource = nullptr;

  void SetVolume(float volume);
  void Play();

 protected:
  void Awake() override;
};

class SoundSourceContainer::Pool : public platform::engine::ComponentPool<SoundSourceContainer, ClipHandle> {
 public:
  using ComponentPool::ComponentPool;

 protected:
  void Reinitialize(ClipHandle clip, SoundSourceContainer& item) override;
  void OnDespawned(SoundSourceContainer& item) override;
};

}  // namespace game::services
