#pragma once
// EngineEventsBroadcaster: re-raises the container's frame, late-frame, physics-step and teardown
// callbacks as events, for plain objects of the library modules that are not bound for them.
//
// Bind it with BindInterfacesAndSelfTo so the context calls it. What a caller may rely on: OnTick every
// frame, OnLateTick every frame after the updates, OnFixedTick every physics step, OnDispose once when
// the context ends (a second Dispose raises nothing). Handlers run in subscription order; an event
// without handlers does nothing. Main thread only.
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace game::common_modules::utils {

class EngineEventsBroadcaster : public platform::di::ITickable,
                                public platform::di::ILateTickable,
                                public platform::di::IFixedTickable,
                                public platform::di::IDisposable {
 public:
  platform::Event<> OnTick;
  platform::Event<> OnLateTick;
  platform::Event<> OnFixedTick;
  platform::Event<> OnDispose;

  void Tick() override { OnTick.Raise(); }
  void LateTick() override { OnLateTick.Raise(); }
  void FixedTick() override { OnFixedTick.Raise(); }
  void Dispose() override;

 private:
  bool disposed_ = false;
};

}  // namespace game::common_modules::utils
