/*
 * Checks the movement model that turns input events into a heading and a speed for a rigid body,
 * first alone with a scripted input and then inside a scene with real touches. An event sets the
 * model's input value; each Update adds that value's length to the speed, applies drag and the
 * damping curve, and turns the heading toward the input. The runtime's frame then moves the body,
 * so Update has to come before the frame. Settings changed in mid-test take effect at the next
 * event or Update, because the model reads them afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "common_modules/input/PlayerInputInstaller.h"
#include "common_modules/input/TouchPushPlayerInput.h"
#include "common_modules/movement/MovementModels.h"
#include "common_modules/movement/MovementModelsFactory.h"
#include "common_modules/movement/PlayerMovementExample.h"
#include "common_modules/movement/PlayerMovementInstaller.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "support/TestEnvironment.h"

namespace {

using namespace game::common_modules;
using movement::EightMovementModel;
using movement::MovementSettings;
using platform::engine::AnimationCurve;
using platform::engine::GameObject;
using platform::engine::Rigidbody;

constexpr float kDt = 0.02f;  // one fixed step per frame

// An input whose events the test raises.
class ScriptedInput : public input::BasePlayerInput {
 public:
  // The push methods are called from inside a derived class, so a test can raise events without
  // any touches or ticks.
  void Drag(glm::vec2 v) { PushDragEvent(v); }
  void Hold(glm::vec2 v) { PushHoldEvent(v); }
  void End() { PushTouchEndEvent(); }
};

class EightMovementModelTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  ScriptedInput input;
  MovementSettings settings;
  Rigidbody* body = nullptr;
  EightMovementModel model;

  EightMovementModelTest() {
    world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
    // The scene loads asynchronously, so a frame runs before the body is created.
    runtime.RunFrame(kDt);
    // No damping, no drag: the speed is the sum of the input lengths.
    settings.inputSensitivity = 10.0f;
    settings.maxSpeed = 100.0f;
    settings.drag = 1.0f;
    settings.speedDamping = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    settings.rotationSpeed = 5.0f;
    body = &GameObject::Create("Body").AddComponent<Rigidbody>();
    // Input and settings come first, then the body, and Start last, since it is what lets the
    // input's events reach the model.
    model.Inject(input, settings);
    model.Init(*body);
    model.Start();
  }
  // The model's update, then the frame whose fixed step moves the body.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      model.Update(kDt);
      runtime.RunFrame(kDt);
    }
  }
};

TEST_F(EightMovementModelTest, BeforeAnyInputItPushesForwardFasterEveryUpdate) {
  Step();
  EXPECT_FLOAT_EQ(model.Speed(), 1.0f);
  EXPECT_EQ(model.Direction(), glm::vec3(0.0f, 0.0f, 1.0f));
  Step(2);
  EXPECT_FLOAT_EQ(model.Speed(), 3.0f) << "the full input length per update, whatever the frame time";
  // The speeds of the three steps are 1, 2 and 3, each applied for 0.02 s: 0.02 + 0.04 + 0.06 =
  // 0.12.
  EXPECT_NEAR(body->Position().z, (1.0f + 2.0f + 3.0f) * kDt, 1e-5f);
  EXPECT_NEAR(body->Position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(body->GetTransform().Forward().z, 1.0f, 1e-5f);
}

TEST_F(EightMovementModelTest, ADragTurnsTheHeadingAtTheRotationRateAndAHoldChangesNothing) {
  Step();
  // The offset is scaled by inputSensitivity, 0.1 x 10 = 1, and its x goes to the world's x. A
  // drag's y goes to z, as the backward drag in a later test shows.
  input.Drag({0.1f, 0.0f});
  EXPECT_EQ(model.InputValue(), glm::vec3(1.0f, 0.0f, 0.0f));
  input.Hold({0.5f, 0.5f});
  EXPECT_EQ(model.InputValue(), glm::vec3(1.0f, 0.0f, 0.0f));
  Step();
  // A blend of 0.1 from (0, 0, 1) toward (1, 0, 0) gives (0.1, 0, 0.9), which is then brought to
  // length 1: about (0.110, 0, 0.994).
  const glm::vec3 expected = glm::normalize(glm::vec3(0.1f, 0.0f, 0.9f));  // weight 5 x 0.02
  EXPECT_NEAR(model.Direction().x, expected.x, 1e-5f);
  EXPECT_NEAR(model.Direction().z, expected.z, 1e-5f);
  Step(60);
  EXPECT_GT(model.Direction().x, 0.99f) << "it comes round to +x";
  EXPECT_NEAR(body->GetTransform().Forward().x, model.Direction().x, 1e-4f);
}

TEST_F(EightMovementModelTest, LiftingTheFingerUsesTheConstantForce) {
  Step(3);
  // The end event replaces the input value with constantForce, so the last push does not linger.
  input.End();  // constantForce is zero
  EXPECT_EQ(model.InputValue(), glm::vec3(0.0f));
  const glm::vec3 heading = model.Direction();
  Step(5);
  EXPECT_FLOAT_EQ(model.Speed(), 3.0f) << "zero force: the speed gains nothing";
  EXPECT_EQ(model.Direction(), heading) << "and the heading stays";

  // The speed is multiplied by drag on each update: (3 + 0) x 0.5 = 1.5. With drag at 1 it would
  // stay at 3.
  settings.drag = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(model.Speed(), 1.5f);
}

TEST_F(EightMovementModelTest, TheDampingCurvePullsTowardMaxSpeed) {
  struct Case {
    float maxSpeed;
    float speedAfterOne;  // from 0, input length 1
  };
  // The curve keeps the speed below half of maxSpeed and replaces it by maxSpeed from there on.
  settings.speedDamping = AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, INFINITY, INFINITY}, {0.6f, 0.0f}});
  // The curve is read at speed / maxSpeed: 1 / 10 = 0.1 lies in the part that keeps the speed,
  // while 1 / 1.5 is about 0.67, past the last key, where the value is 0. There the speed becomes
  // maxSpeed itself, sign included, so -2 gives -2.
  const Case cases[] = {
      {10.0f, 1.0f},  // 1 / 10 -> curve 1: kept
      {1.5f, 1.5f},   // 1 / 1.5 -> curve 0: maxSpeed
      {0.0f, 0.0f},   // no max speed: the curve is read at 1 (0): maxSpeed 0
      {-2.0f, -2.0f},
  };
  for (const auto& c : cases) {
    // A new model per row starts from speed 0 and the forward input of length 1. It gets no body
    // and no Start, as only its speed is read.
    EightMovementModel fresh;
    fresh.Inject(input, settings);
    // Set after Inject and still used, because the model keeps referring to these settings.
    settings.maxSpeed = c.maxSpeed;
    fresh.Update(kDt);
    EXPECT_FLOAT_EQ(fresh.Speed(), c.speedAfterOne) << "maxSpeed " << c.maxSpeed;
  }
}

TEST_F(EightMovementModelTest, NoInputNorANumberThatIsNotFiniteLeavesTheHeadingOrPlaceBroken) {
  Step();
  input.Drag({0.0f, -0.1f});       // straight back: the blend can pass through zero
  // 50 x 0.02 = 1 skips the blend. A weight of 0.5 between two opposite headings would give a zero
  // vector, which has no direction to normalise.
  settings.rotationSpeed = 50.0f;  // weight 1: the heading jumps to the target
  Step();
  EXPECT_EQ(model.Direction(), glm::vec3(0.0f, 0.0f, -1.0f));

  // 0.1 times infinity is infinite and 0 times infinity is not a number, so the drag that follows
  // gives an input with no usable length or direction.
  settings.inputSensitivity = std::numeric_limits<float>::infinity();
  input.Drag({0.1f, 0.0f});
  const glm::vec3 place = body->Position();
  Step(3);
  EXPECT_TRUE(std::isfinite(body->Position().x) && std::isfinite(body->Position().z));
  EXPECT_TRUE(std::isfinite(model.Speed()));
  EXPECT_EQ(model.Direction(), glm::vec3(0.0f, 0.0f, -1.0f)) << "a heading that cannot be normalised is kept";
  EXPECT_NE(body->Position(), place) << "it still moves on its last heading";
}

TEST_F(EightMovementModelTest, AfterStopInputNoLongerArrivesButTheBodyStillMoves) {
  model.Stop();
  input.Drag({0.1f, 0.0f});
  // The value is still the forward push the model begins with, which is why the next step moves
  // the body along +z.
  EXPECT_EQ(model.InputValue(), glm::vec3(0.0f, 0.0f, 1.0f));
  Step();
  EXPECT_GT(body->Position().z, 0.0f);
  model.Start();
  input.Drag({0.1f, 0.0f});
  EXPECT_EQ(model.InputValue(), glm::vec3(1.0f, 0.0f, 0.0f));
  model.Stop();
  // Stop may be called when the model is already stopped, so callers need not track its state.
  model.Stop();  // a second Stop does nothing
}

// The sample component in a scene with both installers, driven by real touches.
TEST(PlayerMovementExample, DrivesItsBodyFromTouchesThroughTheInstallers) {
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  world.GetResources().SetContentRoot(testsupport::ContentDir());
  world.GetInput().SetScreenSize(1000, 2000);
  Rigidbody* body = nullptr;
  movement::PlayerMovementExample* sample = nullptr;
  world.Scenes().Register("Demo", [&](platform::engine::SceneSetup& s) {
    body = &GameObject::Create("Body").AddComponent<Rigidbody>();
    GameObject& driver = GameObject::Create("Driver");
    // The driver stays inactive until playerRigidbody is set, so the component does not become
    // active with a null body.
    driver.SetActive(false);
    sample = &driver.AddComponent<movement::PlayerMovementExample>();
    sample->playerRigidbody = body;
    driver.SetActive(true);
    s.context.AddInstaller(std::make_unique<input::PlayerInputInstaller>());
    s.context.AddInstaller(std::make_unique<movement::PlayerMovementInstaller>());
  });
  world.Scenes().LoadSceneAsync("Demo", platform::engine::LoadSceneMode::Additive);
  // The load and the start of the sample take place within these 25 frames, so the pointers set by
  // the scene's setup are checked only afterwards.
  runtime.RunFor(0.5, kDt);
  ASSERT_TRUE(sample && sample->Model());
  EXPECT_GT(body->Position().z, 0.1f) << "it pushes forward at first";
  EXPECT_NEAR(body->Position().x, 0.0f, 1e-4f);

  world.GetInput().TouchDown(0, {500, 1000});
  runtime.RunFrame(kDt);
  for (int i = 1; i <= 10; ++i) {
    // Ten steps of 30 pixels take the finger from 500 to 800, each a drag of 30 / 1000 = 0.03 to
    // the right.
    world.GetInput().TouchMove(0, {500.0f + 30.0f * static_cast<float>(i), 1000});
    runtime.RunFrame(kDt);
  }
  world.GetInput().TouchUp(0, {800, 1000});
  // Taken after the drag, so the check measures only the travel of the following second, on the
  // heading the drag left behind.
  const float xBefore = body->Position().x;
  runtime.RunFor(1.0, kDt);
  EXPECT_GT(body->Position().x, xBefore + 0.5f) << "a drag to the right steers toward +x";

  // The scene ends: its context (and the input) goes before the sample is disabled; nothing breaks.
  world.Scenes().UnloadSceneAsync("Demo");
  runtime.RunFrame(kDt);
}

}  // namespace
