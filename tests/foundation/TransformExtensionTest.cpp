/*
 * Checks that the tasks returned by transform animations finish together with their tweens. Each
 * test starts an operation, runs frames of 0.25 s through the fixture and then looks at both the
 * task and the transform. Delay, duration and loop count together decide the frame in which a task
 * completes. Killing a tween leaves its task pending, while destroying the object cancels it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/TransformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace {

using game::foundation::TransformExtension;
using platform::engine::Ease;
using platform::engine::GameObject;
using platform::engine::Transform;
using platform::tasks::Task;
using platform::tween::AxisConstraint;
using platform::tween::LoopType;
using platform::tween::RotateMode;
namespace math = platform::engine::math;

class TransformExtensionTest : public ::testing::Test {
 protected:
  // The runtime refers to the world, so it is declared after it and destroyed before it.
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  Transform& transform = GameObject::Create("Node").GetTransform();

  TransformExtensionTest() { platform::tween::Install(runtime); }
  // Frames of 0.25 s.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(0.25f);
  }
  // Runs frames until the task completes; the number of frames it took, or -1.
  int FramesUntilDone(const Task<>& task, int limit = 40) {
    // The limit keeps a task that never completes from hanging the test. At 40 frames it allows 10
    // s of played time.
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (task.IsCompleted()) return i;
    }
    return -1;
  }
};

// One row of the operation table: start launches the animation, and read fetches the property it
// changes, to be compared with end.
struct OperationCase {
  const char* name;
  std::function<Task<>(Transform&)> start;
  std::function<glm::vec3(const Transform&)> read;
  glm::vec3 end;
  int frames;  // of 0.25 s until the task completes
};

// The expected frame count is the total playing time divided by 0.25 s. "local x" has a delay of
// 0.5 s and a duration of 0.5 s, so it takes 4 frames.
TEST_F(TransformExtensionTest, EachOperationCompletesWhenItsTweenHasPlayed) {
  auto local = [](const Transform& t) { return t.LocalPosition(); };
  const OperationCase cases[] = {
      {"scale", [](Transform& t) { return TransformExtension::ChangeLocalScaleAsync(t, glm::vec3(2.0f), 1.0f); },
       [](const Transform& t) { return t.LocalScale(); }, glm::vec3(2.0f), 4},
      {"rotate",
       [](Transform& t) { return TransformExtension::LocalRotateAsync(t, glm::vec3(0.0f, 0.0f, 90.0f), 0.5f); },
       [](const Transform& t) { return t.LocalEulerAngles(); }, glm::vec3(0.0f, 0.0f, 90.0f), 2},
      {"look at", [](Transform& t) { return TransformExtension::LookAtAsync(t, glm::vec3(5.0f, 0.0f, 0.0f), 0.5f); },
       [](const Transform& t) { return t.Forward(); }, glm::vec3(1.0f, 0.0f, 0.0f), 2},
      {"local x", [](Transform& t) { return TransformExtension::LocalMoveXAsync(t, 3.0f, 0.5f, 0.5f); }, local,
       glm::vec3(3.0f, 0.0f, 0.0f), 4},
      {"local y", [](Transform& t) { return TransformExtension::LocalMoveYAsync(t, 3.0f, 0.25f); }, local,
       glm::vec3(0.0f, 3.0f, 0.0f), 1},
      {"local z", [](Transform& t) { return TransformExtension::LocalMoveZAsync(t, -3.0f, 0.75f); }, local,
       glm::vec3(0.0f, 0.0f, -3.0f), 3},
      {"move with loops",
       [](Transform& t) {
         // Incremental makes the second loop carry on from where the first ended, so two loops
         // reach (2, 4, 0) in twice 0.5 s. MoveAsync takes the loop type before the loop count,
         // whereas LocalRotateAsync and LookAtAsync take the count first.
         return TransformExtension::MoveAsync(t, glm::vec3(1.0f, 2.0f, 0.0f), 0.5f, 0.0f, "defaultID", Ease::Linear,
                                              LoopType::Incremental, 2);
       },
       [](const Transform& t) { return t.Position(); }, glm::vec3(2.0f, 4.0f, 0.0f), 4},
  };
  for (const auto& c : cases) {
    // A new object for each case, so that no case starts from where another one ended.
    Transform& t = GameObject::Create(c.name).GetTransform();
    Task<> task = c.start(t);
    EXPECT_FALSE(task.IsCompleted()) << c.name;
    EXPECT_EQ(FramesUntilDone(task), c.frames) << c.name;
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
    const glm::vec3 value = c.read(t);
    EXPECT_NEAR(value.x, c.end.x, 1e-3f) << c.name;
    EXPECT_NEAR(value.y, c.end.y, 1e-3f) << c.name;
    EXPECT_NEAR(value.z, c.end.z, 1e-3f) << c.name;
  }
}

// After one of four frames a linear move to 4 stands at exactly 1. A delay or another easing would
// give a different value.
TEST_F(TransformExtensionTest, DefaultsAreLinearWithoutDelay) {
  Task<> task = TransformExtension::LocalMoveXAsync(transform, 4.0f, 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f);
  Frame(3);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TransformExtensionTest, ScaleStartsFromTheScaleAtTheCall) {
  transform.SetLocalScale(glm::vec3(1.0f));
  Task<> task = TransformExtension::ChangeLocalScaleAsync(transform, glm::vec3(3.0f), 1.0f, 0.5f);
  transform.SetLocalScale(glm::vec3(5.0f));  // changed before the tween starts
  Frame(3);                                  // 0.25 s into the tween
  // Three frames are 0.75 s: 0.5 s of delay and a quarter of the tween. Starting from the scale of
  // 1 at the call gives 1 + (3 - 1) * 0.25 = 1.5, whereas starting from 5 would give 4.5.
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f);
  EXPECT_EQ(FramesUntilDone(task), 3);
  EXPECT_FLOAT_EQ(transform.LocalScale().y, 3.0f);
}

TEST_F(TransformExtensionTest, SpinByWorldAxisAddEndsAfterWholeTurns) {
  transform.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 30.0f));
  // The turn is added to the starting 30 degrees: 30 - 750 = -720, which is two whole turns back
  // to no rotation. The easing shapes the motion but not its length, so the task still takes 4
  // frames.
  Task<> task = TransformExtension::LocalRotateAsync(transform, glm::vec3(0.0f, 0.0f, -720.0f - 30.0f), 1.0f,
                                                     RotateMode::WorldAxisAdd, 0.0f, "defaultID", Ease::OutCubic);
  EXPECT_EQ(FramesUntilDone(task), 4);
  // Compares orientations by the angle between them, because the same orientation can be written
  // with different Euler angles.
  EXPECT_LT(math::Angle(transform.LocalRotation(), math::Euler(glm::vec3(0.0f))), 1e-2f);
}

TEST_F(TransformExtensionTest, CompletesAfterTheLastLoopAndNeverWhenEndless) {
  Task<> twice = TransformExtension::LocalRotateAsync(transform, glm::vec3(0.0f, 90.0f, 0.0f), 0.5f, RotateMode::Fast,
                                                      0.0f, "twice", Ease::Linear, 2, LoopType::Yoyo);
  Transform& other = GameObject::Create("Other").GetTransform();
  // A loop count of -1 repeats without end, so the task never gets a completion.
  Task<> endless = TransformExtension::LookAtAsync(other, glm::vec3(0.0f, 0.0f, -1.0f), 0.5f, AxisConstraint::Y, 0.0f,
                                                   "endless", Ease::Linear, -1, LoopType::Restart);
  Frame(2);
  EXPECT_FALSE(twice.IsCompleted());  // the first loop is over, not the second
  Frame(2);
  EXPECT_TRUE(twice.IsCompletedSuccessfully());
  // Ten more seconds are another 20 loops of the endless tween.
  Frame(40);
  EXPECT_FALSE(endless.IsCompleted());
}

TEST_F(TransformExtensionTest, KillingTheSharedDefaultIdLeavesEveryTaskPending) {
  Transform& other = GameObject::Create("Other").GetTransform();
  Task<> a = TransformExtension::LocalMoveXAsync(transform, 1.0f, 1.0f);
  Task<> b = TransformExtension::MoveAsync(other, glm::vec3(1.0f), 1.0f);
  Task<> own = TransformExtension::LocalMoveYAsync(other, 1.0f, 1.0f, 0.0f, "own");
  Frame();
  // The moves a and b were started without an id and so share "defaultID", which is why one call
  // kills both, even though they run on different objects. The third tween runs on the same object
  // as b but survives, because killing goes by id and not by object.
  EXPECT_EQ(platform::tween::Kill("defaultID"), 2);
  Frame(8);
  EXPECT_EQ(a.Status(), platform::tasks::TaskStatus::Pending);
  EXPECT_EQ(b.Status(), platform::tasks::TaskStatus::Pending);
  EXPECT_TRUE(own.IsCompletedSuccessfully());
}

TEST_F(TransformExtensionTest, DestroyedTransformReclaimsTheAwaitingFlow) {
  GameObject& node = GameObject::Create("Doomed");
  Task<> task = TransformExtension::LocalMoveZAsync(node.GetTransform(), 1.0f, 1.0f);
  Frame();
  platform::engine::Destroy(&node);
  Frame(8);
  // The task ends as cancelled instead of staying pending, so whatever awaits it is released.
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
