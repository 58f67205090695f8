#pragma once
// The hold detector of a build button: it sits on the button's raycast target inside the scrollable
// button list and turns the pointer's press, release, cancel and drags into hold start and hold stop,
// announced on the signal bus (BuildButtonHoldSignal) and through StartHold / StopHold.
//
// What a caller may rely on:
//   - A press starts a hold only while the button is interactable: BuildButtonHoldSignal(StartHold),
//     then isHolding, then StartHold.
//   - A release stops it (unless the finger had left the button), a cancel stops it; a stop is fired
//     whether or not a start preceded it: BuildButtonHoldSignal(StopHold), isHolding off, StopHold.
//   - Drags are passed on to the nearest scroll view above (found on creation), so the list scrolls
//     under a finger that began on a button. A drag off the button stops the hold at once; a drag back
//     onto it starts it again; a release off the button then fires nothing more.
//   - Switched off while holding, it stops the hold.
//   - Without a signal bus (before SetupSettings) only the events are raised.
// A component of the build-button template. Main thread only.
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/widgets/PointerEvents.h"

namespace platform::di {
class SignalBus;
}
namespace platform::widgets {
class Button;
class ScrollRect;
}  // namespace platform::widgets

namespace game::gameplay {

class ButtonEventsProvider final : public platform::engine::Component,
                                   public platform::widgets::IPointerDownHandler,
                                   public platform::widgets::IPointerUpHandler,
                                   public platform::widgets::ICancelHandler,
                                   public platform::widgets::IDragHandler,
                                   public platform::widgets::IBeginDragHandler,
                                   public platform::widgets::IEndDragHandler {
 public:
  platform::widgets::Button* button = nullptr;

  platform::Event<> StartHold;
  platform::Event<> StopHold;

  void SetupSettings(platform::di::SignalBus& signalBus);
  void TryPauseHold();
  void TryResumeHold();

  bool IsHolding() const { return isHolding; }
  bool IsHoldPaused() const { return isHoldPaused; }
  platform::widgets::ScrollRect* ScrollRectParent() const { return scrollRectParent; }

  void OnPointerDown(platform::widgets::PointerEventData& eventData) override;
  void OnPointerUp(platform::widgets::PointerEventData& eventData) override;
  void OnCancel(platform::widgets::PointerEventData& eventData) override;
  void OnDrag(platform::widgets::PointerEventData& eventData) override;
  void OnBeginDrag(platform::widgets::PointerEventData& eventData) override;
  void OnEndDrag(platform::widgets::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void TryRaiseStartHoldEvent();
  void FireStopHold();

  platform::widgets::ScrollRect* scrollRectParent = nullptr;
  platform::di::SignalBus* signalBus = nullptr;
  bool isHoldPaused = false;
  bool isHolding = false;
};

}  // namespace game::gameplay
