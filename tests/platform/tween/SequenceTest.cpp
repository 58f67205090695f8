/*
 * Tests sequences by building them from value tweens, intervals and callbacks, then stepping the
 * manager by fixed amounts and checking values, callback times and handle state. Most steps are
 * 0.25 s, so times add up exactly; a few tests use long steps to cross several parts or loops in a
 * single update. The last test covers building calls that must throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace tweentest {
namespace {

using SequenceTest = TweenTest;

// Records "<what>@<seconds>" with the time of the step that caused it.
struct Timeline {
  // The test must advance this before each step, or marks would carry the previous step's time.
  float now = 0.0f;
  std::vector<std::string> log;
  std::function<void()> Mark(std::string what) {
    // Captures this, so the Timeline must stay in place while the sequence can still call back.
    // Four characters turn 0.500000 into 0.50, which holds for times below ten seconds.
    return [this, what] { log.push_back(what + "@" + std::to_string(now).substr(0, 4)); };
  }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackPlayInPlaceAndOrder) {
  Timeline tl;
  Value a, b, c;
  Sequence s = MakeSequence();
  // Resulting layout: a runs from 0 to 1 s and b from 0 to 0.5 s beside it, the interval lasts
  // until 1.5 s, the callback fires there, and c runs from 1.5 to 2.5 s.
  s.Append(a.To(1.0f, 1.0f).OnComplete(tl.Mark("a")))
      .Join(b.To(1.0f, 0.5f).OnComplete(tl.Mark("b")))
      .AppendInterval(0.5f)
      .AppendCallback(tl.Mark("callback"))
      .Append(c.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(tl.Mark("c")))
      .OnComplete(tl.Mark("sequence"));
  // Fourteen steps reach 3.5 s, a second past the end, so a callback that fired twice would show
  // in the log.
  for (int i = 0; i < 14; ++i) {
    tl.now += kDt;
    Step();
    // Exact comparison works because multiples of 0.25 have no rounding error.
    if (tl.now == 2.0f) {
      EXPECT_FLOAT_EQ(c.v, 0.5f);  // c starts after a, the interval and the callback
      EXPECT_FLOAT_EQ(a.v, 1.0f);
    }
  }
  // At 2.50 the order matters too: the inner tween completes before the sequence does.
  EXPECT_EQ(tl.log, (std::vector<std::string>{"b@0.50", "a@1.00", "callback@1.50", "c@2.50", "sequence@2.50"}));
  EXPECT_FALSE(s.IsActive());
}

struct PlaceCase {
  const char* name;
  std::function<void(Sequence&, Value&, Value&)> build;
  float callbackAt;  // when a callback appended after the built part runs
};

TEST_F(SequenceTest, CallbackAfterTheBuiltPartRunsWhenItEnds) {
  // A tween's delay counts once, not per loop: 0.25 + 2 * 0.5 = 1.25. A longer joined tween pushes
  // the end out to its own, here 2.0. The empty case still needs one update, hence kDt.
  const PlaceCase cases[] = {
      {"append", [](Sequence& s, Value& v, Value&) { s.Append(v.To(1.0f, 1.0f)); }, 1.0f},
      {"join shorter", [](Sequence& s, Value& v, Value& w) { s.Append(v.To(1.0f, 1.0f)).Join(w.To(1.0f, 0.5f)); },
       1.0f},
      {"join longer", [](Sequence& s, Value& v, Value& w) { s.Append(v.To(1.0f, 0.5f)).Join(w.To(1.0f, 2.0f)); }, 2.0f},
      {"interval", [](Sequence& s, Value&, Value&) { s.AppendInterval(0.75f); }, 0.75f},
      {"tween delay and loops",
       [](Sequence& s, Value& v, Value&) { s.Append(v.To(1.0f, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo)); },
       1.25f},
      {"sequence delay", [](Sequence& s, Value& v, Value&) { s.SetDelay(0.5f).Append(v.To(1.0f, 0.5f)); }, 1.0f},
      {"empty", [](Sequence&, Value&, Value&) {}, kDt},
  };
  for (const auto& c : cases) {
    Value value, other;
    // Negative means not called yet, which also keeps the stepping loop going.
    float calledAt = -1.0f;
    float now = 0.0f;
    Sequence s = MakeSequence();
    c.build(s, value, other);
    s.AppendCallback([&] { calledAt = now; });
    // Twelve steps are 3 s, enough for the longest case at 2 s.
    for (int i = 0; i < 12 && calledAt < 0.0f; ++i) {
      now += kDt;
      Step();
    }
    EXPECT_FLOAT_EQ(calledAt, c.callbackAt) << c.name;
    // The callbacks refer to this iteration's locals, so the tweens have to end before those go
    // out of scope.
    Manager().KillAll();
  }
}

TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousLeftItEvenWithinOneStep) {
  for (const float dt : {0.06f, 1.0f}) {
    Value v;
    MakeSequence()
        .Append(v.To(1.0f, 0.05f).SetEase(Ease::Linear))
        .Append(v.To(3.0f, 0.05f).SetEase(Ease::Linear))
        .Append(v.To(1.0f, 0.05f).SetEase(Ease::Linear).SetRelative());
    // In the 1.0 s step all three tweens finish inside one update, so each start value has to be
    // read only after the previous tween has written its end. In the 0.06 s step, 0.01 s is left
    // over for the second.
    Step(1, dt);
    // 0.06 s: the second is a fifth of the way from 1 to 3; one long step: the relative third ran from 3.
    EXPECT_NEAR(v.v, dt < 0.1f ? 1.4f : 4.0f, 1e-4f) << "dt " << dt;
    Manager().KillAll();
  }
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstUpdate) {
  int completions = 0;
  Sequence s = MakeSequence().OnComplete([&] { ++completions; });
  // Being empty does not complete it at creation; that takes an update.
  EXPECT_TRUE(s.IsPlaying());
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, EndlessRestartReplaysFromTheFirstStartsAndRunsCallbacksEachLoop) {
  Value scale{1.0f};
  int loopsSeen = 0;
  bool completed = false;
  Sequence s = MakeSequence()
                   .Append(scale.To(1.1f, 1.0f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++loopsSeen; })
                   .Append(scale.To(1.0f, 1.0f).SetEase(Ease::Linear))
                   .SetLoops(-1, LoopType::Restart)
                   .OnComplete([&] { completed = true; });
  Step(2, 0.5f);  // 1.0 s: at the top
  EXPECT_FLOAT_EQ(scale.v, 1.1f);
  Step(5, 0.5f);  // 3.5 s: the second loop halfway down again
  EXPECT_FLOAT_EQ(scale.v, 1.05f);
  EXPECT_EQ(loopsSeen, 2);
  // Twenty more seconds bring the total to 23.5 s. With 2 s loops the callback fires at 1, 3, 5
  // and so on up to 23 s, which makes 12 calls.
  Step(40, 0.5f);
  EXPECT_EQ(loopsSeen, 12);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, FiniteLoopsCompleteAfterTheLast) {
  int callbacks = 0;
  int completions = 0;
  Value v;
  MakeSequence().Append(v.To(1.0f, 0.5f)).AppendCallback([&] { ++callbacks; }).SetLoops(3).OnComplete([&] {
    ++completions;
  });
  // A loop lasts 0.5 s, so 1.25 s crosses the callbacks at 0.5 and 1.0 s; neither may be lost or
  // merged in the long step.
  Step(1, 1.25f);  // two and a half loops in one step
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(completions, 0);
  // One more second goes past the end at 1.5 s, so an extra loop or second completion would be
  // counted.
  Step(4);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KilledByItsOwnCallbackPlaysNothingFurther) {
  Value later;
  bool completed = false;
  Sequence s = MakeSequence();
  // The callback sits at time 0 and kills the sequence during its first update, before the
  // appended tween has had a turn.
  s.AppendCallback([&] { s.Kill(); }).Append(later.To(1.0f, 0.5f)).OnComplete([&] { completed = true; });
  Step(4);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(later.v, 0.0f);
  EXPECT_FALSE(completed);
}

TEST_F(SequenceTest, TweensInsideFollowTheSequence) {
  platform::log::LogCapture capture;
  Value v;
  Tweener inner = v.To(1.0f, 1.0f);
  Sequence s = MakeSequence().Append(inner);
  EXPECT_EQ(Manager().ActiveCount(), 1);  // only the sequence is top-level
  inner.Kill();                           // ignored: the sequence controls it
  EXPECT_TRUE(capture.Contains("inside a sequence", platform::log::Level::Warning));
  // Half of the inner tween's duration: it keeps moving although Kill was called on it.
  Step(2);
  EXPECT_TRUE(inner.IsActive());
  EXPECT_FLOAT_EQ(v.v, EvaluateEase(Ease::Unset, 0.5f));
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  // A further step shows that killing the sequence also froze the inner value.
  Step();
  EXPECT_FLOAT_EQ(v.v, EvaluateEase(Ease::Unset, 0.5f));
}

TEST_F(SequenceTest, MisuseIsAProgrammingError) {
  Value scratch;
  const std::pair<const char*, std::function<void()>> misuses[] = {
      {"append after start",
       [&] {
         Sequence s = MakeSequence();
         // One update is enough to count as started, even for an empty sequence.
         Step();
         s.Append(scratch.To(1.0f, 1.0f));
       }},
      {"tween already in a sequence",
       [&] {
         Tweener t = scratch.To(1.0f, 1.0f);
         MakeSequence().Append(t);
         MakeSequence().Append(t);
       }},
      {"tween that has started",
       [&] {
         Tweener t = scratch.To(1.0f, 1.0f);
         // The tween has already run on its own by one step when the sequence tries to take it.
         Step();
         MakeSequence().Append(t);
       }},
      {"endless tween", [&] { MakeSequence().Append(scratch.To(1.0f, 1.0f).SetLoops(-1)); }},
      {"itself",
       [&] {
         Sequence s = MakeSequence();
         s.Append(s);
       }},
      {"yoyo sequence", [&] { MakeSequence().SetLoops(2, LoopType::Yoyo); }},
      {"empty handle", [&] { Sequence().AppendInterval(1.0f); }},
  };
  for (const auto& [name, misuse] : misuses) EXPECT_THROW(misuse(), std::logic_error) << name;
}

}  // namespace
}  // namespace tweentest
