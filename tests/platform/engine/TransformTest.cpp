/*
 * Checks the transform hierarchy and its rotation math: conversions between local and world space,
 * reparenting, Euler angles, look directions, change flags and replacing a transform in place.
 * Most tests use a child under a parent that is moved, rotated and scaled, so a conversion that
 * leaves out a step gives a visibly different result. Comparisons use tolerances because the
 * values pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace enginetest {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Compares the angle between the rotations, because q and -q are the same rotation and a check by
// component could fail on equal ones.
void ExpectSameRotation(glm::quat a, glm::quat b) { EXPECT_NEAR(math::Angle(a, b), 0.0f, 0.05f); }

class TransformTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    parent = &GameObject::Create("Parent").GetTransform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(math::Euler({10, 40, 0}));
    // The scale is uniform, so rotating the child under it causes no shear and its world scale
    // stays a plain {2, 2, 2}.
    parent->SetLocalScale({2, 2, 2});
    child = &GameObject::Create("Child", parent).GetTransform();
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformTest, WorldAndLocalValuesRoundTrip) {
  child->SetPosition({5, -1, 2});
  ExpectNear(child->Position(), {5, -1, 2});
  ExpectNear(parent->TransformPoint(child->LocalPosition()), {5, -1, 2});
  ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.3f, 0.2f, -4})), {0.3f, 0.2f, -4});
  ExpectNear(child->InverseTransformDirection(child->TransformDirection({0, 0, 1})), {0, 0, 1});
  ExpectNear(child->InverseTransformVector(child->TransformVector({1, 2, 3})), {1, 2, 3});
  // Hides the fixture's world for the rest of this test.
  const glm::quat world = math::Euler({0, 90, 30});
  child->SetRotation(world);
  ExpectSameRotation(child->Rotation(), world);
  // The matrices agree with the point conversions.
  const glm::vec3 p{0.5f, 1.5f, -2.0f};
  // The fourth component is 1, which makes p a position, so the matrix applies its translation as
  // well.
  ExpectNear(glm::vec3(child->LocalToWorldMatrix() * glm::vec4(p, 1.0f)), child->TransformPoint(p));
  ExpectNear(glm::vec3(child->WorldToLocalMatrix() * glm::vec4(child->TransformPoint(p), 1.0f)), p);
  ExpectNear(child->LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  GameObject& other = GameObject::Create("Other");
  other.GetTransform().SetPosition({-3, 0, 7});
  other.GetTransform().SetRotation(math::Euler({0, -60, 0}));
  child->SetLocalPosition({1, 1, 1});
  const glm::vec3 worldBefore = child->Position();
  const glm::quat rotationBefore = child->Rotation();
  // With true the world values are kept and the local ones recomputed. The new parent has scale 1,
  // so the child's own scale must become 2 to keep the world scale at 2.
  child->SetParent(&other.GetTransform(), true);
  ExpectNear(child->Position(), worldBefore);
  ExpectSameRotation(child->Rotation(), rotationBefore);
  ExpectNear(child->LossyScale(), {2, 2, 2});

  // Set again because the reparenting has just changed the local position. With false these
  // numbers stay and the world position moves instead.
  child->SetLocalPosition({1, 1, 1});
  child->SetParent(parent, false);
  ExpectNear(child->LocalPosition(), {1, 1, 1});
  child->SetParent(nullptr, true);
  // Local {1, 1, 1} under the old parent is the world position that must survive the detach.
  ExpectNear(child->Position(), parent->TransformPoint({1, 1, 1}));
  EXPECT_EQ(child->Parent(), nullptr);
  // A detached object joins the root objects of its scene at the end.
  EXPECT_EQ(child->GetGameObject().GetScene().RootObjects().back(), &child->GetGameObject());
}

TEST_F(TransformTest, EulerAnglesAreDegreesAppliedZThenXThenY) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {20, 130, 250}, {350, 10, 5}};
  for (glm::vec3 e : cases) {
    // Folds the three angles into one number for the failure message: {0, 45, 0} shows as 45000
    // and {0, 0, 60} as 60000000.
    SCOPED_TRACE(e.x + e.y * 1000 + e.z * 1000000);
    const glm::quat q = math::Euler(e);
    // In a quaternion product the rightmost factor is applied first, so this turns about z, then
    // x, then y.
    const glm::quat expected =
        math::AngleAxis(e.y, {0, 1, 0}) * math::AngleAxis(e.x, {1, 0, 0}) * math::AngleAxis(e.z, {0, 0, 1});
    ExpectSameRotation(q, expected);
    // Compares rotations and not angles, because different Euler triples can describe the same
    // rotation. The loop below only requires each angle to lie in 0 up to but not including 360.
    ExpectSameRotation(math::Euler(math::ToEuler(q)), q);
    const glm::vec3 back = math::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  child->SetLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(child->LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TransformTest, DirectionsLookAtAndRotate) {
  Transform& t = GameObject::Create("Free").GetTransform();
  ExpectNear(t.Forward(), {0, 0, 1});
  ExpectNear(t.Right(), {1, 0, 0});
  ExpectNear(t.Up(), {0, 1, 0});
  t.Rotate({0, 90, 0});  // yaw about local up
  ExpectNear(t.Forward(), {1, 0, 0});
  EXPECT_NEAR(t.WorldYaw(), 90.0f, 1e-3f);

  t.SetPosition({1, 0, 1});
  // From {1, 0, 1} to {1, 0, -5} the direction is {0, 0, -6}, so forward must become -z.
  t.LookAt(glm::vec3(1, 0, -5));
  ExpectNear(t.Forward(), {0, 0, -1});
  ExpectNear(t.Up(), {0, 1, 0});
  // The direction is parallel to the up axis, which then cannot settle the roll, so only forward
  // is checked.
  t.LookAt(glm::vec3(1, 10, 1));  // straight up: still a valid rotation
  ExpectNear(t.Forward(), {0, 1, 0});
  const glm::quat before = t.Rotation();
  // The direction has zero length, and normalizing it would divide by zero.
  t.LookAt(t.Position());  // no direction: unchanged
  ExpectSameRotation(t.Rotation(), before);

  t.SetForward({-1, 0, 0});
  ExpectNear(t.Forward(), {-1, 0, 0});

  Transform& orbit = GameObject::Create("Orbit").GetTransform();
  orbit.SetPosition({2, 0, 0});
  // A quarter turn about y takes +x to -z, the same sense in which the yaw above took +z to +x.
  orbit.RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
  ExpectNear(orbit.Position(), {0, 0, -2});
}

TEST_F(TransformTest, HasChangedSeesOwnAndParentChanges) {
  child->SetHasChanged(false);
  EXPECT_FALSE(child->HasChanged());
  // The child's local values stay as they are, but its world position moves, and that has to count
  // as a change.
  parent->SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(child->HasChanged());
  child->SetHasChanged(false);
  EXPECT_FALSE(child->HasChanged());
  child->SetLocalScale({3, 3, 3});
  EXPECT_TRUE(child->HasChanged());
}

// Finding a local position under a parent means undoing its scale, here with x = 0, where plain
// division would give infinity or NaN. The test asks only for finite numbers, not for particular
// ones.
TEST_F(TransformTest, AZeroScaleParentGivesFiniteLocalValues) {
  parent->SetLocalScale({0, 1, 1});
  child->SetPosition({4, 5, 6});
  const glm::vec3 local = child->LocalPosition();
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

TEST_F(TransformTest, ReplacingTheTransformKeepsThePlaceInTheHierarchy) {
  struct Rect : Transform {
    int extra = 7;
  };
  GameObject& grandChild = GameObject::Create("GrandChild", child);
  child->SetLocalPosition({1, 2, 3});
  Ref<Transform> old = *child;
  // Fetched before the replacement, because that destroys the old Transform and leaves child
  // dangling.
  GameObject& go = child->GetGameObject();
  Rect& rect = go.ReplaceTransform<Rect>();
  EXPECT_FALSE(old);
  EXPECT_EQ(&go.GetTransform(), &rect);
  EXPECT_EQ(rect.Parent(), parent);
  // The new transform takes over the same slot under the parent as well as the old one's children
  // and local position.
  EXPECT_EQ(&parent->GetChild(0), &rect);
  EXPECT_EQ(grandChild.GetTransform().Parent(), &rect);
  ExpectNear(rect.LocalPosition(), {1, 2, 3});
  EXPECT_EQ(go.GetComponent<Rect>(), &rect);
}

}  // namespace
}  // namespace enginetest
