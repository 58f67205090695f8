#pragma once
// BasePlayerInput: the events behind IPlayerInput and the push operations its input sources raise
// them with. The settings come through the injection method Inject(settings).
#include <glm/glm.hpp>

#include "common_modules/input/IPlayerInput.h"
#include "common_modules/input/PlayerInputSettings.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"

namespace game::common_modules::input {

class BasePlayerInput : public IPlayerInput, public platform::di::IInjectable {
 public:
  void Subscribe(IInputListener& listener) override;
  void Unsubscribe(IInputListener& listener) override;
  void Subscribe(IHoldListener& listener) override;
  void Unsubscribe(IHoldListener& listener) override;
  void Subscribe(IDragListener& listener) override;
  void Unsubscribe(IDragListener& listener) override;
  void Subscribe(IInputFinishedListener& listener) override;
  void Unsubscribe(IInputFinishedListener& listener) override;
  platform::core::LifetimeRef GetLifetime() const override { return lifetime_.Ref(); }

  void InjectDependencies(platform::di::Injector& injector) override;
  void Inject(PlayerInputSettings& injected) { settings = &injected; }

 protected:
  void PushTouchEndEvent() { touchEndEvent.Raise(); }
  void PushDragEvent(glm::vec2 value) { dragEvent.Raise(value); }
  void PushHoldEvent(glm::vec2 value) { holdEvent.Raise(value); }
  // The injected settings, or the class defaults before injection.
  const PlayerInputSettings& Settings() const { return settings ? *settings : defaults_; }

  PlayerInputSettings* settings = nullptr;

 private:
  platform::Event<> touchEndEvent;
  platform::Event<glm::vec2> dragEvent;
  platform::Event<glm::vec2> holdEvent;
  PlayerInputSettings defaults_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::common_modules::input
