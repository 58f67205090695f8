/*
 * Checks tasks completed by hand: the first completion wins, later ones are refused, and the
 * awaiter hears of it through the main-thread queue. Describe turns any outcome into text, so
 * results, cancellations and errors can be compared in the same way. The usual sequence is to
 * attach an awaiter, complete the source, drain the scheduler's queue and read the text. The last
 * test completes the source from another thread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

using namespace platform::tasks;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

// Written for any result type, so one helper serves every check. The task it returns completes
// with a text whatever the inner outcome was.
template <class T>
Task<std::string> Describe(Task<T> task) {
  try {
    // Awaiting a Task<void> yields nothing to store, so the branch must be chosen at compile time.
    if constexpr (std::is_void_v<T>) {
      co_await task;
      co_return "done";
    } else {
      T v = co_await task;
      if constexpr (std::is_same_v<T, std::string>)
        co_return v;
      else
        co_return std::to_string(v);
    }
  } catch (const OperationCanceledException&) {
    // This handler is tried before the one for std::exception, so a cancellation does not come out
    // as an error text.
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return std::string("error: ") + e.what();
  }
}

// The first set wins for each kind of result the game uses; Try* reports, never logs.
template <class T, class A, class B>
void CheckFirstSetWins(A first, B second, const std::string& expected) {
  ScopedScheduler scheduler;
  LogCapture capture;
  TaskCompletionSource<T> source;
  // Attached before any set, so the awaiter has to be resumed through the queue drained below.
  auto described = Describe(source.GetTask());
  EXPECT_TRUE(source.TrySetResult(first));
  EXPECT_FALSE(source.TrySetResult(second));
  EXPECT_FALSE(source.TrySetCanceled());
  // All three kinds of late completion must be refused, not just a second result.
  EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(described.Result(), expected);
  EXPECT_EQ(capture.Count(Level::Warning), 0);
}

}  // namespace

TEST(TaskCompletionSource, TheFirstTrySetWinsForEveryResultType) {
  // std::to_string promotes the bool to int, so true is described as "1".
  CheckFirstSetWins<bool>(true, false, "1");
  CheckFirstSetWins<int>(7, 8, "7");
  CheckFirstSetWins<std::string>(std::string("referrer"), std::string("late"), "referrer");

  ScopedScheduler scheduler;
  TaskCompletionSource<> source;
  auto described = Describe(source.GetTask());
  EXPECT_TRUE(source.TrySetResult());
  EXPECT_FALSE(source.TrySetResult());
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(described.Result(), "done");
}

TEST(TaskCompletionSource, ASecondSetIsIgnoredAndLogged) {
  ScopedScheduler scheduler;
  LogCapture capture;
  TaskCompletionSource<int> source;
  source.SetResult(1);
  source.SetResult(2);
  source.SetCanceled();
  source.SetException(std::make_exception_ptr(std::runtime_error("late")));
  EXPECT_EQ(source.GetTask().Result(), 1);
  // One warning for each refused call: the second SetResult, SetCanceled and SetException.
  EXPECT_EQ(capture.Count(Level::Warning), 3);
  EXPECT_TRUE(capture.Contains("already completed", Level::Warning));
}

TEST(TaskCompletionSource, FailuresAndCancellationReachTheAwaiter) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> failed, canceled, canceledByException;
  auto a = Describe(failed.GetTask());
  auto b = Describe(canceled.GetTask());
  auto c = Describe(canceledByException.GetTask());
  failed.SetException(std::make_exception_ptr(std::runtime_error("no network")));
  canceled.SetCanceled();
  // The type of the exception decides the status: this one must leave the task canceled, not
  // faulted.
  canceledByException.TrySetException(std::make_exception_ptr(OperationCanceledException()));
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(a.Result(), "error: no network");
  EXPECT_TRUE(failed.GetTask().IsFaulted());
  EXPECT_EQ(b.Result(), "canceled");
  EXPECT_TRUE(canceled.GetTask().IsCanceled());
  EXPECT_EQ(c.Result(), "canceled");
  EXPECT_TRUE(canceledByException.GetTask().IsCanceled());
}

namespace {
Task<void> RecordThread(Task<int> task, std::thread::id& resumedOn, int& value) {
  value = co_await task;
  resumedOn = std::this_thread::get_id();
}
}  // namespace

TEST(TaskCompletionSource, CompletedFromAWorkerItsAwaiterResumesOnTheMainThread) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> source;
  std::thread::id resumedOn;
  int value = 0;
  auto task = RecordThread(source.GetTask(), resumedOn, value);
  // The source is captured by value, so copies must share one state: setting the worker's copy
  // completes the task taken from the original.
  std::thread worker([source] { source.TrySetResult(42); });
  worker.join();
  // The worker has been joined, so the source is complete, yet the awaiter has not run.
  EXPECT_EQ(value, 0);  // only posted so far
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(value, 42);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}
