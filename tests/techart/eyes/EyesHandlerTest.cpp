/*
 * The tests place two eyes under a head and check where a handler makes them look. A focus target
 * is split into one focus point per eye, shifted along the head's right axis, and each eye turns
 * towards its own point by the current weight. Setting a target or the focus scale turns the eyes
 * at once, while a new weight waits for the next target or UpdateTargets. Degenerate directions
 * and a head without eyes must leave the handler usable.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "techart/eyes/EyesHandler.h"

namespace techarttest {
namespace {

using game::techart::eyes::EyesHandler;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what = "") {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class EyesHandlerTest : public TechArtTest {
 protected:
  // A head at the origin looking along +z, its eyes 0.06 apart.
  EyesHandler& Head() {
    GameObject& head = GameObject::Create("Head");
    left = &GameObject::Create("EyeLeft", &head.GetTransform()).GetTransform();
    right = &GameObject::Create("EyeRight", &head.GetTransform()).GetTransform();
    left->SetLocalPosition({-0.03f, 0, 0});
    right->SetLocalPosition({0.03f, 0, 0});
    auto& handler = head.AddComponent<EyesHandler>();
    // Init is given just the head, so both eyes must already be its children, in place, when it
    // runs.
    handler.Init(head.GetTransform());
    return handler;
  }
  Transform* left = nullptr;
  Transform* right = nullptr;
};

TEST_F(EyesHandlerTest, TheFocusIsSpreadAlongTheHeadsRightAxis) {
  EyesHandler& eyes = Head();
  ExpectNear(eyes.FocusPos(), {0, 0, 1}, "reset: straight ahead at the focus distance");
  eyes.SetFocusTarget({0, 0, 2});
  // The eyes are 0.06 apart and the points 0.03 apart at the scale the handler starts with, so the
  // gazes converge. A scale of 2 spreads the points to the full 0.06, which makes the gazes
  // parallel.
  ExpectNear(eyes.leftFocus, {-0.015f, 0, 2});
  ExpectNear(eyes.rightFocus, {0.015f, 0, 2});
  EXPECT_NEAR(eyes.FocusDistance(), 2.0f, 1e-5f);
  ExpectNear(left->Forward(), glm::normalize(glm::vec3(0.015f, 0, 2)), "each eye looks at its own point");
  eyes.SetFocusScale(2.0f);
  ExpectNear(left->Forward(), {0, 0, 1}, "scale 2: parallel gazes");
  ExpectNear(right->Forward(), {0, 0, 1});
  eyes.GetTransform().SetEulerAngles({0, 90, 0});  // the head turns: its right axis is now world -z
  eyes.SetFocusTarget({2, 0, 0});
  // The scale is still 2, so the left point lies 0.03 against the right axis. That axis is world
  // -z now, which puts the point at z = +0.03.
  ExpectNear(eyes.leftFocus, {2, 0, 0.03f});
}

TEST_F(EyesHandlerTest, TheWeightSaysHowFarTheEyesTurnAtTheNextUpdate) {
  EyesHandler& eyes = Head();
  const glm::vec3 target(1, 0, 1);
  eyes.SetWeight(0.0f);
  const glm::vec3 before = left->Forward();
  eyes.SetFocusTarget(target);
  ExpectNear(left->Forward(), before, "weight 0: not at all");
  eyes.SetWeight(1.0f);
  ExpectNear(left->Forward(), before, "SetWeight alone moves nothing");
  eyes.UpdateTargets();
  ExpectNear(left->Forward(), glm::normalize(eyes.leftFocus - left->Position()), "weight 1: straight at it");
  const glm::vec3 fromDirection = left->Forward();
  eyes.SetWeight(0.5f);
  eyes.SetFocusTarget({-1, 0, 1});
  const glm::vec3 halfway = left->Forward();
  // The old gaze points towards +x and the new point lies towards -x, so a turn by half must end
  // strictly between the two.
  EXPECT_GT(halfway.x, glm::normalize(eyes.leftFocus - left->Position()).x);
  EXPECT_LT(halfway.x, fromDirection.x) << "half way from where it looked";
  eyes.SetWeight(7.0f);  // held to 1
  eyes.UpdateTargets();
  ExpectNear(left->Forward(), glm::normalize(eyes.leftFocus - left->Position()));
}

TEST_F(EyesHandlerTest, ATurnWithoutDirectionKeepsTheEyesForward) {
  EyesHandler& eyes = Head();
  eyes.SetFocusTarget({0, 0.5f, 1});
  const glm::vec3 looking = left->Forward();
  // A scale of 0 puts both focus points exactly on the target. With the target on the left eye,
  // the direction to look in has zero length and cannot be normalized.
  eyes.focusScale = 0.0f;
  eyes.SetFocusTarget(left->Position());  // a point on the eye
  ExpectNear(left->Forward(), looking);
  // Straight behind: the blend of forward and backward cancels out at weight 0.5.
  eyes.SetWeight(0.5f);
  // Half of forward plus half of backward is the zero vector, so again there is no direction to
  // turn to and the old one must stay.
  eyes.SetFocusTarget(left->Position() - looking * 3.0f);
  ExpectNear(left->Forward(), looking);
  for (float v : {left->Forward().x, left->Forward().y, left->Forward().z}) EXPECT_FALSE(std::isnan(v));
}

TEST_F(EyesHandlerTest, AHeadWithoutEyesIsInertAndSaysSoOnce) {
  GameObject& bare = GameObject::Create("Bare");
  auto& eyes = bare.AddComponent<EyesHandler>();
  eyes.Init(bare.GetTransform());
  // Without eyes the target is still stored and can be read back, and the later calls add no
  // second error.
  eyes.SetFocusTarget({1, 2, 3});
  eyes.UpdateTargets();
  EXPECT_EQ(eyes.FocusPos(), glm::vec3(1, 2, 3));
  EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
  eyes.Validate();
}

}  // namespace
}  // namespace techarttest
