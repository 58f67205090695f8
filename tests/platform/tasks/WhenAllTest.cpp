/*
 * Drives WhenAll by hand: each test holds the sources behind the tasks, settles them in a chosen
 * order, and drains the scheduler's queue so that pending continuations run before the combined
 * task is examined. No test depends on real timing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WhenAll.h"

using namespace platform::tasks;

namespace {
// Turns a task's ending into text, so a failure can be compared as a plain result instead of being
// rethrown into the test.
Task<std::string> Outcome(Task<void> task) {
  try {
    co_await task;
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return e.what();
  }
  co_return "ok";
}
}  // namespace

TEST(WhenAll, CompletesOnlyOnceEveryTaskHas) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> a, b;
  auto all = WhenAll({a.GetTask(), Delay(0), b.GetTask()});
  b.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_FALSE(all.IsCompleted());
  a.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_TRUE(all.IsCompletedSuccessfully());

  // With nothing to wait for, the result is complete at once, without a drain.
  auto none = WhenAll(std::vector<Task<void>>{});
  EXPECT_TRUE(none.IsCompletedSuccessfully());
}

TEST(WhenAll, YieldsTheResultsInListOrderWhateverTheCompletionOrder) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> a, b, c;
  auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
  // Completion order 3, 1, 2 must still give {1, 2, 3}: position in the list decides.
  c.TrySetResult(3);
  a.TrySetResult(1);
  b.TrySetResult(2);
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, WaitsForEveryTaskThenFailsWithTheFirstFailureInListOrder) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> a, b, c;
  auto all = Outcome(WhenAll({a.GetTask(), b.GetTask(), c.GetTask()}));
  c.TrySetException(std::make_exception_ptr(std::runtime_error("third")));  // first in time
  b.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
  scheduler.Get().Queue().Drain();
  EXPECT_FALSE(all.IsCompleted());  // a is still running
  a.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(all.Result(), "second");

  TaskCompletionSource<int> x, y;
  auto values = WhenAll(std::vector<Task<int>>{x.GetTask(), y.GetTask()});
  // One canceled task makes the whole canceled, even though y delivers a value.
  x.TrySetCanceled();
  y.TrySetResult(1);
  scheduler.Get().Queue().Drain();
  EXPECT_TRUE(values.IsCanceled());
}
