/*
 * Tests the tweens that move, scale and rotate a Transform, by stepping the manager and comparing
 * the transform midway and at the end. Midway checks matter because many wrong paths still end in
 * the right place, such as a rotation taking the long way round. Rotations are mostly compared by
 * the angle between quaternions, since different Euler angles can describe the same orientation.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "platform/engine/Math.h"
#include "platform/tween/TransformTweens.h"

namespace tweentest {
namespace {

namespace math = platform::engine::math;
using TransformTweensTest = TweenTest;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The angle between two rotations, in degrees.
float Between(const glm::quat& a, const glm::quat& b) { return math::Angle(a, b); }

// One tween kind: make starts it, read picks the value it should change, and half and end are that
// value after 0.5 and 1 s.
struct KindCase {
  const char* name;
  std::function<Tweener(Transform&)> make;
  std::function<glm::vec3(const Transform&)> read;
  glm::vec3 half;
  glm::vec3 end;
};

TEST_F(TransformTweensTest, EachKindMovesItsOwnValue) {
  // The child sits at local (1, 2, 3) under a parent at (10, 20, 30), so world and local differ.
  auto world = [](const Transform& t) { return t.Position(); };
  auto local = [](const Transform& t) { return t.LocalPosition(); };
  auto scale = [](const Transform& t) { return t.LocalScale(); };
  // The child's world start is (10, 20, 30) + (1, 2, 3) = (11, 22, 33). So moving x to 15 passes
  // (11 + 15) / 2 = 13, and the relative move of 10 in y goes from 22 through 27 to 32. Components
  // a tween does not name must keep their start value.
  const KindCase cases[] = {
      {"move",
       [](Transform& t) { return Move(t, glm::vec3(13.0f, 22.0f, 33.0f), 1.0f); },
       world,
       {12.0f, 22.0f, 33.0f},
       {13.0f, 22.0f, 33.0f}},
      {"move x",
       [](Transform& t) { return MoveX(t, 15.0f, 1.0f); },
       world,
       {13.0f, 22.0f, 33.0f},
       {15.0f, 22.0f, 33.0f}},
      {"relative move y",
       [](Transform& t) { return MoveY(t, 10.0f, 1.0f).SetRelative(); },
       world,
       {11.0f, 27.0f, 33.0f},
       {11.0f, 32.0f, 33.0f}},
      {"local x",
       [](Transform& t) { return LocalMoveX(t, 5.0f, 1.0f); },
       local,
       {3.0f, 2.0f, 3.0f},
       {5.0f, 2.0f, 3.0f}},
      {"local y",
       [](Transform& t) { return LocalMoveY(t, -2.0f, 1.0f); },
       local,
       {1.0f, 0.0f, 3.0f},
       {1.0f, -2.0f, 3.0f}},
      {"local z",
       [](Transform& t) { return LocalMoveZ(t, 0.0f, 1.0f); },
       local,
       {1.0f, 2.0f, 1.5f},
       {1.0f, 2.0f, 0.0f}},
      {"uniform scale", [](Transform& t) { return Scale(t, 3.0f, 1.0f); }, scale, glm::vec3(2.0f), glm::vec3(3.0f)},
      {"scale",
       [](Transform& t) { return Scale(t, glm::vec3(2.0f, 3.0f, 1.0f), 1.0f); },
       scale,
       {1.5f, 2.0f, 1.0f},
       {2.0f, 3.0f, 1.0f}},
      {"scale x", [](Transform& t) { return ScaleX(t, 0.0f, 1.0f); }, scale, {0.5f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    // Fresh objects for each case, so no case starts from where another ended.
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition(glm::vec3(10.0f, 20.0f, 30.0f));
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    // Linear easing makes the halfway value the plain midpoint.
    Tweener t = c.make(child.GetTransform()).SetEase(Ease::Linear);
    Step(2);
    ExpectNear(c.read(child.GetTransform()), c.half, c.name);
    Step(2);
    ExpectNear(c.read(child.GetTransform()), c.end, c.name);
    EXPECT_FALSE(t.IsActive()) << c.name;
    // A world move has to be achieved through the child alone; the parent must not shift.
    ExpectNear(parent.GetTransform().Position(), glm::vec3(10.0f, 20.0f, 30.0f), c.name);
  }
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
  Transform& t = GameObject::Create("Wheel").GetTransform();
  t.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 350.0f));
  // From 350 to 10 degrees is 20 the short way and 340 the long way, so only the position halfway
  // tells the two apart.
  LocalRotate(t, glm::vec3(0.0f, 0.0f, 10.0f), 1.0f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_LT(Between(t.LocalRotation(), math::Euler(glm::vec3(0.0f))), 1e-2f);  // through 0, not 180
  Step(2);
  EXPECT_LT(Between(t.LocalRotation(), math::Euler(glm::vec3(0.0f, 0.0f, 10.0f))), 1e-2f);
}

TEST_F(TransformTweensTest, WorldAxisAddTurnsWholeTurnsAboutTheWorldAxes) {
  // A parent tilted about x: adding about the world z is not adding about the child's local z.
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetRotation(math::Euler(glm::vec3(90.0f, 0.0f, 0.0f)));
  Transform& t = GameObject::Create("Wheel", &parent.GetTransform()).GetTransform();
  t.SetLocalEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
  // Taken before the tween runs, because each expected rotation is built from the start, not from
  // the previous step.
  const glm::quat startWorld = t.Rotation();
  float turned = 0.0f;
  // A turn of -720 degrees ends in the starting orientation, so interpolating between the two end
  // rotations would show no movement at all. The turn has to be followed as an angle.
  LocalRotate(t, glm::vec3(0.0f, 0.0f, -720.0f), 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).OnUpdate([&] {
    turned += 1.0f;
  });
  Step(1, 0.125f);  // -90
  // 720 degrees in 1 s is 90 per 0.125 s step. Multiplying on the left applies the turn about the
  // world axis; on the right it would be about the wheel's own axis.
  EXPECT_LT(Between(t.Rotation(), math::AngleAxis(-90.0f, math::kForward) * startWorld), 1e-2f);
  Step(1, 0.125f);  // -180: Fast would never pass half a turn
  EXPECT_LT(Between(t.Rotation(), math::AngleAxis(-180.0f, math::kForward) * startWorld), 1e-2f);
  Step(6, 0.125f);  // two whole turns: back where it started
  EXPECT_LT(Between(t.Rotation(), startWorld), 1e-2f);
  // One update for each of the 1 + 1 + 6 steps, including the one that completes the tween.
  EXPECT_EQ(turned, 8.0f);
}

TEST_F(TransformTweensTest, IncrementalRotationLoopsAddTheChangeAgain) {
  Transform& t = GameObject::Create("Wheel").GetTransform();
  for (const RotateMode mode : {RotateMode::Fast, RotateMode::WorldAxisAdd}) {
    // Puts the wheel back to zero, as the previous mode left it at 180.
    t.SetLocalRotation(math::Euler(glm::vec3(0.0f)));
    // Three loops of 60 degrees in 0.5 s each add up to 180 after six steps. Loops that restarted
    // would end at 60. The default ease does not matter, as only the end is checked.
    LocalRotate(t, glm::vec3(0.0f, 0.0f, 60.0f), 0.5f, mode).SetLoops(3, LoopType::Incremental);
    Step(6);
    EXPECT_LT(Between(t.LocalRotation(), math::Euler(glm::vec3(0.0f, 0.0f, 180.0f))), 1e-2f);
  }
}

TEST_F(TransformTweensTest, LocalZSwingsBackAndForthWithoutEnd) {
  Transform& gift = GameObject::Create("Gift").GetTransform();
  gift.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -20.0f));
  LocalRotate(gift, glm::vec3(0.0f, 0.0f, 20.0f), 2.5f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetId("moveGiftId")
      .SetEase(Ease::Linear);
  Step(10);  // 2.5 s
  EXPECT_NEAR(gift.LocalEulerAngles().z, 20.0f, 1e-2f);
  Step(10);  // back
  // Euler angles are read back here as 0 to 360, so -20 appears as 340.
  EXPECT_NEAR(gift.LocalEulerAngles().z, 340.0f, 1e-2f);
  Step(5);  // halfway through the swing: upright
  // Upright may read as slightly above 0 or slightly below 360; the signed difference accepts
  // both.
  EXPECT_NEAR(math::DeltaAngle(0.0f, gift.LocalEulerAngles().z), 0.0f, 1e-2f);
  // The tween is endless, so it is still active after 6.25 s and counts as one killed.
  EXPECT_EQ(Kill("moveGiftId"), 1);
}

TEST_F(TransformTweensTest, LookAtFacesThePoint) {
  const glm::vec3 point(10.0f, 5.0f, 0.0f);
  // Free: forward ends on the point.
  Transform& eye = GameObject::Create("Eye").GetTransform();
  LookAt(eye, point, 1.0f);
  // Y only: the heading turns to the point, the tilt stays.
  Transform& rig = GameObject::Create("Rig").GetTransform();
  rig.SetEulerAngles(glm::vec3(20.0f, 0.0f, 0.0f));
  // Seen from the origin, the point lies toward positive x, a heading of 90 degrees. InOutSine is
  // exactly one half at half time, hence 45 after two steps. The point's height of 5 must not
  // affect the 20 degree tilt.
  LookAt(rig, point, 1.0f, AxisConstraint::Y).SetEase(Ease::InOutSine);
  Step(2);
  EXPECT_NEAR(rig.EulerAngles().y, 45.0f, 1e-2f);
  Step(2);
  // The eye sits at the origin, so the direction to the point is the point itself, normalized.
  ExpectNear(eye.Forward(), glm::normalize(point), "free look-at");
  ExpectNear(rig.EulerAngles(), glm::vec3(20.0f, 90.0f, 0.0f), "heading only");
}

}  // namespace
}  // namespace tweentest
