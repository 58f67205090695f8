/*
 * Plays an animator state whose clip drives the object's scale and the alpha of a component on the
 * same object. The fixture builds a controller with an empty default state and a one-second linear
 * clip, so the expected value at any moment within the clip equals the elapsed state time.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Animator.h"

namespace enginetest {
namespace {

struct Fader : Component, IAlphaAnimatable {
  // Starts outside the clip's range of 0 to 1, so an alpha that was never applied cannot pass for
  // an animated one.
  float alpha = -1.0f;
  void SetAnimatedAlpha(float a) override { alpha = a; }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    auto appear = std::make_shared<AnimationClip>();
    appear->name = "Appear";
    appear->length = 1.0f;
    appear->scaleX = appear->scaleY = appear->scaleZ = AnimationCurve::Linear(0, 0, 1, 1);
    appear->alpha = AnimationCurve::Linear(0, 0, 1, 1);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Popup";
    controller->states = {{"Empty", nullptr, 1.0f}, {"Appear", appear, 1.0f}};
    controller->defaultState = "Empty";
    GameObject& go = GameObject::Create("Popup");
    // Kept inactive until the controller is assigned; on an active object the animator would wake
    // without one.
    go.SetActive(false);
    fader = &go.AddComponent<Fader>();
    animator = &go.AddComponent<Animator>();
    animator->controller = controller;
    go.SetActive(true);
  }
  Animator* animator = nullptr;
  Fader* fader = nullptr;
};

TEST_F(AnimatorTest, PlayRestartsTheStateAndClipsDriveScaleAndAlpha) {
  EXPECT_EQ(animator->CurrentStateName(), "Empty");
  animator->Play("Appear");
  // No frame has run yet: Play itself applies the clip's first sample.
  EXPECT_EQ(animator->GetTransform().LocalScale(), glm::vec3(0));
  runtime.RunFor(0.5, 0.05f);
  EXPECT_NEAR(animator->GetTransform().LocalScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(fader->alpha, 0.5f, 1e-3f);
  animator->Play("Appear");  // the same state again starts over
  EXPECT_NEAR(animator->StateTime(), 0.0f, 1e-6f);
  EXPECT_NEAR(fader->alpha, 0.0f, 1e-6f);
  animator->speed = 2.0f;
  // 0.75 s at speed 2 advances the state by 1.5 s, past the clip's length of 1 s.
  runtime.RunFor(0.75, 0.05f);
  EXPECT_NEAR(fader->alpha, 1.0f, 1e-3f);  // held at the end of a non-looping clip

  const auto clips = animator->AnimationClips();
  // The "Empty" state has no clip and adds no entry.
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->name, "Appear");
  EXPECT_EQ(clips[0]->length, 1.0f);

  platform::log::LogCapture capture;
  animator->Play("Missing");
  EXPECT_EQ(animator->CurrentStateName(), "Appear");
  EXPECT_TRUE(capture.Contains("Missing"));
}

}  // namespace
}  // namespace enginetest
