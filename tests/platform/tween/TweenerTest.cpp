#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace tweentest {
namespace {

using TweenerTest = TweenTest;

TEST_F(TweenerTest, WritesEveryStepThenTheEndThenCompletesOnce) {
  Value value;
  std::vector<std::string> log;
  Tweener t = value.To(10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { log.push_back("update " + std::to_string(value.v)); })
                  .OnComplete([&] { log.push_back("complete"); });
  EXPECT_TRUE(t.IsActive());
  Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"update 2.500000", "update 5.000000", "update 7.500000", "update 10.000000",
                                           "complete"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenerTest, DelayPassesFirstAndTheStartIsReadWhenItEnds) {
  Value value;
  int writes = 0;
  value.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++writes; });
  Step();  // 0.25 s: still in the delay
  EXPECT_EQ(writes, 0);
  value.v = 6.0f;  // moved by someone else before the tween starts
  Step(2);         // 0.75 s: a quarter of the way from 6
  EXPECT_FLOAT_EQ(value.v, 7.0f);
  Step(3);
  EXPECT_FLOAT_EQ(value.v, 10.0f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  Ease ease;
  std::vector<float> expected;  // after each step of 0.5 s; a 1-s tween from 0 to 1
  int stepsToComplete;
};

TEST_F(TweenerTest, LoopsRestartYoyoAndIncrement) {
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, 2, Ease::Linear, {0.5f, 0.0f, 0.5f, 1.0f}, 4},
      {"yoyo even", LoopType::Yoyo, 2, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f}, 4},
      {"yoyo odd", LoopType::Yoyo, 3, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 6},
      {"incremental", LoopType::Incremental, 3, Ease::Linear, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}, 6},
      // The way back plays the way there in reverse: OutQuad at 0.5 is 0.75 both ways.
      {"yoyo eased", LoopType::Yoyo, 2, Ease::OutQuad, {0.75f, 1.0f, 0.75f, 0.0f}, 4},
      {"zero loops count as one", LoopType::Restart, 0, Ease::Linear, {0.5f, 1.0f}, 2},
  };
  for (const auto& c : cases) {
    Value value;
    int completions = 0;
    value.To(1.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Step(1, 0.5f);
      EXPECT_NEAR(value.v, c.expected[i], 1e-5f) << c.name << " step " << i + 1;
      EXPECT_EQ(completions, static_cast<int>(i + 1) >= c.stepsToComplete ? 1 : 0) << c.name << " step " << i + 1;
    }
    Step(4, 0.5f);
    EXPECT_EQ(completions, 1) << c.name;
  }
}

TEST_F(TweenerTest, EndlessLoopsNeverComplete) {
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    Value value;
    bool completed = false;
    Tweener t = value.To(1.0f, 0.5f).SetLoops(-1, type).OnComplete([&] { completed = true; });
    Step(100);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsActive());
    t.Kill();
  }
}

TEST_F(TweenerTest, ZeroDurationCompletesOnItsFirstUpdate) {
  for (const float dt : {0.0f, kDt}) {
    Value value;
    int completions = 0;
    Tweener t = value.To(4.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(value.v, 0.0f);
    EXPECT_TRUE(t.IsActive());
    Step(1, dt);
    EXPECT_EQ(value.v, 4.0f) << "dt " << dt;
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenerTest, ZeroDurationWithEndlessLoopsShowsItsEndEveryUpdateWithoutHanging) {
  Value value;
  int updates = 0;
  bool completed = false;
  value.To(4.0f, 0.0f).SetLoops(-1).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
  Step(3);
  EXPECT_EQ(value.v, 4.0f);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
  Value value{3.0f};
  value.To(2.0f, 1.0f).SetRelative();
  Step(4);
  EXPECT_FLOAT_EQ(value.v, 5.0f);
}

TEST_F(TweenerTest, CurveDrivesTheProgress) {
  Value value;
  // Rises to half the change over the loop: the tween follows the curve, not a straight line.
  value.To(10.0f, 1.0f).SetEase(platform::engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f));
  Step(2);
  EXPECT_NEAR(value.v, 2.5f, 1e-5f);
  Step(2);
  EXPECT_NEAR(value.v, 5.0f, 1e-5f);
}

TEST_F(TweenerTest, ThrowingSetterIsLoggedAndStopsTheTween) {
  platform::log::LogCapture capture;
  int completions = 0;
  Tweener t =
      To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f).OnComplete([&] {
        ++completions;
      });
  Value other;
  other.To(1.0f, 0.5f);
  Step(4);
  EXPECT_TRUE(capture.Contains("bad setter", platform::log::Level::Error));
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(other.v, 1.0f);  // the others play on
}

TEST_F(TweenerTest, AwaitedCompletionResumesAfterTheTweenCompletes) {
  Value value;
  Tweener t = value.To(1.0f, 0.5f);
  bool resumed = false;
  bool frameGone = false;
  auto waiting = AwaitTween(t, &resumed, &frameGone);
  Frame();
  EXPECT_FALSE(resumed);
  Frame();  // completes in the Tweens phase; the continuation runs in the same frame's Tasks phase
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_TRUE(frameGone);
  // Awaiting a completed tween continues at once.
  EXPECT_TRUE(t.AwaitCompletion().IsCompletedSuccessfully());
}

TEST_F(TweenerTest, KilledTweensAwaiterStaysPendingAndItsFrameIsReclaimed) {
  Value value;
  Tweener t = value.To(1.0f, 0.5f).OnComplete([] { FAIL() << "a kill must not complete"; });
  bool resumed = false;
  bool frameGone = false;
  {
    auto waiting = AwaitTween(t, &resumed, &frameGone);
    Frame();
    t.Kill();
    Frame(8);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(waiting.Status(), platform::tasks::TaskStatus::Pending);
    EXPECT_FALSE(frameGone);
    // Awaiting after the kill stays pending as well.
    EXPECT_EQ(t.AwaitCompletion().Status(), platform::tasks::TaskStatus::Pending);
  }
  // Dropping the last holder reclaims the suspended frame (ASan reports a leak otherwise).
  EXPECT_TRUE(frameGone);
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace tweentest
