// Task<T>: hot start, inline and posted continuations, failures, several awaiters, Forget, and frames
// tied to an owner's lifetime.
//
// Sections: start and continuation · failures and results · frame ownership · Forget · owners.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

using namespace platform::tasks;
using platform::Event;
using platform::core::Lifetime;
using platform::core::LifetimeRef;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

using Trace = std::vector<std::string>;

// Counts its destruction: tells whether a coroutine frame has been reclaimed.
struct Sentinel {
  // Points at the test's counter, which must outlive the coroutine frame that holds the Sentinel.
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

// Has no suspension point, so the task is complete when the call returns.
Task<int> Immediate(int v) { co_return v; }

// "start" shows that the body began and "resumed" that the wait ended. Doubling the value makes
// each layer of a chain visible in the result.
Task<int> AwaitValue(Task<int> inner, Trace& trace) {
  trace.push_back("start");
  const int v = co_await inner;
  trace.push_back("resumed " + std::to_string(v));
  co_return v * 2;
}

Task<void> AwaitVoid(Task<void> inner, Trace& trace) {
  trace.push_back("start");
  co_await inner;
  trace.push_back("resumed");
}

Task<void> Throws(std::string text) {
  throw std::runtime_error(text);
  // Never reached, but it makes the function a coroutine. Without it the exception would leave the
  // call itself instead of being stored in the task.
  co_return;
}

// Throws only once `inner` is done, so the failure comes from a resumed coroutine and not from the
// first call.
Task<void> ThrowsAfter(Task<void> inner, std::string text) {
  co_await inner;
  throw std::runtime_error(text);
}

// Reduces each outcome to a text, keeping cancellation apart from other exceptions.
Task<std::string> CatchText(Task<void> inner) {
  try {
    co_await inner;
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return e.what();
  }
  co_return "ok";
}

// Waits on `inner` holding a Sentinel in its frame; records whether it ever ran past the wait.
Task<void> WaitHolding(Task<void> inner, int& destroyed, bool& continued) {
  Sentinel sentinel{&destroyed};
  co_await inner;
  continued = true;
}

// Two nested frames with one Sentinel each, so reclaiming the whole chain adds 2 to `destroyed`.
// Either frame getting past its wait sets `continued`.
Task<void> Nested(Task<void> inner, int& destroyed, bool& continued) {
  Sentinel sentinel{&destroyed};
  // The inner task is a temporary with no other handle, so its frame depends on this one for its
  // life.
  co_await WaitHolding(inner, destroyed, continued);
  continued = true;
}

// Turns a Task<bool> into a Task<void>, so it can be passed to the helpers that wait on void
// tasks.
Task<void> AwaitBool(Task<bool> inner) { co_await inner; }

Task<void> ThrowsCancellation() {
  throw OperationCanceledException();
  co_return;
}

Task<int> Deref(Task<std::unique_ptr<int>> inner) {
  // The awaiter takes ownership; the int is read before `p` is destroyed with the frame.
  auto p = co_await inner;
  co_return *p;
}

}  // namespace

// ---- start and continuation ----

TEST(Task, HotStartRunsTheBodyToItsFirstSuspensionBeforeTheCallReturns) {
  ScopedScheduler scheduler;
  Trace trace;
  TaskCompletionSource<int> source;
  auto task = AwaitValue(source.GetTask(), trace);
  EXPECT_EQ(trace, Trace{"start"});
  EXPECT_FALSE(task.IsCompleted());

  auto done = Immediate(21);  // no suspension: complete before the call returns
  // An ASSERT, because reading Result from a task that is not complete would throw.
  ASSERT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_EQ(done.Result(), 21);
}

TEST(Task, AwaitingACompletedTaskContinuesInline) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> completedSource;
  completedSource.TrySetResult(4);
  // Three ways to get a task that is already done; all of them must let the awaiter go on without
  // suspending.
  const std::vector<std::pair<const char*, Task<int>>> completed = {
      {"coroutine", Immediate(4)}, {"FromResult", FromResult(4)}, {"completion source", completedSource.GetTask()}};
  for (const auto& [name, inner] : completed) {
    Trace trace;
    auto task = AwaitValue(inner, trace);
    EXPECT_EQ(trace, (Trace{"start", "resumed 4"})) << name;
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << name;
    EXPECT_EQ(task.Result(), 8) << name;
  }
  Trace trace;
  auto voids = AwaitVoid(CompletedTask(), trace);
  EXPECT_TRUE(voids.IsCompletedSuccessfully());
  // An empty queue confirms that nothing was resumed through a post.
  EXPECT_EQ(scheduler.Get().Queue().Pending(), 0u);
}

