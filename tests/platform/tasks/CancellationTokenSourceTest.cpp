/*
 * Checks how one cancel request travels from a source through its tokens to registered callbacks
 * and linked sources. Most tests append to a local trace or bump a counter inside callbacks, then
 * compare it after Cancel, so both the order and the number of runs are checked. The timed test
 * needs a ScopedScheduler and RunFrame, because CancelAfter moves forward only as game frames
 * pass. The last test covers ownership: what a moved-from source still does and what assignment
 * does to the state it replaces.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"

using namespace platform::tasks;
using platform::core::GetClock;
using platform::log::Level;
using platform::log::LogCapture;

TEST(CancellationTokenSource, CancelFiresOnceRunningCallbacksInRegistrationOrder) {
  CancellationTokenSource source;
  auto token = source.Token();
  std::vector<int> trace;
  auto r1 = token.Register([&] { trace.push_back(1); });
  auto r2 = token.Register([&] { trace.push_back(2); });
  EXPECT_FALSE(token.IsCancellationRequested());
  source.Cancel();
  // The repeat must change nothing: running the callbacks again would leave {1, 2, 1, 2} in the
  // trace.
  source.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

  auto late = token.Register([&] { trace.push_back(3); });  // already fired: runs inside Register
  EXPECT_EQ(trace, (std::vector<int>{1, 2, 3}));
}

TEST(CancellationTokenSource, ADisposedRegistrationNeverRuns) {
  CancellationTokenSource source;
  std::vector<int> trace;
  auto r1 = source.Token().Register([&] { trace.push_back(1); });
  // Declared before r2 so that r2's callback can capture it by reference. It is filled in below,
  // before Cancel runs that callback.
  CancellationRegistration r3;
  auto r2 = source.Token().Register([&] {
    trace.push_back(2);
    r3.Dispose();  // a callback may take a later one off
  });
  r3 = source.Token().Register([&] { trace.push_back(3); });
  r1.Dispose();
  // Disposing the same registration twice must be harmless.
  r1.Dispose();
  source.Cancel();
  EXPECT_EQ(trace, std::vector<int>{2});
}

TEST(CancellationTokenSource, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  LogCapture capture;
  CancellationTokenSource source;
  int ran = 0;
  // The throwing callback is registered first, so `ran` reaches 1 only if Cancel carries on past
  // the exception.
  auto r1 = source.Token().Register([] { throw std::runtime_error("callback failed"); });
  auto r2 = source.Token().Register([&] { ++ran; });
  source.Cancel();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains("callback failed", Level::Error));
}

TEST(CancellationTokenSource, TheNoneTokenNeverFires) {
  auto token = CancellationToken::None();
  EXPECT_FALSE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  int ran = 0;
  auto r = token.Register([&] { ++ran; });
  r.Dispose();
  EXPECT_EQ(ran, 0);
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
}

TEST(CancellationTokenSource, ALinkedSourceFollowsAnyParentButNotTheOtherWay) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
  int fired = 0;
  auto r = linked.Token().Register([&] { ++fired; });
  // Cancelling the second parent alone shows that one fired parent is enough, and that the linked
  // source does not pass the request on to `a`.
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(a.IsCancellationRequested());

  CancellationTokenSource parent;
  auto child = CancellationTokenSource::CreateLinked({parent.Token()});
  child.Cancel();
  EXPECT_FALSE(parent.IsCancellationRequested());
}

TEST(CancellationTokenSource, LinkingToAFiredParentFiresAtOnceAndDisposingUnlinks) {
  CancellationTokenSource fired;
  fired.Cancel();
  // The None token can never fire, yet it must be accepted in the list beside a real parent.
  auto linked = CancellationTokenSource::CreateLinked({fired.Token(), CancellationToken::None()});
  EXPECT_TRUE(linked.IsCancellationRequested());

  CancellationTokenSource parent;
  auto unlinked = CancellationTokenSource::CreateLinked({parent.Token()});
  // Taken before Dispose, so the check at the end reads the state the source had while it was
  // still linked.
  auto token = unlinked.Token();
  unlinked.Dispose();
  parent.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancellationTokenSource, CancelAfterRunsOnGameTimeAndALaterCallReplacesIt) {
  ScopedScheduler scheduler;
  CancellationTokenSource source;
  source.CancelAfter(100);
  GetClock().JumpWall(3600.0);  // the wall clock does not count
  // Game time is now 62.5 ms, short of the 100 ms asked for.
  RunFrame(0.0625f);
  EXPECT_FALSE(source.IsCancellationRequested());
  // Counted from 62.5 ms, the new due time is 312.5 ms. Had the first timer survived, the next
  // frame at 125 ms would already have fired it.
  source.CancelAfter(250);  // replaces the 100 ms
  RunFrame(0.0625f);        // 125 ms
  EXPECT_FALSE(source.IsCancellationRequested());
  for (int i = 0; i < 4; ++i) RunFrame(0.0625f);  // 375 ms > 62.5 + 250
  EXPECT_TRUE(source.IsCancellationRequested());

  CancellationTokenSource now;
  // Zero cancels inside the call, with no frame needed.
  now.CancelAfter(0);
  EXPECT_TRUE(now.IsCancellationRequested());

  CancellationTokenSource disposed;
  auto token = disposed.Token();
  disposed.CancelAfter(10);
  disposed.Dispose();
  RunFrame(1.0f);
  EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancellationTokenSource, AMovedFromSourceIsEmptyAndAssignmentDisposesTheOldOne) {
  CancellationTokenSource parent;
  auto first = CancellationTokenSource::CreateLinked({parent.Token()});
  auto firstToken = first.Token();
  CancellationTokenSource moved = std::move(first);
  EXPECT_FALSE(first.Token().CanBeCanceled());  // NOLINT(bugprone-use-after-move): empty by contract
  // Must not reach the state that now belongs to `moved`, which firstToken still watches.
  first.Cancel();
  EXPECT_FALSE(firstToken.IsCancellationRequested());

  // Assignment has to unlink the old state from `parent`; otherwise the Cancel below would fire
  // firstToken.
  moved = CancellationTokenSource();  // the linked one is disposed, not cancelled
  parent.Cancel();
  EXPECT_FALSE(firstToken.IsCancellationRequested());
}
