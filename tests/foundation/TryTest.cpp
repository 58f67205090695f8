/*
 * Checks how Either and Try report their content through chained handlers, and how TryRun and
 * TryRunAsync turn thrown exceptions, failed tasks and cancelled tasks into error values. Two of
 * the synchronous tests pass their value to Handle, which counts the handler calls and checks that
 * the chain ends at the object it began with. The last test settles its task sources by hand and
 * runs one scheduler frame before it reads the results, so it needs no real waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/Try.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

using game::foundation::Either;
using game::foundation::Error;
using game::foundation::Try;
using game::foundation::TryRun;
using game::foundation::TryRunAsync;
using platform::tasks::Task;

namespace {
struct Calls {
  int success = 0, error = 0, any = 0;
};

// Puts one value through all three handler kinds in a single chain, so a failure must give error
// 1, success 0, any 1. The address check fails if a link of the chain hands on a copy.
template <class T>
Calls Handle(const Try<T>& value) {
  Calls c;
  const Try<T>& chained =
      value.OnError([&](const Error&) { ++c.error; }).OnSuccess([&](const T&) { ++c.success; }).OnAny([&] { ++c.any; });
  EXPECT_EQ(&chained, &value);
  return c;
}
}  // namespace

TEST(Either, CallsOnlyTheHeldAlternative) {
  const Either<int, std::string> left(4);
  const Either<int, std::string> right(std::string("no"));
  int lefts = 0, rights = 0, anys = 0;
  // Adding v instead of counting also proves which value was passed: left adds its 4, right adds
  // nothing, and OnAny runs once for each.
  for (const auto* e : {&left, &right}) {
    EXPECT_EQ(&e->OnLeft([&](const int& v) { lefts += v; }).OnRight([&](const std::string&) { ++rights; }).OnAny([&] {
      ++anys;
    }),
              e);
  }
  EXPECT_EQ(lefts, 4);
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(anys, 2);
  EXPECT_TRUE(left.IsLeft());
  EXPECT_FALSE(right.IsLeft());
  EXPECT_EQ(right.Right(), "no");
  // Null handlers are skipped, and the chain still gives back the same object.
  EXPECT_EQ(&left.OnLeft(nullptr).OnRight(nullptr).OnAny(nullptr), &left);
}

TEST(Try, RunTurnsAnExceptionIntoAnError) {
  const auto failed = TryRun([]() -> bool { throw std::runtime_error("disk full"); });
  EXPECT_FALSE(failed.IsSuccess());
  EXPECT_EQ(failed.Error().Message(), "disk full");
  // An assertion that ends the test, because rethrowing a null exception_ptr is undefined
  // behaviour.
  ASSERT_TRUE(failed.Error().Exception());
  EXPECT_THROW(std::rethrow_exception(failed.Error().Exception()), std::runtime_error);
  const Calls c = Handle(failed);
  EXPECT_EQ(c.success, 0);
  EXPECT_EQ(c.error, 1);
  EXPECT_EQ(c.any, 1);
}

TEST(Try, SuccessHoldingFalseIsStillASuccess) {
  const auto ok = Try<bool>::Run([] { return false; });
  EXPECT_TRUE(ok.IsSuccess());
  // Starts as true, so only a handler call that passes on the held false can change it.
  bool seen = true;
  ok.OnSuccess([&](const bool& v) { seen = v; });
  EXPECT_FALSE(seen);
  const Calls c = Handle(ok);
  EXPECT_EQ(c.success, 1);
  EXPECT_EQ(c.error, 0);
}

TEST(Try, KnownErrorHasNoException) {
  const auto failed = Try<std::shared_ptr<int>>::FromKnownError("NotEnoughMoney!");
  EXPECT_FALSE(failed.IsSuccess());
  EXPECT_EQ(failed.Error().Message(), "NotEnoughMoney!");
  EXPECT_FALSE(failed.Error().Exception());
  // Result() may be read on a failure too and then gives the default value, here a null pointer.
  EXPECT_EQ(failed.Result(), nullptr);
}

TEST(Try, OnAnyWithBothArgumentsPassesTheDefaultForTheMissingOne) {
  int calls = 0;
  Try<int>::FromSuccess(5).OnAny([&](const int& result, const Error& error) {
    ++calls;
    EXPECT_EQ(result, 5);
    EXPECT_EQ(error.Message(), "");
  });
  Try<int>::FromKnownError("late").OnAny([&](const int& result, const Error& error) {
    ++calls;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(error.Message(), "late");
  });
  EXPECT_EQ(calls, 2);
  const auto value = Try<int>::FromSuccess(1);
  // The typed empty function selects the OnAny form without arguments, as OnAny also takes
  // handlers with two.
  EXPECT_EQ(&value.OnSuccess(nullptr).OnError(nullptr).OnAny(std::function<void()>()), &value);
}

TEST(Try, HandlerExceptionReachesTheCaller) {
  const auto ok = Try<int>::FromSuccess(1);
  EXPECT_THROW(ok.OnSuccess([](const int&) { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(Try, RunAsyncCompletesWithAValueInEveryCase) {
  platform::tasks::ScopedScheduler scheduler;
  platform::tasks::TaskCompletionSource<int> pending;
  platform::tasks::TaskCompletionSource<int> failing;
  platform::tasks::CancellationTokenSource cancel;
  platform::tasks::TaskCompletionSource<int> cancelled;

  auto succeeded = TryRunAsync([&] { return pending.GetTask(); });
  auto faulted = TryRunAsync([&] { return failing.GetTask(); });
  auto canceled = TryRunAsync([&] { return cancelled.GetTask(); });
  // This function throws before it returns a task, so TryRunAsync has to catch the call itself as
  // well as the awaited task.
  auto thrown = TryRunAsync([]() -> Task<int> { throw std::runtime_error("before any task"); });
  EXPECT_FALSE(succeeded.IsCompleted());

  pending.SetResult(8);
  failing.SetException(std::make_exception_ptr(std::runtime_error("timeout")));
  cancelled.SetCanceled();
  platform::tasks::RunFrame();

  // Failure and cancellation are held inside the Try, so all four outer tasks must end
  // successfully; the assertion stops the test before the result of an unfinished task is read.
  for (const auto* task : {&succeeded, &faulted, &canceled, &thrown}) ASSERT_TRUE(task->IsCompletedSuccessfully());
  EXPECT_TRUE(succeeded.Result().IsSuccess());
  EXPECT_EQ(succeeded.Result().Result(), 8);
  EXPECT_EQ(faulted.Result().Error().Message(), "timeout");
  EXPECT_FALSE(canceled.Result().IsSuccess());
  EXPECT_THROW(std::rethrow_exception(canceled.Result().Error().Exception()),
               platform::tasks::OperationCanceledException);
  EXPECT_EQ(thrown.Result().Error().Message(), "before any task");
}
