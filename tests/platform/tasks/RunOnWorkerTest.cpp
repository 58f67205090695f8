// Hand-off between worker threads and the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/WorkInFlight.h"
#include "platform/tasks/RunOnWorker.h"
#include "platform/tasks/Scheduler.h"

using namespace platform::tasks;

namespace {

// Filled in from both sides of the hand-off. The coroutine keeps a reference to it, so it must
// outlive the task.
struct Hop {
  std::thread::id workerThread;
  std::thread::id resumedThread;
  int value = 0;
  std::string error;
};

// The lambda runs on the worker; everything after the co_await, including the catch, runs wherever
// the coroutine is resumed.
Task<void> FetchOnWorker(int input, bool fail, Hop& hop) {
  try {
    hop.value = co_await RunOnWorker([input, fail, &hop] {
      hop.workerThread = std::this_thread::get_id();
      // Leaves the co_await by exception, so the assignment to hop.value is skipped and the value
      // stays 0.
      if (fail) throw std::runtime_error("worker failed");
      return input * 2;
    });
  } catch (const std::exception& e) {
    hop.error = e.what();
  }
  // Reached on success and on failure alike, because the catch falls through to it.
  hop.resumedThread = std::this_thread::get_id();
}

// Drains until `done` or the worker has long finished.
template <class Pred>
void DrainUntil(Scheduler& scheduler, Pred done) {
  // The round limit makes lost work end in a failed expectation instead of a hang.
  for (int i = 0; i < 100000 && !done(); ++i) {
    scheduler.Queue().Drain();
    std::this_thread::yield();
  }
}

}  // namespace

TEST(RunOnWorker, PostToMainFromAThreadRunsOnlyInTheMainThreadsDrain) {
  ScopedScheduler scheduler;
  std::atomic<int> ran{0};
  // Needs no atomic: the item that writes it should run in this thread's drain, after the join.
  std::thread::id ranOn;
  std::thread worker([&] {
    PostToMain([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
  });
  // Once joined, the post has certainly happened, so a count of 0 means the item is waiting and
  // not that the thread was slow to start.
  worker.join();
  EXPECT_EQ(ran.load(), 0);
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(ran.load(), 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RunOnWorker, RunsOnAnotherThreadAndResumesOnTheMainThread) {
  ScopedScheduler scheduler;
  Hop hop;
  auto task = FetchOnWorker(21, false, hop);
  DrainUntil(scheduler.Get(), [&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(hop.value, 42);
  EXPECT_NE(hop.workerThread, std::this_thread::get_id());
  EXPECT_EQ(hop.resumedThread, std::this_thread::get_id());
}

TEST(RunOnWorker, AWorkersExceptionReachesTheAwaiterOnTheMainThread) {
  ScopedScheduler scheduler;
  Hop hop;
  auto task = FetchOnWorker(1, true, hop);
  DrainUntil(scheduler.Get(), [&] { return task.IsCompleted(); });
  EXPECT_EQ(hop.error, "worker failed");
  EXPECT_EQ(hop.resumedThread, std::this_thread::get_id());
}

TEST(RunOnWorker, ShutdownJoinsRunningWorkers) {
  std::atomic<bool> finished{false};
  {
    // Leaving this scope must join the worker. `finished` is declared outside it, so the worker's
    // reference stays valid until then.
    ScopedScheduler scheduler;
    RunOnWorker([&] {
      // Makes it likely that the worker is still busy when the scope ends, so the flag is set only
      // if the scheduler waits.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    }).Forget();
  }
  EXPECT_TRUE(finished.load());
}

// In a settled run (headless) the work is real work in flight: the next frame waits for it, and its
// result, or its exception, reaches the awaiter in that frame, however long the worker took.
TEST(RunOnWorker, InASettledRunTheNextFrameWaitsForTheWorker) {
  // Declared before the loop, so the mode covers the whole life of both schedulers.
  platform::core::ScopedWorkMode settled(platform::core::WorkInFlight::Mode::Settled);
  for (const bool fail : {false, true}) {
    ScopedScheduler scheduler;
    Hop hop;
    auto task = FetchOnWorker(5, fail, hop);
    // Gives the worker time to finish, so the pending task below shows an answer being held back,
    // not slow work.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    scheduler.Get().Queue().Drain();
    EXPECT_FALSE(task.IsCompleted()) << "the answer waits for the frame's settle";
    RunFrame();
    ASSERT_TRUE(task.IsCompleted()) << "fail " << fail;
    // A failed fetch never assigns the value; otherwise it is 5 * 2 = 10.
    EXPECT_EQ(hop.value, fail ? 0 : 10);
    EXPECT_EQ(hop.error, fail ? "worker failed" : "");
    EXPECT_EQ(hop.resumedThread, std::this_thread::get_id());
  }
}
