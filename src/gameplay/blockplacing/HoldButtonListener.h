#pragma once
// Tells the tutorial that the player held a build button for at least two seconds: it hears every
// build button's BuildButtonHoldSignal and raises HoldAction on the StopHold of a hold that lasted
// checkTime (2 s) of frame time or more.
//
// What a caller may rely on:
//   - StartHold starts counting (Tick adds the frame time while held); StopHold stops it, raises
//     HoldAction once when the hold reached checkTime, and sets the count back to 0. A second StartHold
//     without a StopHold in between keeps counting.
//   - Initialize subscribes to the signal, Dispose unsubscribes (the signal bus outlives the scene).
// A Game-scene service. Main thread only.
#include "foundation/Signals.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::gameplay {

class HoldButtonListener : public platform::di::IInitializable,
                           public platform::di::ITickable,
                           public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<platform::di::SignalBus&>;
  explicit HoldButtonListener(platform::di::SignalBus& signalBus) : signalBus(signalBus) {}
  ~HoldButtonListener() override { Dispose(); }
  HoldButtonListener(const HoldButtonListener&) = delete;
  HoldButtonListener& operator=(const HoldButtonListener&) = delete;

  platform::Event<> HoldAction;

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  void CheckHoldSignal(const foundation::BuildButtonHoldSignal& signal);

  bool IsHold() const { return isHold; }
  float CurrentTime() const { return currentTime; }

 private:
  platform::di::SignalBus& signalBus;
  bool isHold = false;
  float currentTime = 0.0f;
  float checkTime = 2.0f;
  platform::di::SignalToken token_;
};

}  // namespace game::gameplay
