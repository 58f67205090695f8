/*
 * Checks the engine helpers against a live test scene: awaiting an animation clip, computing a
 * scroll position, reparenting with a reset, and switching a node off. The animation tests start a
 * clip, then step the runtime frame by frame and measure the clock until the returned task
 * completes. The layout and transform tests need no frames and compare the results directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_modules/utils/EngineExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "support/SceneWorld.h"

namespace {

using game::common_modules::utils::EngineExtensions;
using namespace platform::engine;
namespace widgets = platform::widgets;

// Supplies an animator with a known clip and a way to measure waiting in game time, so the tests
// do not depend on real time.
class EngineExtensionsTest : public ::testing::Test, protected testsupport::SceneWorld {
 protected:
  // An animator whose controller holds a "Disappear" clip of `length` seconds.
  Animator& MakeAnimator(float length, float speed) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Disappear";
    clip->length = length;
    auto controller = std::make_shared<AnimatorController>();
    // The animator starts in "Empty", so finding it in "Disappear" later proves that the helper
    // switched the state.
    controller->states = {{"Empty", nullptr, 1.0f}, {"Disappear", clip, 1.0f}};
    controller->defaultState = "Empty";
    Animator& animator = GameObject::Create("Window").AddComponent<Animator>();
    animator.controller = controller;
    animator.speed = speed;
    return animator;
  }

  // Game seconds from now until the task completes (frames of 0.05 s), or -1 after 10 s.
  double SecondsUntilDone(const platform::tasks::Task<>& task) {
    const double start = platform::core::GetClock().TimeSinceStart();
    // The bound of 200 frames of 0.05 s gives the 10 s limit, so a task that never completes
    // yields -1 instead of hanging the test.
    for (int i = 0; i < 200 && !task.IsCompleted(); ++i) runtime.RunFrame(0.05f);
    return task.IsCompleted() ? platform::core::GetClock().TimeSinceStart() - start : -1.0;
  }
};

TEST_F(EngineExtensionsTest, PlayAwaitableWaitsAsLongAsTheClipPlays) {
  struct Case {
    float length, speed;
    double seconds;  // until completion
  };
  // The expected wait is the clip length divided by the speed: 2 s at speed 0.5 takes 4 s, and at
  // speed 2 takes 1 s.
  const Case cases[] = {
      {2.0f, 1.0f, 2.0},
      {2.0f, 0.5f, 4.0},  // half speed plays the clip for twice its length
      {2.0f, 2.0f, 1.0},
  };
  for (const auto& c : cases) {
    Animator& animator = MakeAnimator(c.length, c.speed);
    platform::tasks::Task<> task = EngineExtensions::PlayAwaitable(animator, "Disappear");
    EXPECT_EQ(animator.CurrentStateName(), "Disappear") << "played at once";
    EXPECT_FALSE(task.IsCompleted());
    // Completion is only noticed at a frame boundary, so the tolerance is slightly more than one
    // 0.05 s frame.
    EXPECT_NEAR(SecondsUntilDone(task), c.seconds, 0.051) << c.length << " s at speed " << c.speed;
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  // Dividing by a zero or negative speed gives no usable wait, so the task must already be
  // complete when it is returned.
  for (float stopped : {0.0f, -1.0f}) {
    Animator& still = MakeAnimator(2.0f, stopped);
    EXPECT_TRUE(EngineExtensions::PlayAwaitable(still, "Disappear").IsCompletedSuccessfully())
        << "speed " << stopped << " completes at once";
  }
}

// The failure arrives through the returned task, not as an exception from the call, and its
// message names both the requested clip and the game object.
TEST_F(EngineExtensionsTest, PlayAwaitableOfAMissingClipFailsWithItsMessageAfterPlaying) {
  Animator& animator = MakeAnimator(1.0f, 1.0f);
  platform::tasks::Task<> task = EngineExtensions::PlayAwaitable(animator, "disappear");
  ASSERT_TRUE(task.IsFaulted()) << "names are case-sensitive";
  EXPECT_EQ(platform::log::Describe(task.Exception()), "Not found clip : disappear in animator : Window");

  Animator& empty = GameObject::Create("Bare").AddComponent<Animator>();
  EXPECT_TRUE(EngineExtensions::PlayAwaitable(empty, "Disappear").IsFaulted()) << "no controller: no clips";
}

TEST_F(EngineExtensionsTest, FitIntoViewGivesTheContentPositionThatBringsTheChildToTheViewport) {
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  widgets::RectTransform& view = widgets::CreateUiObject("Scroll", &canvas);
  auto& scroll = view.GetGameObject().AddComponent<widgets::ScrollRect>();
  widgets::RectTransform& viewport = widgets::CreateUiObject("Viewport", &view);
  widgets::RectTransform& content = widgets::CreateUiObject("Content", &viewport);
  widgets::RectTransform& child = widgets::CreateUiObject("Item", &content);
  viewport.SetAnchoredPosition({10.0f, 20.0f});
  child.SetAnchoredPosition({300.0f, -40.0f});
  scroll.SetContent(&content);

  // The result is the negated sum of the viewport's and the child's positions. The scroll object's
  // own position adds nothing here, so the child at (300, -40) gives (-300, 40).
  EXPECT_EQ(EngineExtensions::FitIntoView(scroll, child), glm::vec2(-300.0f, 40.0f)) << "no viewport: its own";
  scroll.SetViewport(&viewport);
  // With the viewport at (10, 20) the sum is (310, -20), hence (-310, 20).
  EXPECT_EQ(EngineExtensions::FitIntoView(scroll, child), glm::vec2(-310.0f, 20.0f));
}

// The node starts with its own position, rotation and scale so that each reset is visible. The
// values reset are local ones: the scale reads 1 although the parent is scaled by 2, and the world
// position becomes the parent's.
TEST_F(EngineExtensionsTest, SetParentWithResetPositionPutsTheNodeAtItsParentsOrigin) {
  Transform& parent = GameObject::Create("Parent").GetTransform();
  parent.SetPosition({5.0f, 0.0f, 0.0f});
  parent.SetLocalScale(glm::vec3(2.0f));
  Transform& node = GameObject::Create("Node").GetTransform();
  node.SetPosition({1.0f, 2.0f, 3.0f});
  node.SetEulerAngles({0.0f, 90.0f, 0.0f});
  node.SetLocalScale(glm::vec3(3.0f));

  EngineExtensions::SetParentWithResetPosition(node, &parent);
  EXPECT_EQ(node.Parent(), &parent);
  EXPECT_EQ(node.LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(node.LocalScale(), glm::vec3(1.0f));
  // glm's quaternion constructor takes w first, so this is the identity rotation.
  EXPECT_EQ(node.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(node.Position(), glm::vec3(5.0f, 0.0f, 0.0f));

  EngineExtensions::SetActive(node, false);
  EXPECT_FALSE(node.GetGameObject().ActiveSelf());
}

}  // namespace