TEST(Task, CompletingAPendingTaskPostsItsAwaitersInsteadOfResumingThem) {
  ScopedScheduler scheduler;
  Trace trace;
  TaskCompletionSource<int> source;
  auto task = AwaitValue(source.GetTask(), trace);

  // Completes the source while the awaiter is suspended. The resumption must wait in the queue, so
  // the code that completes a task is not interrupted by its awaiters.
  source.TrySetResult(5);
  EXPECT_EQ(trace, Trace{"start"});  // not inline
  EXPECT_EQ(scheduler.Get().Queue().Pending(), 1u);

  scheduler.Get().Queue().Drain();
  EXPECT_EQ(trace, (Trace{"start", "resumed 5"}));
  EXPECT_EQ(task.Result(), 10);
}

namespace {
// A consent decision: it completes its answer, then announces the value. The check subscribes for the
// announcements while it waits and unsubscribes once the answer arrives.
struct ConsentDecision {
  TaskCompletionSource<bool> showDialog;
  Event<bool> adsConsentSet;
  // The order matters: the answer is completed first, while the subscriber is still listening, and
  // the event is raised before the queue gets a chance to drain.
  void Decide() {
    showDialog.TrySetResult(false);
    adsConsentSet.Raise(true);
  }
};

Task<void> CheckConsent(ConsentDecision& decision, Trace& trace) {
  // Subscribes before the wait begins. As the task starts hot, the handler is in place when
  // CheckConsent returns.
  auto token = decision.adsConsentSet.Add([&trace](bool v) { trace.push_back(v ? "ads true" : "ads false"); });
  const bool show = co_await decision.showDialog.GetTask();
  // Runs only after the resumption, so anything raised between the completion and the drain still
  // reaches the handler.
  decision.adsConsentSet.Remove(token);
  trace.push_back(show ? "dialog" : "done");
}
}  // namespace

TEST(Task, CompleteThenRaiseLetsTheAwaiterSeeTheEventsEffects) {
  ScopedScheduler scheduler;
  ConsentDecision decision;
  Trace trace;
  auto check = CheckConsent(decision, trace);
  decision.Decide();
  scheduler.Get().Queue().Drain();
  // Resumed inline, the check would have unsubscribed before the announcement and missed it.
  EXPECT_EQ(trace, (Trace{"ads true", "done"}));
  EXPECT_TRUE(check.IsCompletedSuccessfully());
  // Shows that the check did reach its Remove call and left no handler behind.
  EXPECT_TRUE(decision.adsConsentSet.Empty());
}

TEST(Task, SeveralAwaitersOfOnePendingTaskAllGetItsResult) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> load;  // e.g. a model load awaited from two places
  // Separate traces, one for each awaiter of the same task.
  Trace first, second;
  auto a = AwaitValue(load.GetTask(), first);
  auto b = AwaitValue(load.GetTask(), second);
  // One completion has to wake both awaiters; each doubles 3 to 6.
  load.TrySetResult(3);
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(a.Result(), 6);
  EXPECT_EQ(b.Result(), 6);
  Trace late;
  auto c = AwaitValue(load.GetTask(), late);  // after completion: inline
  EXPECT_EQ(c.Result(), 6);
}

TEST(Task, AwaitersOfACoroutineResumeWhenItCompletes) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> source;
  Trace innerTrace, outerTrace;
  auto inner = AwaitValue(source.GetTask(), innerTrace);
  // `outer` waits on another coroutine rather than on the source, so it can go on only when
  // `inner` has returned.
  auto outer = AwaitValue(inner, outerTrace);
  source.TrySetResult(1);
  scheduler.Get().Queue().Drain();  // inner resumes, completes and posts outer: same drain
  EXPECT_EQ(outerTrace, (Trace{"start", "resumed 2"}));
  // The value doubles at each layer: 1 becomes 2 in `inner` and 4 in `outer`.
  EXPECT_EQ(outer.Result(), 4);
}

// ---- failures and results ----

TEST(Task, FailuresReachTheAwaiterAsExceptions) {
  ScopedScheduler scheduler;
  // The exception is thrown before CatchText is even called, so it has to be kept in the task
  // until someone awaits it.
  auto syncFault = CatchText(Throws("before any suspension"));
  EXPECT_EQ(syncFault.Result(), "before any suspension");

  TaskCompletionSource<> gate;
  // Kept in a variable so that its own status can be checked after CatchText has consumed the
  // failure.
  auto thrower = ThrowsAfter(gate.GetTask(), "after a suspension");
  auto asyncFault = CatchText(thrower);
  gate.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_TRUE(thrower.IsFaulted());
  EXPECT_EQ(asyncFault.Result(), "after a suspension");

  TaskCompletionSource<> canceled;
  auto cancel = CatchText(canceled.GetTask());
  canceled.TrySetCanceled();
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(cancel.Result(), "canceled");
}

