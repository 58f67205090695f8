// The orbit camera of the Game scene as the stage builds it (GameStage.h), driven directly and by a
// finger on the scene.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/LevelScene.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/CameraView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"

namespace {

using game::gameplay::CameraView;
using modeltest::BlockSpec;

struct CameraScene {
  CameraScene() : s({{"M", {BlockSpec("A", 1)}}}) {
    s.Open();
    view = &s.Get<CameraView>();
  }
  float Height() const { return view->mainCameraParent->Position().y; }
  // The rig's own turn (holds and focus); the spin turns the view above it.
  float RigYaw() const { return view->mainCameraParent->LocalEulerAngles().y; }
  void RunWhileFocusing() {
    for (int i = 0; i < 200 && view->IsFocusing(); ++i) s.Frame();
  }
  glm::vec3 CameraPos() const { return view->mainGameCamera->GetTransform().Position(); }
  float Fov() const { return view->mainGameCamera->fieldOfView; }
  // A point `degrees` from the camera's direction, seen from above, at height y.
  glm::vec3 Around(float degrees, float y) const {
    const glm::vec3 c = CameraPos();
    const float a = std::atan2(c.x, c.z) + glm::radians(degrees);
    return {3.0f * std::sin(a), y, 3.0f * std::cos(a)};
  }
  leveltest::LevelScene s;
  CameraView* view = nullptr;
};

TEST(CameraView, HoldsAndZoomsStopAtTheirBounds) {
  CameraScene c;
  CameraView& v = *c.view;
  EXPECT_FLOAT_EQ(c.Fov(), v.startFOV);
  struct Case {
    const char* name;
    glm::vec2 hold;
    float zoom;
    float height;  // expected rig height
    float fov;
  };
  const float perPixel = v.moveSensitivity.y;
  const Case cases[] = {
      {"a finger moving far down lifts the rig to maxH", {0.0f, -10000.0f}, 0.0f, v.maxH, v.startFOV},
      {"far up lowers it to minH", {0.0f, 10000.0f}, 0.0f, v.minH, v.startFOV},
      {"a small move moves it", {0.0f, -1.0f / perPixel}, 0.0f, v.minH + 1.0f, v.startFOV},
      {"pinching widens to 95 degrees at most", {0.0f, 0.0f}, 10.0f, v.minH + 1.0f, 95.0f},
      {"spreading narrows to 60 at least", {0.0f, 0.0f}, -10.0f, v.minH + 1.0f, 60.0f},
  };
  for (const Case& k : cases) {
    v.OnHoldRotate(k.hold);
    v.ZoomCamera(k.zoom);
    EXPECT_NEAR(c.Height(), k.height, 1e-4f) << k.name;
    EXPECT_FLOAT_EQ(c.Fov(), k.fov) << k.name;
  }
  // The yaw follows the finger sideways.
  const float yaw = v.mainCameraParent->WorldYaw();
  v.OnHoldRotate({10.0f, 0.0f});
  EXPECT_NEAR(std::remainder(v.mainCameraParent->WorldYaw() - yaw, 360.0f), 10.0f * v.moveSensitivity.x, 1e-3f);
  // A glide is clamped the same way.
  v.OnInputFinished();
  v.UpdateSpeed({0.0f, -1000.0f});
  c.s.Run(2.0);
  EXPECT_NEAR(c.Height(), v.maxH, 1e-4f);
}

// Which parts of a focus run, by the turn angle and the height difference; a non-animated focus (and a
// curve below 0) takes place at once, an animated one over the curve's time.
TEST(CameraView, AFocusTurnsBeyondTwentyFiveDegreesAndMovesBeyondTheHeightThreshold) {
  struct Case {
    const char* name;
    float degrees;  // from the camera's direction
    float dy;       // block height - (rig height - heightOffset)
    bool animated;
    bool turns;
    bool moves;
  };
  const Case cases[] = {
      {"within 25 degrees only the height changes", 20.0f, 1.0f, true, false, true},
      {"within 25 degrees and 0.2 units nothing changes", 20.0f, 0.15f, true, false, false},
      {"beyond 25 degrees it turns", 60.0f, 0.15f, true, true, false},
      {"and moves", 120.0f, 2.0f, true, true, true},
      {"at once when not animated", 120.0f, 2.0f, false, true, true},
  };
  for (const Case& k : cases) {
    CameraScene c;
    CameraView& v = *c.view;
    c.s.Run(0.1);
    const float yaw = c.RigYaw();
    const float rig = c.Height();
    const glm::vec3 block = c.Around(k.degrees, rig - v.heightOffset + k.dy);
    v.FocusAtBlock(block, k.animated);
    EXPECT_EQ(v.IsFocusing(), k.animated && (k.turns || k.moves)) << k.name;
    c.RunWhileFocusing();
    EXPECT_FALSE(v.IsFocusing()) << k.name;
    const bool turned = std::fabs(std::remainder(c.RigYaw() - yaw, 360.0f)) > 0.5f;
    EXPECT_EQ(turned, k.turns) << k.name;
    if (k.turns) {
      EXPECT_NEAR(CameraView::FlatAngle(c.CameraPos(), block), 0.0f, 0.5f) << k.name << ": faces it";
    }
    EXPECT_NEAR(c.Height(), k.moves ? rig + k.dy : rig, 1e-3f) << k.name;
  }
}

TEST(CameraView, AFocusIsIgnoredWhileOnePlaysAndAHoldKillsIt) {
  CameraScene c;
  CameraView& v = *c.view;
  v.FocusAtBlock(c.Around(150.0f, 3.0f), true);
  ASSERT_TRUE(v.IsFocusing());
  c.s.Run(0.1);
  const float yaw = c.RigYaw();
  const float height = c.Height();
  v.FocusAtBlock(c.Around(-90.0f, 0.0f), true);  // ignored: the first one goes on
  c.s.Run(0.1);
  EXPECT_TRUE(v.IsFocusing());
  EXPECT_NE(c.RigYaw(), yaw) << "still turning towards the first block";
  EXPECT_GT(c.Height(), height) << "and rising to it";
  v.OnHoldRotate({0.0f, 0.0f});  // a finger resting on the scene
  EXPECT_FALSE(v.IsFocusing());
  const float stopped = c.RigYaw();
  c.s.Run(0.5);
  EXPECT_FLOAT_EQ(c.RigYaw(), stopped);

  // A block on the model's axis: no angle (and no NaN), so only the height may change.
  v.FocusAtBlock({0.0f, 1.0f, 0.0f}, false);
  EXPECT_FLOAT_EQ(c.RigYaw(), stopped);
  EXPECT_NEAR(c.Height(), std::clamp(1.0f + v.heightOffset, v.minH, v.maxH), 1e-4f);
  EXPECT_EQ(CameraView::FlatAngle({0, 5, 0}, {1, 0, 1}), 0.0f);

  // A curve below zero gives a focus of no time.
  v.focusTimeByDeltaAngel = platform::engine::AnimationCurve::Constant(0.0f, 1.0f, -2.0f);
  v.FocusAtBlock(c.Around(90.0f, 0.0f), true);
  EXPECT_FALSE(v.IsFocusing());
  EXPECT_NEAR(CameraView::FlatAngle(c.CameraPos(), c.Around(0.0f, 0.0f)), 0.0f, 0.5f);
}

// The inertia eases to the idle spin with the swipe's sign (negative at rest), and the spin after a
// focus goes on the way the focus turned.
TEST(CameraView, TheSpinEasesToTheIdleSpeedInTheDirectionItWasGiven) {
  struct Case {
    const char* name;
    float swipe;
    float focusTurn;  // degrees of a focus before the spin (0: none)
    float sign;
  };
  const Case cases[] = {
      {"a swipe to the right", 40.0f, 0.0f, 1.0f},
      {"a swipe to the left", -40.0f, 0.0f, -1.0f},
      {"no swipe", 0.0f, 0.0f, -1.0f},
      {"a focus turning the positive way", -40.0f, 100.0f, 1.0f},
      {"a focus turning the negative way", 40.0f, -100.0f, -1.0f},
  };
  for (const Case& k : cases) {
    CameraScene c;
    CameraView& v = *c.view;
    v.UpdateSpeed({k.swipe, 0.0f});
    if (k.swipe != 0.0f) {
      EXPECT_FLOAT_EQ(v.rotationSpeed, k.swipe * v.moveSensitivity.x * v.inertiaMultiplier.x);
    }
    if (k.focusTurn != 0.0f) {
      v.FocusAtBlock(c.Around(k.focusTurn, 1.0f), true);
      c.s.Run(1.5);
    }
    c.s.Run(30.0);
    EXPECT_NEAR(v.rotationSpeed, k.sign * v.targetRotationSpeed, 0.05f) << k.name;
    const float before = v.GetTransform().WorldYaw();
    c.s.Run(1.0);
    const float turned = std::remainder(v.GetTransform().WorldYaw() - before, 360.0f);
    EXPECT_EQ(turned > 0.0f, k.sign > 0.0f) << k.name;
  }
}

// A finger dragged across the scene turns the camera (through the touch input and the controller);
// lifting it after a flick leaves it spinning that way.
TEST(CameraController, AFingerOnTheSceneTurnsTheCamera) {
  CameraScene c;
  CameraView& v = *c.view;
  auto& input = c.s.world.GetInput();
  const float yaw = v.mainGameCamera->GetTransform().WorldYaw();
  input.TouchDown(0, {300.0f, 900.0f});
  c.s.Frame();
  for (int i = 1; i <= 30; ++i) {
    input.TouchMove(0, {300.0f + 12.0f * i, 900.0f});
    c.s.Frame();
  }
  EXPECT_TRUE(v.hasInputThisFrame);
  const float held = std::remainder(v.mainGameCamera->GetTransform().WorldYaw() - yaw, 360.0f);
  // 360 pixels to the right, less the first ones a touch needs before it counts as held.
  EXPECT_GT(held, 250.0f * v.moveSensitivity.x);
  EXPECT_LE(held, 360.0f * v.moveSensitivity.x + 0.01f);
  input.TouchUp(0, {660.0f, 900.0f});
  c.s.Frame();
  c.s.Frame();
  EXPECT_FALSE(v.hasInputThisFrame);
  EXPECT_GT(v.rotationSpeed, v.targetRotationSpeed) << "the flick spins it on";
  c.s.Get<game::gameplay::CameraController>().Dispose();
  input.TouchDown(0, {300.0f, 900.0f});
  c.s.Frame();
  input.TouchMove(0, {600.0f, 900.0f});
  c.s.Frame();
  EXPECT_FALSE(v.hasInputThisFrame) << "after Dispose the camera hears nothing";
}

}  // namespace
