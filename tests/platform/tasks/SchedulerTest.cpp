// The frame step: frame waits (NextFrame, WaitUntil), RunFrame, scoped schedulers and shutdown.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

using namespace platform::tasks;
using platform::core::GetClock;

namespace {

// The wait has already started when it is passed in. What gets recorded is the number of the frame
// in which it resumed.
Task<void> RecordAfter(Task<void> wait, std::vector<std::int64_t>& frames) {
  co_await wait;
  frames.push_back(GetClock().FrameCount());
}

Task<std::string> CatchText(Task<void> inner) {
  try {
    co_await inner;
  } catch (const std::exception& e) {
    co_return e.what();
  }
  co_return "ok";
}

// Counts destructions. Held as a local of a coroutine, it goes when the body ends or when the
// suspended frame is destroyed.
struct Sentinel {
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

// Keeps a Sentinel alive across the wait, so `destroyed` reports what became of the frame.
Task<void> HoldUntil(Task<void> wait, int& destroyed) {
  Sentinel sentinel{&destroyed};
  co_await wait;
}

}  // namespace

TEST(Scheduler, RunFrameAdvancesTheClockByOneFrameAndRunsTheStep) {
  ScopedScheduler scheduler;
  int ran = 0;
  PostToMain([&] { ++ran; });
  RunFrame(0.25f);
  // An absolute count, so it relies on the clock being at frame 0 when the test begins.
  EXPECT_EQ(GetClock().FrameCount(), 1);
  EXPECT_DOUBLE_EQ(GetClock().TimeSinceStart(), 0.25);
  EXPECT_EQ(ran, 1);
}

TEST(Scheduler, NextFrameResumesInTheNextFramesStepWhereverItIsCalledFrom) {
  ScopedScheduler scheduler;
  std::vector<std::int64_t> frames;
  RunFrame();  // frame 1

  auto outside = RecordAfter(NextFrame(), frames);  // between frames
  // BeginFrame moves the frame count without running the step, which opens the gap between the
  // start of a frame and its step.
  GetClock().BeginFrame(1.0f / 60);                 // frame 2 begins; a tick (step 4) waits a frame
  auto fromTick = RecordAfter(NextFrame(), frames);
  scheduler.Get().Step();  // frame 2's step: only the wait started in frame 1 is due
  // `outside` was started in frame 1 and is due in 2; `fromTick` was started in frame 2 and must
  // wait for 3.
  EXPECT_EQ(frames, std::vector<std::int64_t>{2});

  // Declared outside the posted lambda so that the handle, and with it the waiting coroutine,
  // survives the item.
  auto fromDrain = Task<void>();
  // Started while frame 3's queue drains, so it must resume in frame 4 and not later in the same
  // step.
  PostToMain([&] { fromDrain = RecordAfter(NextFrame(), frames); });
  RunFrame();  // frame 3: the tick's wait; the posted item starts one during the drain
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
  RunFrame();  // frame 4
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3, 4}));
}

TEST(Scheduler, WaitUntilTestsItsPredicateOncePerFrameUntilTrue) {
  ScopedScheduler scheduler;
  int calls = 0;
  bool ready = false;
  std::vector<std::int64_t> frames;
  auto task = RecordAfter(WaitUntil([&] {
                            ++calls;
                            return ready;
                          }),
                          frames);
  EXPECT_EQ(calls, 0);  // not at the call
  RunFrame();
  scheduler.Get().Step();  // a second step in the same frame does not test again
  EXPECT_EQ(calls, 1);
  RunFrame();
  EXPECT_EQ(calls, 2);
  ready = true;
  RunFrame();
  EXPECT_EQ(calls, 3);
  // The predicate turned true in the third frame, and the awaiter resumed within that same frame.
  EXPECT_EQ(frames, std::vector<std::int64_t>{3});
  RunFrame();
  EXPECT_EQ(calls, 3);  // done: never tested again
}

TEST(Scheduler, AThrowingPredicateFaultsTheWait) {
  ScopedScheduler scheduler;
  auto task = CatchText(WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); }));
  RunFrame();
  EXPECT_EQ(task.Result(), "predicate failed");
}

TEST(Scheduler, APredicateIsNeverCalledOnceNothingAwaitsTheWait) {
  ScopedScheduler scheduler;
  int calls = 0;
  int destroyed = 0;
  {
    // The predicate stays false for the first 100 calls, so the wait is pending when the scope
    // ends. The coroutine then goes with its last handle and releases the wait it held.
    auto task = HoldUntil(WaitUntil([&] { return ++calls > 100; }), destroyed);
    RunFrame();
    EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(destroyed, 1);
  RunFrame();
  RunFrame();
  // Two more frames have passed, but the predicate captures locals that may be gone by then, so it
  // must not be called again.
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, AScopedSchedulerIsolatesItsWorkAndRestoresThePreviousOne) {
  Scheduler& outer = CurrentScheduler();
  int ran = 0;
  {
    ScopedScheduler scheduler;
    EXPECT_EQ(&CurrentScheduler(), &scheduler.Get());
    PostToMain([&] { ++ran; });
    EXPECT_EQ(outer.Queue().Pending(), 0u);
  }  // ends undrained: the item is dropped
  EXPECT_EQ(&CurrentScheduler(), &outer);
  // Stepping the outer scheduler shows that the dropped item did not move over to it.
  outer.Step();
  EXPECT_EQ(ran, 0);
}

TEST(Scheduler, ShutdownReclaimsDetachedFramesAndDropsQueuedWork) {
  int destroyed = 0;
  int ran = 0;
  TaskCompletionSource<> never;
  ScopedScheduler scoped;
  // Three kinds of wait are left open here: a completion source, a frame wait and a predicate.
  // Forget leaves no handle behind, so the scheduler alone has to reclaim them.
  HoldUntil(never.GetTask(), destroyed).Forget();
  HoldUntil(NextFrame(), destroyed).Forget();
  HoldUntil(WaitUntil([] { return false; }), destroyed).Forget();
  PostToMain([&] { ++ran; });
  EXPECT_EQ(scoped.Get().DetachedCount(), 3u);
  scoped.Get().Shutdown();
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(scoped.Get().DetachedCount(), 0u);
  // A step after Shutdown must be harmless and find no queued work.
  scoped.Get().Step();
  EXPECT_EQ(ran, 0);
}
