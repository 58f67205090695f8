#pragma once
// The common part of the game's input classifiers: the gesture events behind IPlayerInput, the switch
// that silences them, and the push operations a classifier raises them with.
//
// Each Push* raises its event unless the input is disabled. touchEndEvent has no subscribe operation in
// IPlayerInput: only the mouse variant raises it and nothing in the game listens to it.
#include <glm/glm.hpp>

#include "gameplay/input/IPlayerInput.h"
#include "gameplay/input/PlayerInputSettings.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace game::gameplay {

class BasePlayerInput : public IPlayerInput {
 public:
  using Deps = platform::di::Deps<PlayerInputSettings&>;
  explicit BasePlayerInput(PlayerInputSettings& settings) : settings(settings) {}

  void Subscribe(IInputListener& listener) override;
  void Unsubscribe(IInputListener& listener) override;
  void SubscribeHold(IHoldListener& listener) override;
  void UnsubscribeHold(IHoldListener& listener) override;
  void SubscribeInputFinished(IInputFinishedListener& listener) override;
  void UnsubscribeInputFinished(IInputFinishedListener& listener) override;
  void SubscribeSwipe(ISwipeListener& listener) override;
  void UnsubscribeSwipe(ISwipeListener& listener) override;
  void SubscribeTap(ITapListener& listener) override;
  void UnsubscribeTap(ITapListener& listener) override;
  void SubscribeZoom(IZoomListener& listener) override;
  void UnsubscribeZoom(IZoomListener& listener) override;
  void SetIsDisabled(bool value) override { isDisabled = value; }
  bool IsDisabled() const { return isDisabled; }

  platform::Event<glm::vec2>& TouchEndEvent() { return touchEndEvent; }

 protected:
  void PushInputFinishedEvent();
  void PushTouchEndEvent(glm::vec2 position);
  void PushHoldEvent(glm::vec2 delta);
  void PushTapEvent(glm::vec2 position);
  void PushSwipeEvent(glm::vec2 swipe);
  void PushZoomEvent(float zoomDistance);

  PlayerInputSettings& settings;

 private:
  platform::Event<> inputFinishedEvent;
  platform::Event<glm::vec2> touchEndEvent;
  platform::Event<glm::vec2> tapEvent;
  platform::Event<glm::vec2> holdEvent;
  platform::Event<glm::vec2> swipeEvent;
  platform::Event<float> zoomEvent;
  bool isDisabled = false;
};

}  // namespace game::gameplay
