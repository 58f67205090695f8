/*
 * Checks that the tasks returned by anchored moves follow their tweens. The fixture sets up a
 * scheduler, a tween manager and a runtime, and time advances only when a test calls Frames, in
 * steps of 0.25 s. A task completes when its move has played, stays pending when the tween is
 * killed, and is cancelled when the element is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/RectTransformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/RectTransform.h"

namespace {

using game::foundation::RectTransformExtension;
using platform::tasks::Task;
using platform::widgets::RectTransform;

class RectTransformExtensionTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the runtime, which refers to the
  // world, is gone before the world is.
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  RectTransform& rect = platform::widgets::CreateUiObject("Panel", nullptr);

  // Connects the tweens to the runtime, so that running frames moves them forward.
  RectTransformExtensionTest() { platform::tween::Install(runtime); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(0.25f);
  }
};

TEST_F(RectTransformExtensionTest, EachMoveCompletesAtItsTargetAfterDelayAndDuration) {
  struct Case {
    const char* name;
    std::function<Task<>(RectTransform&)> start;
    glm::vec2 end;
  };
  const Case cases[] = {
      {"both",
       [](RectTransform& r) {
         return RectTransformExtension::MoveAnchorPositionAsync(r, {30, -40}, 0.5f, 0.25f);
       },
       {30, -40}},
      {"x",
       [](RectTransform& r) { return RectTransformExtension::MoveAnchorXPositionAsync(r, 30, 0.5f, 0.25f); },
       {30, 10}},
      {"y",
       [](RectTransform& r) { return RectTransformExtension::MoveAnchorYPositionAsync(r, -40, 0.5f, 0.25f); },
       {20, -40}},
  };
  for (const Case& c : cases) {
    // Puts the element back to the same start for each case. The single-axis moves must leave the
    // other coordinate as set here: "x" ends at y = 10 and "y" at x = 20.
    rect.SetAnchoredPosition({20, 10});
    Task<> task = c.start(rect);
    Frames(2);  // the delay and half the move
    EXPECT_FALSE(task.IsCompleted()) << c.name;
    // Delay and duration add up to 0.75 s, which is three frames, so the fourth is slack.
    Frames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
    EXPECT_NEAR(rect.AnchoredPosition().x, c.end.x, 1e-4f) << c.name;
    EXPECT_NEAR(rect.AnchoredPosition().y, c.end.y, 1e-4f) << c.name;
  }
}

TEST_F(RectTransformExtensionTest, AKilledMoveLeavesItsTaskPendingAndADestroyedElementCancelsIt) {
  Task<> killed = RectTransformExtension::MoveAnchorXPositionAsync(rect, 50, 1.0f, 0.0f, "slide");
  Frames(1);
  platform::tween::Kill(platform::tween::TweenId("slide"));
  // Two more seconds are far beyond the one-second move, so a task still pending here will not be
  // completed by its tween.
  Frames(8);
  EXPECT_FALSE(killed.IsCompleted());

  RectTransform& other = platform::widgets::CreateUiObject("Other", nullptr);
  Task<> orphaned = RectTransformExtension::MoveAnchorPositionAsync(other, {5, 5}, 1.0f);
  platform::engine::Destroy(&other.GetGameObject());
  Frames(2);
  EXPECT_TRUE(orphaned.IsCanceled());
}

}  // namespace
