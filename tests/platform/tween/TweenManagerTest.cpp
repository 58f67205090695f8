/*
 * Tests how the manager ends tweens and when it runs them: kills by id, target, handle or from a
 * callback, ends caused by a destroyed object or a finished owner, and the place of tween updates
 * within a frame. Step drives only the manager, while Frame runs whole engine frames, which the
 * tests need when destruction or posted continuations are involved. After a tween ends early,
 * further steps confirm that its value and callbacks stay still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/engine/Component.h"
#include "platform/tween/TweenManager.h"

namespace tweentest {
namespace {

using TweenManagerTest = TweenTest;

TEST_F(TweenManagerTest, KillByIdStopsEveryTweenSharingItWithoutCompleting) {
  Value a, b, other;
  int completions = 0;
  a.To(1.0f, 1.0f).SetEase(Ease::Linear).SetId("defaultID").OnComplete([&] { ++completions; });
  // The sequence counts as one match; the tween inside it is not counted separately, so the kill
  // below returns 2.
  Sequence s = MakeSequence().Append(b.To(1.0f, 1.0f)).SetId("defaultID").OnComplete([&] { ++completions; });
  other.To(1.0f, 1.0f).SetId("other").OnComplete([&] { ++completions; });
  Step(2);
  EXPECT_EQ(Kill("defaultID"), 2);
  const float aStopped = a.v;
  // Six more steps bring the total to 2 s, long enough for the killed tweens to have completed had
  // they lived on.
  Step(6);
  EXPECT_EQ(a.v, aStopped);  // stays where the kill left it
  EXPECT_FLOAT_EQ(aStopped, 0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(completions, 1);  // only "other"
  EXPECT_FLOAT_EQ(other.v, 1.0f);
  EXPECT_EQ(Kill("defaultID"), 0);
}

TEST_F(TweenManagerTest, IdsMatchOnlyTheSameKindAndValue) {
  GameObject& box = GameObject::Create("Box");
  struct Case {
    const char* name;
    TweenId tweenId;
    TweenId killId;
    int killed;
  };
  // An id matches on kind as well as value: the number 5 and the text 5 differ, and an object
  // differs from its own instance id. An unset id does not even match another unset id.
  const Case cases[] = {
      {"same int", 5, 5, 1},
      {"same text", "5", std::string("5"), 1},
      {"int against its text", 5, "5", 0},
      {"text against the int", "5", 5, 0},
      {"object against its instance id", TweenId::Of(box), box.GetInstanceID(), 0},
      {"same object", TweenId::Of(box), TweenId::Of(box.GetTransform().GetGameObject()), 1},
      {"no id is never killed by id", TweenId(), TweenId(), 0},
  };
  for (const auto& c : cases) {
    Value v;
    v.To(1.0f, 1.0f).SetId(c.tweenId);
    EXPECT_EQ(Kill(c.killId), c.killed) << c.name;
    // Cases that expect 0 leave their tween running, and it would still write to this iteration's
    // value.
    Manager().KillAll();
    Step();
  }
}

TEST_F(TweenManagerTest, KillTargetAndKillHandleStopOnlyTheirTweens) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  // The transform tweens get the Transform as their target without a SetTarget call.
  Tweener onA1 = Move(a.GetTransform(), glm::vec3(1.0f), 1.0f);
  Tweener onA2 = Scale(a.GetTransform(), 2.0f, 1.0f);
  Tweener onB = Move(b.GetTransform(), glm::vec3(1.0f), 1.0f);
  Value v;
  Tweener owned = v.To(1.0f, 1.0f).SetTarget(b);
  EXPECT_EQ(KillTarget(a.GetTransform()), 2);
  EXPECT_FALSE(onA1.IsActive());
  EXPECT_FALSE(onA2.IsActive());
  EXPECT_TRUE(onB.IsActive());
  // An object and its Transform are separate targets, so the move on b's Transform survives this
  // kill.
  EXPECT_EQ(KillTarget(b), 1);  // the float tween set on the object itself
  EXPECT_TRUE(onB.IsActive());
  onB.Kill();
  EXPECT_FALSE(onB.IsActive());
  EXPECT_FALSE(owned.IsActive());
  EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillFromItsOwnUpdateCallbackEndsItThere) {
  Value v;
  // Declared before the tween is built so that the callback can refer to it; it is assigned before
  // the first update can run.
  Tweener t;
  int updates = 0;
  bool completed = false;
  t = v.To(1.0f, 1.0f)
          .OnUpdate([&] {
            // The second update is at 0.5 s, halfway, so neither a third update nor the completion
            // may follow.
            if (++updates == 2) t.Kill();
          })
          .OnComplete([&] { completed = true; });
  Step(8);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(completed);
}

TEST_F(TweenManagerTest, DestroyedTargetStopsTweensSilently) {
  GameObject& box = GameObject::Create("Box");
  Value v;
  int callbacks = 0;
  Tweener move =
      Move(box.GetTransform(), glm::vec3(4.0f, 0.0f, 0.0f), 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] {
        ++callbacks;
      });
  // The first part lasts exactly one frame, so the box is destroyed while the sequence still has
  // the part that targets it ahead.
  Sequence s = MakeSequence()
                   .Append(v.To(1.0f, 0.25f))
                   .Append(Scale(box.GetTransform(), 2.0f, 1.0f))
                   .AppendCallback([&] { ++callbacks; })
                   .OnComplete([&] { ++callbacks; });
  bool resumed = false;
  bool frameGone = false;
  // The coroutine is left waiting on the move, to show what happens to an awaiter whose tween
  // never completes.
  auto waiting = AwaitTween(move, &resumed, &frameGone);
  Frame();
  // Destruction is deferred to the end of a frame, so one more move update is still due after this
  // count.
  const int before = callbacks;
  platform::engine::Destroy(&box);
  Frame(8);                          // destroyed at the end of the first of them
  EXPECT_EQ(callbacks, before + 1);  // the move's update in the frame of the Destroy call, nothing after
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Manager().ActiveCount(), 0);
  // The awaiter is not resumed as if the tween had completed; it ends canceled and its frame is gone.
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(waiting.IsCanceled());
  EXPECT_TRUE(frameGone);
}

TEST_F(TweenManagerTest, LinkedOwnerEndStopsTheTween) {
  Value v;
  bool completed = false;
  {
    // The owner ends with this block, in the middle of the tween.
    platform::core::Lifetime owner;
    v.To(1.0f, 1.0f).SetLink(owner.Ref()).OnComplete([&] { completed = true; });
    Step();
  }
  const float stopped = v.v;
  // Two seconds, well past the tween's 1 s, so a tween that was still alive would have moved and
  // completed.
  Step(8);
  EXPECT_EQ(v.v, stopped);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweenCreatedInACallbackStartsWithTheNextUpdate) {
  Value first, second;
  // With zero duration the second tween finishes in its first update. Its value still being 0
  // after this step shows that the running update did not pick it up.
  first.To(1.0f, 0.25f).OnComplete([&] { second.To(1.0f, 0.0f); });
  Step();
  EXPECT_EQ(first.v, 1.0f);
  EXPECT_EQ(second.v, 0.0f);
  Step();
  EXPECT_EQ(second.v, 1.0f);
}

// Starts a tween in its Update and records the frame's order.
class Starter : public platform::engine::Component {
 public:
  explicit Starter(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Update() override {
    // Acts in the first frame only, so later frames add nothing to the log.
    if (started_) return;
    started_ = true;
    log_.push_back("update");
    // Zero duration lets it complete in this same frame, as tweens are updated after Update.
    To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([this] { log_.push_back("tween completed"); });
    platform::tasks::PostToMain([this] { log_.push_back("continuation"); });
  }
  void LateUpdate() override {
    // Writes only when exactly three entries are present, that is, after the update, the tween and
    // the continuation. Its own entry makes four, so it cannot write again.
    if (log_.size() == 3) log_.push_back("late update");
  }

 private:
  // A reference to the test's vector, which must outlive the frames that run this component.
  std::vector<std::string>& log_;
  bool started_ = false;
};

TEST_F(TweenManagerTest, UpdatesInTheTweensPhaseOnTheFrameDelta) {
  std::vector<std::string> log;
  OpenScene();
  GameObject::Create("Starter").AddComponent<Starter>(log);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "tween completed", "continuation", "late update"}));

  Value v;
  v.To(1.0f, 1.0f).SetEase(Ease::Linear);
  // A different delta than the usual one: 0.1 s of a 1 s linear tween gives 0.1, so the frame's
  // delta reaches the tween unchanged.
  runtime.RunFrame(0.1f);
  EXPECT_NEAR(v.v, 0.1f, 1e-6f);
}

TEST_F(TweenManagerTest, ScopedManagerEndsItsTweensWithoutCallbacks) {
  Value v;
  bool called = false;
  {
    // While this exists, new tweens go to it instead of the fixture's manager; leaving the block
    // destroys it together with its tweens.
    ScopedTweenManager inner;
    Tweener t = v.To(1.0f, 1.0f).OnComplete([&] { called = true; }).OnUpdate([&] { called = true; });
    EXPECT_EQ(Manager().ActiveCount(), 0);  // not in the outer one
    EXPECT_EQ(inner.Get().ActiveCount(), 1);
  }
  Step(8);
  EXPECT_FALSE(called);
  // The inner manager was never updated and the outer one never held the tween, so the value has
  // not moved.
  EXPECT_EQ(v.v, 0.0f);
}

}  // namespace
}  // namespace tweentest
