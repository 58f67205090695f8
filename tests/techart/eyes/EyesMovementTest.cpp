// The eye movements over frames: weight fades, the straight move, the random wandering, the sample.
#include "techart/eyes/EyesMovementTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../TechArtFixture.h"
#include "platform/core/Random.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/eyes/EyesMovementSettings.h"
#include "techart/eyes/EyesRandomMovement.h"
#include "techart/eyes/EyesStraightMovement.h"

namespace techarttest {
namespace {

namespace eyes = game::techart::eyes;

// The fixture keeps one settings object that the movements it builds share, so a test can change a
// duration or a curve before or after it creates a movement. The fades last 0.5 and the moves 0.3,
// both on straight curves, which keeps expected values easy to work out. head and handler refer to
// the most recent rig.
class EyesMovementTest : public TechArtTest {
 protected:
  EyesMovementTest() {
    settings->startDuration = 0.5f;
    settings->startCurve = AnimationCurve::Linear(0, 0, 1, 1);
    settings->movementDuration = 0.3f;
    settings->movementCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // The random movement draws its directions from this global generator; a fixed seed makes each
    // run draw the same ones.
    platform::core::SetRandom(std::make_unique<platform::core::Random>(5));
  }
  // Builds a fresh head with two eyes, a handler and a movement of type M. The order matters: the
  // eyes exist before the handler's Init, and the handler is ready and the settings are assigned
  // before the movement's Init. A second call in one test makes a second rig and redirects head
  // and handler to it, while the first movement stays in the world.
  template <class M>
  M& Movement() {
    head = &GameObject::Create("Head");
    for (const char* name : {"EyeLeft", "EyeRight"}) {
      Transform& eye = GameObject::Create(name, &head->GetTransform()).GetTransform();
      // The fourth letter tells the two names apart, L for left and R for right.
      eye.SetLocalPosition({name[3] == 'L' ? -0.03f : 0.03f, 0, 0});
    }
    handler = &head->AddComponent<eyes::EyesHandler>();
    handler->Init(head->GetTransform());
    auto& movement = head->AddComponent<M>();
    movement.settings = settings;
    movement.Init(*handler);
    return movement;
  }
  Transform& Left() const { return *handler->left; }
  // The gaze in head space as two angles in degrees (about y, about x), as the random movement draws.
  glm::vec2 Angles(glm::vec3 point) const {
    // Taking the direction into head space makes the angles independent of how the head is turned.
    // A direction of (1, 0, 1) gives 45 degrees about y and 0 about x.
    const glm::vec3 d = head->GetTransform().InverseTransformDirection(point - handler->EyesPos());
    return glm::degrees(glm::vec2(std::atan2(d.x, d.z), std::atan2(d.y, d.z)));
  }

