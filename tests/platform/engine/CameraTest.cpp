/*
 * Checks the camera's mapping between world and screen, first as a round trip with a moved and
 * tilted camera, then against known pixels with the camera at the origin. The screen size set in
 * the fixture determines the expected numbers.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace enginetest {
namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    // A 540 by 960 screen puts the centre at (270, 480) and gives an aspect of 0.5625.
    world.GetInput().SetScreenSize(540, 960);
    GameObject& go = GameObject::Create("Main Camera");
    camera = &go.AddComponent<Camera>();
    go.GetTransform().SetPosition({0, 5, -10});
    go.GetTransform().SetRotation(math::Euler({20, 15, 0}));
  }
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
  const glm::vec3 points[] = {{0, 0, 0}, {3, 1, 4}, {-2, 6, 12}, {0.5f, 5, 1}};
  for (const glm::vec3& p : points) {
    const glm::vec3 screen = camera->WorldToScreenPoint(p);
    EXPECT_GT(screen.z, 0.0f);
    // The z of the screen point is its depth in front of the camera; without it the way back to a
    // single world point would be undefined.
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
    // The ray through the screen point passes through the world point.
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The point on the ray nearest to p. The dot product is a distance along the ray only if the
    // direction has unit length.
    const glm::vec3 onRay = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
    EXPECT_NEAR(glm::length(onRay - p), 0.0f, 1e-2f);
  }
}

TEST_F(CameraTest, ScreenConventions) {
  camera->GetTransform().SetPosition({0, 0, 0});
  // glm takes w first, so this is the identity rotation.
  camera->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 270.0f, 1e-2f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-2f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint({1, 1, 10}).x, 270.0f);  // right is +x
  EXPECT_GT(camera->WorldToScreenPoint({1, 1, 10}).y, 480.0f);  // up is +y (origin bottom left)
  // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
  const float top = 10.0f * std::tan(glm::radians(camera->fieldOfView * 0.5f));
  EXPECT_NEAR(camera->WorldToScreenPoint({0, top, 10}).y, 960.0f, 1e-2f);
  EXPECT_NEAR(camera->Aspect(), 540.0f / 960.0f, 1e-6f);
  EXPECT_EQ(Camera::Main(), camera);
  // A disabled camera no longer counts as the main one, and with no other in the scene the result
  // is null.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace enginetest
