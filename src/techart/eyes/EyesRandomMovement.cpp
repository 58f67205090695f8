/*
 * Makes the gaze wander in two layers. The Movement coroutine shifts targetFocusPos, either easing
 * it to a new direction or jittering it around the present one, and UpdateHandler pulls
 * currFocusPos after it at currMovementSpeed and passes it to the handler. OnStart sets running_
 * and launches the routine; stopping or disabling clears both, which also ends the writes to the
 * handler.
 */
#include "techart/eyes/EyesRandomMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/PerlinNoise.h"
#include "platform/core/Random.h"
#include "platform/engine/Transform.h"
#include "techart/eyes/EyesHandler.h"

namespace game::techart::eyes {

namespace engine = platform::engine;

namespace {
float TanOf(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  // The tangent grows without bound near 90 degrees; the limit of 89 keeps it at about 57.
  return std::tan(glm::radians(std::clamp(degrees, -89.0f, 89.0f)));
}
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

glm::vec3 EyesRandomMovement::TargetFor(glm::vec2 angles) const {
  if (!handler) return glm::vec3(0.0f);
  // Angles of 45 and 0 with a distance of 2 give an offset of about (1.41, 0, 1.41) before the
  // head turns it.
  glm::vec3 direction = glm::normalize(glm::vec3(TanOf(angles.x), TanOf(angles.y), 1.0f));
  if (const engine::Transform* head = handler->Transform()) direction = head->TransformVector(direction);
  const float distance = std::isfinite(originalDistance) ? originalDistance : 0.0f;
  return handler->eyesPos + direction * distance;
}

glm::vec3 EyesRandomMovement::GetNewTarget(glm::vec2& angles) const {
  auto& random = platform::core::GetRandom();
  const float ax = random.Range(-outerConeAngle, outerConeAngle);
  const float ay = random.Range(-outerConeAngle, outerConeAngle);
  angles = {ax, ay};
  return TargetFor(angles);
}

glm::vec3 EyesRandomMovement::GetIdleTarget(glm::vec2 angles, float rx, float ry) const {
  // Maps 0..1 to -1..1: with innerConeAngle 10, an rx of 0.75 adds 5 degrees.
  return TargetFor({angles.x + (2.0f * rx - 1.0f) * innerConeAngle, angles.y + (2.0f * ry - 1.0f) * innerConeAngle});
}

void EyesRandomMovement::UpdateHandler() {
  if (!running_ || !handler) return;
  const float dt = platform::core::GetClock().DeltaTime();
  // At speed 10 and a frame of 0.02 s the gaze closes 20% of the gap; the clamp stops a long frame
  // from overshooting the target.
  currFocusPos += (targetFocusPos - currFocusPos) * Clamp01(currMovementSpeed * dt);
  handler->focusPos = currFocusPos;
  handler->UpdateTargets();
}

void EyesRandomMovement::KillMovement() {
  if (movement_) StopCoroutine(movement_);
  movement_ = {};
  running_ = false;
}

void EyesRandomMovement::OnStart() {
  KillMovement();
  if (!handler || !GetGameObject().ActiveInHierarchy()) return;
  running_ = true;
  movement_ = StartCoroutine(Movement());
}

void EyesRandomMovement::OnStop() { KillMovement(); }

void EyesRandomMovement::OnDisable() {
  BaseEyesMovement::OnDisable();
  // The engine ends a component's routines when its object leaves the active hierarchy.
  movement_ = {};
  running_ = false;
}

engine::Routine EyesRandomMovement::Movement() {
  const auto& clock = platform::core::GetClock();
  glm::vec2 angles(0.0f);
  const float duration = MovementDuration();
  bool waited = false;

  if (!handler) co_return;
  currFocusPos = handler->focusPos;
  // Kept for the whole run because UpdateTargets rewrites focusDistance at each update; reading it
  // live would feed the lagging gaze back into the next target.
  originalDistance = handler->focusDistance;
  targetFocusPos = GetNewTarget(angles);
  {
    const glm::vec3 from = currFocusPos, to = targetFocusPos;
    currMovementSpeed = 10.0f;
    for (float timer = 0.0f; duration > timer;) {
      timer += clock.DeltaTime();
      targetFocusPos = from + (to - from) * EvaluateMovement(std::min(1.0f, timer / duration));
      co_await engine::WaitFrame{};
    }
  }
  for (;;) {
    waited = false;
    if (platform::core::GetRandom().Value() < chanceForChange) {
      const glm::vec3 from = currFocusPos;
      const glm::vec3 to = GetNewTarget(angles);
      currMovementSpeed = 10.0f;
      for (float timer = 0.0f; duration > timer;) {
        timer += clock.DeltaTime();
        targetFocusPos = from + (to - from) * EvaluateMovement(std::min(1.0f, timer / duration));
        waited = true;
        co_await engine::WaitFrame{};
      }
    }
    currMovementSpeed = idleMovementSpeed;
    for (float timer = 0.0f; timer < idleDuration;) {
      timer += clock.DeltaTime();
      const float m = std::min(1.0f, timer / idleDuration);
      const auto r = static_cast<float>(clock.RealTimeSinceStartup());
      const float n = platform::core::PerlinNoise((m + r) * idleMovementSpeed, (r - m) * idleMovementSpeed);
      // Recomputed from the eyes and head each frame, so an idle follows a moving head, while a
      // move keeps its fixed end points.
      targetFocusPos = GetIdleTarget(angles, n, n);
      waited = true;
      co_await engine::WaitFrame{};
    }
    // With both durations at zero neither loop above waits, and this wait keeps the routine from
    // spinning for ever inside one frame.
    if (!waited) co_await engine::WaitFrame{};
  }
}

}  // namespace game::techart::eyes