  std::shared_ptr<eyes::EyesMovementSettings> settings = std::make_shared<eyes::EyesMovementSettings>();
  GameObject* head = nullptr;
  eyes::EyesHandler* handler = nullptr;
};

TEST_F(EyesMovementTest, AStraightMoveFadesInAndTurnsTheEyesToTheTarget) {
  auto& movement = Movement<eyes::EyesStraightMovement>();
  const glm::vec3 target(1, 1, 2);
  movement.SetTarget(target);
  movement.StartMovement();
  EXPECT_TRUE(movement.Moving());
  // Three frames end inside the fade of 0.5, so the weight must lie strictly between its ends. The
  // 40 frames after them outlast both the fade and the move.
  Frames(3);
  EXPECT_GT(handler->weight, 0.0f);
  EXPECT_LT(handler->weight, 1.0f) << "fading in";
  Frames(40);
  EXPECT_FLOAT_EQ(handler->weight, 1.0f);
  EXPECT_NEAR(glm::distance(handler->FocusPos(), target), 0.0f, 1e-4f);
  const glm::vec3 toLeft = glm::normalize(handler->leftFocus - Left().Position());
  EXPECT_NEAR(glm::dot(Left().Forward(), toLeft), 1.0f, 1e-4f);

  movement.StopMovement();
  // A stop starts a fade back to 0 and the movement counts as moving until that fade is over.
  EXPECT_TRUE(movement.Moving()) << "until the fade ends";
  Frames(40);
  EXPECT_FALSE(movement.Moving());
  EXPECT_FLOAT_EQ(handler->weight, 0.0f);
}

TEST_F(EyesMovementTest, AFadeStartsFromTheCurvesEndValueNotTheHandlersWeight) {
  // With an end value of 0.8 a fade stops short of its goal, which separates the movement's own
  // Weight, the last curve value, from the weight the handler holds.
  settings->startCurve = AnimationCurve::Linear(0, 0, 1, 0.8f);  // a designer curve that ends at 0.8
  auto& movement = Movement<eyes::EyesStraightMovement>();
  movement.SetTarget({0, 0, 3});
  movement.StartMovement();
  Frames(40);
  EXPECT_NEAR(movement.Weight(), 0.8f, 1e-5f);
  EXPECT_NEAR(handler->weight, 0.8f, 1e-5f);
  movement.StopMovement();
  Frames(40);
  EXPECT_NEAR(movement.Weight(), 0.8f, 1e-5f) << "the curve's end again";
  // The fade out starts at Weight, 0.8, and covers 0.8 of the way to 0, so the handler ends at
  // 0.16.
  EXPECT_NEAR(handler->weight, 0.8f - 0.8f * 0.8f, 1e-5f) << "0.8 towards 0 by 0.8";
  movement.StartMovement();
  Frames(1);
  // The handler stood at 0.16, yet the new fade starts from Weight, 0.8. One frame is therefore
  // enough to put it above 0.8.
  EXPECT_GT(handler->weight, 0.8f) << "the new fade runs from 0.8 up to 1";
}

TEST_F(EyesMovementTest, ZeroDurationsNeitherFadeNorMoveNorHang) {
  settings->startDuration = 0.0f;
  settings->movementDuration = 0.0f;
  auto& straight = Movement<eyes::EyesStraightMovement>();
  straight.SetTarget({0, 1, 1});
  straight.StartMovement();
  Frames(2);
  EXPECT_EQ(straight.Weight(), 0.0f) << "the progress action never ran";
  EXPECT_TRUE(straight.Moving());

  auto& random = Movement<eyes::EyesRandomMovement>();
  random.idleDuration = 0.0f;
  // With both durations at zero, chance 1 picks a new direction in every round and chance 0 keeps
  // idling after the first move. Neither may spin without giving the frame back.
  for (float chance : {1.0f, 0.0f}) {
    random.chanceForChange = chance;
    random.StartMovement();
    Frames(5);  // the loop takes a frame per round: these frames end
    EXPECT_TRUE(random.Running());
    random.StopMovement();
  }
  for (float bad : {NAN, -1.0f}) {
    settings->startDuration = bad;
    settings->movementDuration = bad;
    random.idleDuration = bad;
    // NaN is not equal to itself, so the NaN round gets a NaN cone and the -1 round gets the 500
    // degrees.
    random.outerConeAngle = bad == bad ? 500.0f : NAN;  // past the held +-89 degrees, or not a number
    random.StartMovement();
    Frames(5);
    for (float v : {handler->FocusPos().x, handler->FocusPos().y, handler->FocusPos().z}) EXPECT_TRUE(std::isfinite(v));
    random.StopMovement();
  }
}

TEST_F(EyesMovementTest, TheRandomGazeMovesInsideItsConeAndIdlesAlongTheDiagonal) {
  auto& random = Movement<eyes::EyesRandomMovement>();
  random.outerConeAngle = 20.0f;
  random.innerConeAngle = 10.0f;
  random.idleDuration = 2.0f;
  random.chanceForChange = 0.0f;  // after the first move, idles only
  random.StartMovement();
  // The first move always goes to a new direction inside the outer cone.
  Frames(19);
  // This is the centre of the later idling, so it is read once the first move, 0.3 long, has had
  // its time.
  const glm::vec2 first = Angles(random.TargetFocusPos());
  EXPECT_LE(std::abs(first.x), 20.0f + 1e-3f);
  EXPECT_LE(std::abs(first.y), 20.0f + 1e-3f);
  EXPECT_GT(glm::length(first), 0.01f);
  // Then it idles: the jitter moves both angles by the same amount, within the inner cone.
  float difference = NAN;
  for (int frame = 0; frame < 100; ++frame) {
    Frames(1);
    const glm::vec2 a = Angles(random.TargetFocusPos());
    EXPECT_LE(std::abs(a.x - first.x), 10.0f + 1e-2f) << "frame " << frame;
    EXPECT_LE(std::abs(a.y - first.y), 10.0f + 1e-2f) << "frame " << frame;
    // Equal jitter on both angles leaves their difference unchanged. The first frames are skipped
    // and the check stops at frame 60, while the bound of the inner cone is tested in all 100
    // frames.
    if (frame > 2 && frame < 60) {
      if (std::isnan(difference)) difference = a.x - a.y;
      EXPECT_NEAR(a.x - a.y, difference, 0.05f) << "frame " << frame;
    }
  }
  // The gaze the handler gets follows the target; a stop freezes it at once.
  random.StopMovement();
  const glm::vec3 frozen = handler->FocusPos();
  Frames(10);
  EXPECT_EQ(handler->FocusPos(), frozen);
  // The focus point stays put after the stop while the weight goes on fading out.
  EXPECT_LT(handler->weight, 1.0f);
}

TEST_F(EyesMovementTest, TheSampleAimsItsMovementAtItsTarget) {
  auto& straight = Movement<eyes::EyesStraightMovement>();
  GameObject& sampleObject = GameObject::Create("Sample");
  // The object stays inactive until handler, movement and target are filled in, so the component
  // is switched on with all three set.
  sampleObject.SetActive(false);
  // The qualified name means the sample component; the unqualified one would be this fixture.
  auto& sample = sampleObject.AddComponent<eyes::EyesMovementTest>();
  sample.handler = handler;
  sample.movement = &straight;
  sample.target = {-1, 0, 1};
  sampleObject.SetActive(true);
  sample.StartMovement();
  Frames(40);
  EXPECT_NEAR(glm::distance(handler->FocusPos(), sample.target), 0.0f, 1e-4f);
  sample.StopMovement();
  Frames(40);
  EXPECT_FALSE(straight.Moving());

  // Neither handler nor movement is assigned here. Both calls must do nothing but log, and the two
  // together log a single error.
  auto& lonely = GameObject::Create("Lonely").AddComponent<eyes::EyesMovementTest>();
  lonely.StartMovement();
  lonely.StopMovement();
  EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "said once";
}

}  // namespace
}  // namespace techarttest
