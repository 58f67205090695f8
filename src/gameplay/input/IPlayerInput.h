#pragma once
// The game's touch gestures as a service: listeners subscribe to taps, holds, swipes, zooms and "input
// finished" (no touch left), and the whole input can be switched off.
//
// A listener is attached per gesture kind and removed by the same listener and kind; Subscribe and
// Unsubscribe do all five (hold, input finished, swipe, tap, zoom, in that order). A listener attached
// twice is called twice. Listeners are called synchronously, in the order attached, each a
// catch-and-log boundary. While disabled no gesture reaches any listener. Main thread only.
#include "gameplay/input/IInputListener.h"

namespace game::gameplay {

class IPlayerInput {
 public:
  virtual ~IPlayerInput() = default;
  virtual void Subscribe(IInputListener& listener) = 0;
  virtual void Unsubscribe(IInputListener& listener) = 0;
  virtual void SubscribeHold(IHoldListener& listener) = 0;
  virtual void UnsubscribeHold(IHoldListener& listener) = 0;
  virtual void SubscribeInputFinished(IInputFinishedListener& listener) = 0;
  virtual void UnsubscribeInputFinished(IInputFinishedListener& listener) = 0;
  virtual void SubscribeSwipe(ISwipeListener& listener) = 0;
  virtual void UnsubscribeSwipe(ISwipeListener& listener) = 0;
  virtual void SubscribeTap(ITapListener& listener) = 0;
  virtual void UnsubscribeTap(ITapListener& listener) = 0;
  virtual void SubscribeZoom(IZoomListener& listener) = 0;
  virtual void UnsubscribeZoom(IZoomListener& listener) = 0;
  virtual void SetIsDisabled(bool isDisabled) = 0;
};

}  // namespace game::gameplay