TEST(Task, AThrownCancellationLeavesTheTaskCanceledNotFaulted) {
  ScopedScheduler scheduler;
  auto task = ThrowsCancellation();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(task.IsFaulted());
  // Reading the result of a canceled task rethrows the cancellation.
  EXPECT_THROW(task.Result(), OperationCanceledException);
}

TEST(Task, ResultAccessFollowsTheStatus) {
  ScopedScheduler scheduler;
  TaskCompletionSource<int> source;
  auto pending = source.GetTask();
  EXPECT_EQ(pending.Status(), TaskStatus::Pending);
  // Reading too early is a logic error and does not block until a result arrives.
  EXPECT_THROW(pending.Result(), std::logic_error);
  EXPECT_EQ(pending.Exception(), nullptr);

  auto faulted = FromException<int>(std::make_exception_ptr(std::runtime_error("bad")));
  EXPECT_TRUE(faulted.IsFaulted());
  // A faulted task offers its failure in two ways: as a stored pointer to inspect, or rethrown by
  // Result.
  EXPECT_NE(faulted.Exception(), nullptr);
  EXPECT_THROW(faulted.Result(), std::runtime_error);

  auto canceled = FromCanceled<int>();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_THROW(canceled.Result(), OperationCanceledException);

  // A default-constructed task has no state behind it; the status checks must still answer instead
  // of failing.
  Task<void> empty;
  EXPECT_FALSE(empty.Valid());
  EXPECT_FALSE(empty.IsCompleted());
  auto awaitedEmpty = CatchText(empty);  // a programming error, reported to the awaiter
  EXPECT_NE(awaitedEmpty.Result().find("empty Task"), std::string::npos);
}

TEST(Task, AMoveOnlyResultMovesToItsAwaiter) {
  ScopedScheduler scheduler;
  TaskCompletionSource<std::unique_ptr<int>> source;
  auto task = Deref(source.GetTask());
  // unique_ptr cannot be copied, so the value has to be moved all the way from the source into
  // Deref's local.
  source.TrySetResult(std::make_unique<int>(9));
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(task.Result(), 9);
}

// ---- frame ownership ----

TEST(Task, DroppingTheLastHandleOfAPendingTaskDestroysItsFrame) {
  ScopedScheduler scheduler;
  // Outlives the task below and is still pending, so the frame must go because its handle is
  // dropped, not because its wait ended.
  TaskCompletionSource<> never;
  int destroyed = 0;
  bool continued = false;
  {
    auto task = WaitHolding(never.GetTask(), destroyed, continued);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
  // Completing the source after its awaiter has gone must not resume the destroyed frame.
  never.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_FALSE(continued);
}

TEST(Task, DestroyingAnAwaitingFrameReleasesTheChainBelowIt) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> never;
  int destroyed = 0;
  bool continued = false;
  { auto task = Nested(never.GetTask(), destroyed, continued); }
  // Dropping the outer handle frees Nested's frame, which held the only handle to WaitHolding's,
  // so both Sentinels are counted.
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(continued);
}

TEST(Task, AResumptionQueuedForADestroyedFrameIsDropped) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> source;
  int destroyed = 0;
  bool continued = false;
  {
    auto task = WaitHolding(source.GetTask(), destroyed, continued);
    // The order is what is being tested: the resumption is in the queue before the scope drops the
    // last handle.
    source.TrySetResult();  // resumption queued
  }
  EXPECT_EQ(destroyed, 1);
  // The queued entry has outlived its frame, so the drain must recognise that and skip it.
  scheduler.Get().Queue().Drain();
  EXPECT_FALSE(continued);
}

// ---- Forget ----

TEST(Task, AForgottenTaskRunsToItsEndWithoutAHandle) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> gate;
  int destroyed = 0;
  bool continued = false;
  // No handle is kept, yet the frame must survive until the gate opens, unlike a dropped task that
  // was not forgotten.
  WaitHolding(gate.GetTask(), destroyed, continued).Forget();
  EXPECT_EQ(scheduler.Get().DetachedCount(), 1u);
  gate.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_TRUE(continued);
  EXPECT_EQ(destroyed, 1);
  // A detached task that finishes must leave the scheduler's count, or finished work would pile up
  // there.
  EXPECT_EQ(scheduler.Get().DetachedCount(), 0u);
}

