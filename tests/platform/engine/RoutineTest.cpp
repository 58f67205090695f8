/*
 * Exercises coroutines started on a component: when they resume, how they are stopped, and what
 * happens when one throws. The coroutine functions append words to the fixture's log, and a
 * Sentinel in some of them sets a flag when the coroutine frame goes away. The tests start them on
 * host, move time on with Frame or runtime.RunFor, then compare the log and the flag. Since log
 * and flag are passed by reference, both have to outlive the routine that writes to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Routine.h"

namespace enginetest {
namespace {

class Host : public Component {};

// Records when the coroutine frame holding it is destroyed.
struct Sentinel {
  explicit Sentinel(bool& flag) : flag_(flag) {}
  ~Sentinel() { flag_ = true; }
  bool& flag_;
};

// Starts from an open scene with one active Host. The host pointer does not own the component, so
// it dangles once a test destroys the object.
class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    host = &GameObject::Create("Host").AddComponent<Host>();
  }
  Host* host = nullptr;
  std::int64_t FrameNow() const { return platform::core::GetClock().FrameCount(); }
};

// The parameters are references, so the coroutine frame keeps references and not copies. Sentinel
// is a local of the body, hence it exists only from the first run until the frame ends.
Routine Steps(Log& log, bool& destroyed) {
  Sentinel s(destroyed);
  log.push_back("begin");
  co_await WaitFrame{};
  log.push_back("after frame");
  co_await WaitForSeconds{0.5f};
  log.push_back("after 0.5s");
}

TEST_F(RoutineTest, StartRunsAtOnceToTheFirstWaitAndWaitsResumeInLaterFrames) {
  bool destroyed = false;
  host->StartCoroutine(Steps(log, destroyed));
  EXPECT_EQ(log, (Log{"begin"}));
  Frame();
  EXPECT_EQ(log, (Log{"begin", "after frame"}));
  // Nine steps of 0.05 s reach 0.45 s, short of the 0.5 s wait. The next 0.1 s makes 0.55 s, so
  // rounding in the steps cannot decide the outcome on either side.
  runtime.RunFor(0.45, 0.05f);
  EXPECT_EQ(log.size(), 2u);
  runtime.RunFor(0.1, 0.05f);
  EXPECT_EQ(log, (Log{"begin", "after frame", "after 0.5s"}));
  EXPECT_TRUE(destroyed);  // a finished routine's frame is freed
}

Routine Until(Log& log, const bool& flag, int& tests) {
  // The lambda captures the coroutine's own parameters by reference, which works because they live
  // in the coroutine frame while it is suspended.
  co_await WaitUntil{[&] {
    ++tests;
    return flag;
  }};
  log.push_back("done");
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrameFromTheNextFrame) {
  bool flag = true;  // already true: still waits for the next frame
  int tests = 0;
  host->StartCoroutine(Until(log, flag, tests));
  EXPECT_EQ(tests, 0);
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(log, (Log{"done"}));

  flag = false;
  tests = 0;
  host->StartCoroutine(Until(log, flag, tests));
  // Three frames with a false flag give three tests and no resume. Starting the routine adds no
  // test of its own.
  Frame(3);
  EXPECT_EQ(tests, 3);
  flag = true;
  Frame();
  EXPECT_EQ(log, (Log{"done", "done"}));
}

Routine Forever(Log& log, bool& destroyed) {
  Sentinel s(destroyed);
  for (;;) {
    co_await WaitFrame{};
    log.push_back("tick");
  }
}

TEST_F(RoutineTest, RoutinesStopByHandleAllAtOnceOnDeactivationAndOnDestruction) {
  struct Case {
    const char* name;
    std::function<void(Host&, RoutineHandle)> stop;
  };
  const std::vector<Case> cases = {
      {"by handle", [](Host& h, RoutineHandle r) { h.StopCoroutine(r); }},
      {"all", [](Host& h, RoutineHandle) { h.StopAllCoroutines(); }},
      {"object deactivated", [](Host& h, RoutineHandle) { h.GetGameObject().SetActive(false); }},
      {"parent deactivated",
       [](Host& h, RoutineHandle) { h.GetTransform().Parent()->GetGameObject().SetActive(false); }},
      {"component destroyed", [](Host& h, RoutineHandle) { DestroyImmediate(&h); }},
      {"object destroyed", [](Host& h, RoutineHandle) { DestroyImmediate(&h.GetGameObject()); }},
  };
  // One frame gives one tick; after the stop the Sentinel must already have fired, before another
  // frame runs, and two more frames must add no tick.
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    GameObject& parent = GameObject::Create("Parent");
    Host& h = GameObject::Create("H", &parent.GetTransform()).AddComponent<Host>();
    log.clear();
    bool destroyed = false;
    RoutineHandle r = h.StartCoroutine(Forever(log, destroyed));
    Frame();
    EXPECT_EQ(log.size(), 1u);
    tc.stop(h, r);
    EXPECT_TRUE(destroyed);
    Frame(2);
    EXPECT_EQ(log.size(), 1u);
    // The stops destroy at most the child, so the parent is still there to clean up. h may dangle
    // here and must not be used after tc.stop.
    DestroyImmediate(&parent);
  }
  // Reactivating does not bring a routine back.
  log.clear();
  bool destroyed = false;
  host->StartCoroutine(Forever(log, destroyed));
  host->GetGameObject().SetActive(false);
  host->GetGameObject().SetActive(true);
  Frame();
  EXPECT_TRUE(log.empty());
}

Routine StopsItself(Host& host, Log& log, bool& destroyed) {
  Sentinel s(destroyed);
  co_await WaitFrame{};
  log.push_back("stopping");
  // A running body cannot have its frame destroyed under it, so it goes on to the next co_await
  // and is not resumed from there.
  host.StopAllCoroutines();
  co_await WaitFrame{};
  log.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  bool destroyed = false;
  host->StartCoroutine(StopsItself(*host, log, destroyed));
  Frame(3);
  EXPECT_EQ(log, (Log{"stopping"}));
  EXPECT_TRUE(destroyed);
}

Routine DestroysItsObject(Host& host, Log& log, bool& destroyed) {
  Sentinel s(destroyed);
  co_await WaitFrame{};
  log.push_back("destroying");
  // The host reference dangles after this call, so the rest of the body may touch only the log and
  // its own frame.
  DestroyImmediate(&host.GetGameObject());
  co_await WaitFrame{};
  log.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  bool destroyed = false;
  // A Ref turns false when its target is destroyed, whereas the raw host pointer could not be
  // tested afterwards.
  Ref<Host> ref = host;
  host->StartCoroutine(DestroysItsObject(*host, log, destroyed));
  Frame(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(log, (Log{"destroying"}));
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  platform::log::LogCapture capture;
  host->GetGameObject().SetActive(false);
  bool destroyed = false;
  // Calling Steps creates the coroutine without running its body; StartCoroutine then refuses it,
  // returns an empty handle and logs the reason.
  RoutineHandle r = host->StartCoroutine(Steps(log, destroyed));
  EXPECT_FALSE(r);
  EXPECT_TRUE(log.empty());  // the body never ran
  EXPECT_TRUE(capture.Contains("not active"));
}

Routine Throws(Log& log) {
  co_await WaitFrame{};
  log.push_back("before");
  throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  platform::log::LogCapture capture;
  bool destroyed = false;
  host->StartCoroutine(Throws(log));
  host->StartCoroutine(Forever(log, destroyed));
  Frame(2);
  // The first frame resumes both in start order, giving "before" and "tick"; the second finds only
  // Forever left.
  EXPECT_EQ(log, (Log{"before", "tick", "tick"}));
  EXPECT_TRUE(capture.Contains("routine failed"));
}

TEST_F(RoutineTest, RepeatingCallsStartAtOnceAndPauseWhileInactive) {
  int calls = 0;
  host->InvokeRepeating([&] { ++calls; }, 0.0f, 1.0f);
  EXPECT_EQ(calls, 1);  // the first call at once
  // The next call is due at 1.0 s: 0.9 s is too early, 1.1 s is past it.
  runtime.RunFor(0.9, 0.1f);
  EXPECT_EQ(calls, 1);
  runtime.RunFor(0.2, 0.1f);
  EXPECT_EQ(calls, 2);
  host->GetGameObject().SetActive(false);
  runtime.RunFor(2.0, 0.1f);
  EXPECT_EQ(calls, 2);  // due calls while inactive are skipped, not made up later
  host->GetGameObject().SetActive(true);
  runtime.RunFor(1.0, 0.1f);
  EXPECT_EQ(calls, 3);
  host->CancelInvoke();
  runtime.RunFor(3.0, 0.1f);
  EXPECT_EQ(calls, 3);

  int delayed = 0;
  // A repeat interval of zero means a single call, so the remaining 1.5 s of the run add nothing.
  host->InvokeRepeating([&] { ++delayed; }, 0.5f, 0.0f);  // once, after 0.5 s
  runtime.RunFor(2.0, 0.1f);
  EXPECT_EQ(delayed, 1);
  DestroyImmediate(&host->GetGameObject());
}

}  // namespace
}  // namespace enginetest
