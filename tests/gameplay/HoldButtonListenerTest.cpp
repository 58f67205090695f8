#include <gtest/gtest.h>

#include "foundation/Signals.h"
#include "gameplay/blockplacing/HoldButtonListener.h"
#include "platform/core/Clock.h"
#include "platform/di/SignalBus.h"

namespace {

using game::foundation::BuildButtonHoldSignal;
using game::foundation::ButtonHoldState;

// HoldAction comes on the release of a hold of 2 s or more, once; the count starts again every hold.
TEST(HoldButtonListener, AHoldOfTwoSecondsRaisesHoldActionOnRelease) {
  platform::di::SignalBus bus;
  bus.DeclareSignal<BuildButtonHoldSignal>();
  game::gameplay::HoldButtonListener listener(bus);
  listener.Initialize();
  int actions = 0;
  listener.HoldAction.Add([&] { ++actions; });
  struct Case {
    int frames;  // of 0.1 s
    int actions;
  };
  for (const Case c : {Case{19, 0}, Case{20, 1}, Case{35, 1}, Case{5, 0}}) {
    actions = 0;
    bus.Fire(BuildButtonHoldSignal{ButtonHoldState::StartHold});
    for (int i = 0; i < c.frames; ++i) {
      platform::core::GetClock().BeginFrame(0.1f);
      listener.Tick();
    }
    EXPECT_EQ(actions, 0) << c.frames << ": nothing while held";
    bus.Fire(BuildButtonHoldSignal{ButtonHoldState::StopHold});
    EXPECT_EQ(actions, c.actions) << c.frames << " frames";
    EXPECT_EQ(listener.CurrentTime(), 0.0f);
  }
  // Time between holds does not count, and after Dispose nothing is heard.
  for (int i = 0; i < 30; ++i) {
    platform::core::GetClock().BeginFrame(0.1f);
    listener.Tick();
  }
  EXPECT_EQ(listener.CurrentTime(), 0.0f);
  listener.Dispose();
  EXPECT_EQ(bus.SubscriberCount<BuildButtonHoldSignal>(), 0u);
}

}  // namespace