TEST(Task, AForgottenTaskLogsItsFailureAsAnError) {
  ScopedScheduler scheduler;
  LogCapture capture;
  // Already faulted when Forget is called, so the failure must be reported from within Forget.
  Throws("failed at once").Forget();
  EXPECT_TRUE(capture.Contains("failed at once", Level::Error));

  TaskCompletionSource<> gate;
  ThrowsAfter(gate.GetTask(), "failed later").Forget();
  // Still waiting at the gate, so there is nothing to report yet.
  EXPECT_FALSE(capture.Contains("failed later"));
  gate.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_TRUE(capture.Contains("failed later", Level::Error));
  // One error for each of the two tasks; neither failure is logged twice.
  EXPECT_EQ(capture.Count(Level::Error), 2);
}

TEST(Task, AForgottenCancellationIsNoError) {
  // Declared before the scheduler, so it outlives the coroutine that holds a reference to it.
  Trace trace;
  ScopedScheduler scheduler;
  LogCapture capture;
  TaskCompletionSource<> source;
  AwaitVoid(source.GetTask(), trace).Forget();
  // The cancellation passes through AwaitVoid uncaught and ends the forgotten task, which must
  // finish without a log entry.
  source.TrySetCanceled();
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(capture.Count(Level::Error), 0);
  EXPECT_EQ(capture.Count(Level::Warning), 0);
}

