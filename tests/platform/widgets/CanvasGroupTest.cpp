#include <gtest/gtest.h>

#include <memory>

#include "WidgetsFixture.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"

namespace widgetstest {
namespace {

// A fade clip on the group's object: the animator drives the group's alpha, and through it what the
// graphics below draw.
TEST(CanvasGroup, AnimatorFadesTheGroup) {
  platform::tasks::ScopedScheduler scheduler;
  World world;
  GameObject& panel = GameObject::Create("Panel");
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  auto& animator = panel.AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Appear";
  clip->length = 1.0f;
  clip->alpha = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  animator.controller = std::make_shared<AnimatorController>();
  animator.controller->states = {{"Appear", clip}, {"Empty", nullptr}};

  animator.Play("Appear");
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
  animator.Advance(5.0f);  // holds its last value
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
  animator.Play("Empty");  // a state without clip leaves the alpha where it is
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

}  // namespace
}  // namespace widgetstest
