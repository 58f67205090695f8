#pragma once
// The library's generic one-finger input as a service: listeners subscribe to holds, drags and touch
// ends, as a whole listener or per kind. A listener subscribed twice hears every event twice; one
// Unsubscribe takes one subscription away. Listeners are called synchronously in subscription order,
// inside the input's per-frame tick. GetLifetime() ends when the input is destroyed, so a listener that
// outlives it (a scene component after its context ended) knows not to unsubscribe from it.
#include "common_modules/input/IInputListener.h"
#include "platform/core/Lifetime.h"

namespace game::common_modules::input {

class IPlayerInput {
 public:
  virtual ~IPlayerInput() = default;
  virtual void Subscribe(IInputListener& listener) = 0;
  virtual void Unsubscribe(IInputListener& listener) = 0;
  virtual void Subscribe(IHoldListener& listener) = 0;
  virtual void Unsubscribe(IHoldListener& listener) = 0;
  virtual void Subscribe(IDragListener& listener) = 0;
  virtual void Unsubscribe(IDragListener& listener) = 0;
  virtual void Subscribe(IInputFinishedListener& listener) = 0;
  virtual void Unsubscribe(IInputFinishedListener& listener) = 0;
  virtual platform::core::LifetimeRef GetLifetime() const = 0;
};

}  // namespace game::common_modules::input