TEST(Task, ForgottenFramesThatNeverCompleteAreReclaimedWhenTheSchedulerEnds) {
  // The counter and the flag sit outside the scope because the frames write to the counter while
  // the scheduler is being torn down.
  int destroyed = 0;
  bool continued = false;
  TaskCompletionSource<> never;  // outlives the scheduler: nothing keeps the frame but the scheduler
  {
    ScopedScheduler scheduler;
    WaitHolding(never.GetTask(), destroyed, continued).Forget();
    // A minute-long delay in a test that runs no frames, so it too is pending when the scheduler
    // ends.
    WaitHolding(Delay(60'000), destroyed, continued).Forget();
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(continued);
}

// ---- owners ----

TEST(Task, ACoroutineBoundToAnEndedOwnerIsNeverResumedAndItsFrameIsReclaimed) {
  ScopedScheduler scheduler;
  int destroyed = 0;
  bool continued = false;
  Lifetime owner;
  // Binding comes before Forget: the scheduler keeps the frame alive, and the owner's end takes it
  // away again.
  WaitHolding(Delay(100), destroyed, continued).BindTo(owner.Ref()).Forget();
  owner.End();
  EXPECT_EQ(destroyed, 1);  // at once, not at the delay's time
  EXPECT_EQ(scheduler.Get().DetachedCount(), 0u);
  // Twenty frames of 62.5 ms make 1250 ms, well past the 100 ms delay, so a timer left behind
  // would have had its chance to resume the frame.
  for (int i = 0; i < 20; ++i) RunFrame(0.0625f);
  EXPECT_FALSE(continued);
}

TEST(Task, AQueuedResumptionIsDroppedWhenTheOwnerEnds) {
  ScopedScheduler scheduler;
  int destroyed = 0;
  bool continued = false;
  Lifetime owner;
  TaskCompletionSource<> source;
  WaitHolding(source.GetTask(), destroyed, continued).BindTo(owner.Ref()).Forget();
  source.TrySetResult();
  // Confirms that the resumption is queued before the owner ends; otherwise the test would not
  // cover this order.
  EXPECT_EQ(scheduler.Get().Queue().Pending(), 1u);
  owner.End();
  scheduler.Get().Queue().Drain();
  EXPECT_FALSE(continued);
  EXPECT_EQ(destroyed, 1);
}

TEST(Task, ANeverCompletingSourceAwaitedByABoundCoroutineIsReclaimedWithTheOwner) {
  ScopedScheduler scheduler;
  int destroyed = 0;
  bool continued = false;
  // Held by pointer so that the test can destroy the owner at a chosen moment.
  auto owner = std::make_unique<Lifetime>();  // e.g. a component awaiting a tween that gets killed
  {
    TaskCompletionSource<bool> tween;
    // Three frames are chained here, AwaitBool, WaitHolding and Nested, of which the last two hold
    // a Sentinel.
    Nested(AwaitBool(tween.GetTask()), destroyed, continued).BindTo(owner->Ref()).Forget();
  }  // the source is gone: nothing will ever complete it
  // Losing the source does not end the wait by itself; the frames stay until the owner goes.
  EXPECT_EQ(destroyed, 0);
  // End is not called by hand here: destroying the Lifetime must have the same effect. Binding the
  // outermost frame is enough to release the inner ones.
  owner.reset();  // the owner goes: its lifetime ends
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(scheduler.Get().DetachedCount(), 0u);
  EXPECT_FALSE(continued);
}

namespace {
// Ends its own owner while it runs, then suspends: it must be reclaimed at that suspension.
Task<void> EndsItsOwner(Lifetime& owner, Task<void> gate, Trace& trace, int& destroyed) {
  // Lives in the coroutine's own frame, so the count shows when that frame is really destroyed.
  Sentinel sentinel{&destroyed};
  co_await gate;
  // The frame is running at this moment, so it cannot be destroyed yet; its locals are still used
  // by the lines below.
  owner.End();
  trace.push_back("after end");  // still the same run: it goes on to its next suspension
  // The first suspension after the owner ended. The frame must be reclaimed here and the delay
  // must not bring it back.
  co_await Delay(10);
  trace.push_back("resumed");
}
}  // namespace

TEST(Task, AnOwnerEndedWhileItsCoroutineRunsReclaimsItAtItsNextSuspension) {
  ScopedScheduler scheduler;
  Lifetime owner;
  TaskCompletionSource<> gate;
  Trace trace;
  int destroyed = 0;
  // The body stops at the gate first, so the binding is in place before the owner is ended from
  // inside.
  EndsItsOwner(owner, gate.GetTask(), trace, destroyed).BindTo(owner.Ref()).Forget();
  gate.TrySetResult();
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(trace, Trace{"after end"});
  // The drain alone was enough: the frame went at its suspension, with no frame run and the 10 ms
  // delay not yet due.
  EXPECT_EQ(destroyed, 1);
  // Runs 312.5 ms of game time, far beyond the 10 ms delay, to show that "resumed" is never
  // written.
  for (int i = 0; i < 5; ++i) RunFrame(0.0625f);
  EXPECT_EQ(trace, Trace{"after end"});
}

TEST(Task, OtherAwaitersOfATaskWhoseOwnerEndedSeeACancellation) {
  ScopedScheduler scheduler;
  Lifetime loader, viewer;
  TaskCompletionSource<> never;
  Trace trace;
  // Two owners on one chain: `load` belongs to the loader, while the coroutine that awaits it
  // belongs to the viewer.
  auto load = AwaitVoid(never.GetTask(), trace).BindTo(loader.Ref());
  auto view = CatchText(load).BindTo(viewer.Ref());
  // Ends only the loader. The viewer is still alive, so its coroutine must be told the outcome
  // instead of waiting forever.
  loader.End();
  EXPECT_TRUE(load.IsCanceled());
  // `load` is canceled at once, but its awaiter learns of it through the queue like any other
  // completion.
  scheduler.Get().Queue().Drain();
  EXPECT_EQ(view.Result(), "canceled");
}

TEST(Task, BindingToAnOwnerThatHasEndedAbandonsAtOnceAndTheProcessLifetimeNever) {
  ScopedScheduler scheduler;
  TaskCompletionSource<> source;
  int destroyed = 0;
  bool continued = false;
  Lifetime ended;
  ended.End();
  // The body has already run to its wait when BindTo is called, so a frame with a live Sentinel is
  // there to be abandoned.
  auto task = WaitHolding(source.GetTask(), destroyed, continued).BindTo(ended.Ref());
  EXPECT_EQ(destroyed, 1);
  // The handle outlives the frame and reports the cancellation.
  EXPECT_TRUE(task.IsCanceled());

  // A default LifetimeRef stands for the process lifetime, so this second coroutine on the same
  // source runs on normally.
  auto kept = WaitHolding(source.GetTask(), destroyed, continued).BindTo(LifetimeRef());
  source.TrySetResult();
  scheduler.Get().Queue().Drain();
  // Can come only from `kept`, since the first frame was destroyed before the source completed.
  EXPECT_TRUE(continued);
  EXPECT_TRUE(kept.IsCompletedSuccessfully());
}

TEST(Task, ACompletedBoundTaskLeavesNothingOnItsOwner) {
  ScopedScheduler scheduler;
  Lifetime owner;
  TaskCompletionSource<> source;
  Trace trace;
  // The handle is kept, so the status can be compared before and after the owner ends.
  auto task = AwaitVoid(source.GetTask(), trace).BindTo(owner.Ref());
  source.TrySetResult();
  scheduler.Get().Queue().Drain();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  owner.End();  // must not cancel or touch the finished task
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}
