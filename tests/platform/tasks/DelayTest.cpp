/*
 * Checks when a Delay resumes its awaiter, in what order, and how a token cuts it short. Small
 * coroutines write to a trace or return a text, and each test moves the game clock by hand and
 * looks at what has been written. RunFrame advances the clock and runs the step, while Advance and
 * Step used apart let several delays fall due before one step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"

using namespace platform::tasks;
using platform::core::GetClock;

namespace {

// Frames of 1/16 s: exact in binary, so due times land on a known frame.
constexpr float kFrame = 0.0625f;

// The trace length tells the state: one entry while the delay is pending, two once it has resumed.
Task<void> Blink(std::int64_t ms, std::vector<std::string>& trace) {
  trace.push_back("hide");
  co_await Delay(ms);
  trace.push_back("show");
}

// Turns the outcome into a value, so a test can tell a cancelled wait from an elapsed one without
// catching anything itself.
Task<std::string> DelayOutcome(std::int64_t ms, CancellationToken token) {
  try {
    co_await Delay(ms, token);
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  }
  co_return "elapsed";
}

Task<void> Mark(std::int64_t ms, std::vector<std::int64_t>& order, std::int64_t id) {
  co_await Delay(ms);
  order.push_back(id);
}

}  // namespace

TEST(Delay, ZeroOrNegativeCompletesWithinTheCall) {
  ScopedScheduler scheduler;
  // min() is included because negating it or subtracting from it can overflow; it must behave like
  // any other negative delay.
  for (std::int64_t ms :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-5000}, std::numeric_limits<std::int64_t>::min()}) {
    std::vector<std::string> trace;
    auto task = Blink(ms, trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide", "show"})) << ms;
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << ms;
  }
  EXPECT_EQ(scheduler.Get().Queue().Pending(), 0u);
}

TEST(Delay, FiresInTheStepOfTheFirstFrameThatReachesItsGameTime) {
  ScopedScheduler scheduler;
  std::vector<std::string> trace;
  auto task = Blink(125, trace);  // two frames of 62.5 ms
  RunFrame(kFrame);
  EXPECT_EQ(trace.size(), 1u);
  // The clock reaches exactly 125 ms, and reaching the due time counts as due.
  RunFrame(kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"hide", "show"}));
}

TEST(Delay, MovingOnlyTheWallClockNeverFiresIt) {
  ScopedScheduler scheduler;
  std::vector<std::string> trace;
  auto task = Blink(1000, trace);
  GetClock().JumpWall(24 * 3600.0);
  scheduler.Get().Step();
  RunFrame(kFrame);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_FALSE(task.IsCompleted());
}

TEST(Delay, DueDelaysResumeEarliestFirstThenInCallOrder) {
  ScopedScheduler scheduler;
  std::vector<std::int64_t> order;
  auto a = Mark(250, order, 1);
  auto b = Mark(125, order, 2);
  auto c = Mark(250, order, 3);
  // Started last but due first, so the expected order cannot come from call order alone.
  auto d = Mark(60, order, 4);
  GetClock().Advance(1.0);  // all due at once
  scheduler.Get().Step();
  // Due times are 60, 125, 250 and 250 ms; the tie between ids 1 and 3 falls back to call order.
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 1, 3}));
}

TEST(Delay, ADelayStartedDuringTheDrainWaitsItsFullTime) {
  ScopedScheduler scheduler;
  std::vector<std::string> trace;
  Task<void> inner;
  // `inner` lives outside the lambda so the task handle outlasts the posted item.
  PostToMain([&] { inner = Blink(125, trace); });
  RunFrame(kFrame);  // started at 62.5 ms
  EXPECT_EQ(trace.size(), 1u);
  RunFrame(kFrame);
  // At 125 ms only 62.5 ms have passed since the start, so the delay is not due until 187.5 ms.
  EXPECT_EQ(trace.size(), 1u);
  RunFrame(kFrame);  // 187.5 ms
  EXPECT_EQ(trace.size(), 2u);
}

TEST(Delay, ATokenCancelledBeforehandEndsTheWaitAtOnce) {
  ScopedScheduler scheduler;
  CancellationTokenSource source;
  source.Cancel();
  // With 0 ms the delay would otherwise complete as elapsed, so this also shows that the fired
  // token wins.
  for (std::int64_t ms : {0, 100}) {
    auto task = DelayOutcome(ms, source.Token());
    ASSERT_TRUE(task.IsCompleted()) << ms;
    EXPECT_EQ(task.Result(), "canceled") << ms;
  }
}

TEST(Delay, CancellingDuringTheWaitResumesWithACancellationThroughTheQueue) {
  ScopedScheduler scheduler;
  CancellationTokenSource source;
  auto task = DelayOutcome(10'000, source.Token());
  RunFrame(kFrame);
  source.Cancel();
  EXPECT_FALSE(task.IsCompleted());  // posted, not inline
  // Draining is enough: no further frame is run, and the 10 s are far from over.
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(task.Result(), "canceled");
}

TEST(Delay, ATokenThatDoesNotFireLetsTheDelayElapse) {
  ScopedScheduler scheduler;
  CancellationTokenSource source;
  int callbacks = 0;
  // A callback of the test's own on the same source, proving that the late Cancel does fire while
  // the finished delay stays "elapsed".
  auto own = source.Token().Register([&] { ++callbacks; });
  auto task = DelayOutcome(125, source.Token());
  auto none = DelayOutcome(125, CancellationToken::None());
  RunFrame(kFrame);
  RunFrame(kFrame);
  EXPECT_EQ(task.Result(), "elapsed");
  EXPECT_EQ(none.Result(), "elapsed");
  source.Cancel();  // after the delay: no effect on it; the delay left no callback behind
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(task.Result(), "elapsed");
}
