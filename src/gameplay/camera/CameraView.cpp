/*
 * Moves the orbit camera from three sources: holds, the inertia left by swipes, and focus tweens.
 * Gesture handlers change the rig or store speeds, and Update applies those speeds only while
 * neither a hold nor a focus is active. Update also records the camera's yaw at its end, which
 * lets the next frame see which way a focus is turning. A hold kills a running focus, while a new
 * focus request waits for nothing and is dropped if one is playing.
 */
#include "gameplay/camera/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Clock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game::gameplay {
namespace {

namespace tween = platform::tween;

// Clamping t makes a long frame land on the target instead of passing it: a rate of 5 over 0.5 s
// gives 2.5, used as 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// The signed shortest turn from one yaw to another, in (-180, 180].
float DeltaAngle(float from, float to) {
  // Going from 350 to 10 gives -340, which becomes 20; going from 10 to 350 gives 340, which
  // becomes -20. Exactly -180 becomes 180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

float CameraView::FlatAngle(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 u(a.x, a.z);
  const glm::vec2 v(b.x, b.z);
  const float lengths = glm::length(u) * glm::length(v);
  // The negated comparison also catches NaN, which a plain "<=" test would let through.
  if (!(lengths > 1e-12f) || !std::isfinite(lengths)) return 0.0f;
  // Rounding can push the quotient slightly beyond 1, where acos returns NaN, hence the clamp.
  return glm::degrees(std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)));
}

void CameraView::Awake() {
  focusId = std::to_string(GetHashCode()) + "focus";
  if (mainGameCamera) mainGameCamera->fieldOfView = startFOV;
  // Gives the first Update a real yaw to compare with, not the field's 0.
  prevCameraYAngel = CameraYaw();
}

bool CameraView::IsFocusing() const { return focusingTween && focusingTween.IsActive() && focusingTween.IsPlaying(); }

float CameraView::RigHeight() const { return mainCameraParent ? mainCameraParent->Position().y : 0.0f; }

void CameraView::SetRigHeight(float height) {
  if (!mainCameraParent) return;
  glm::vec3 p = mainCameraParent->Position();
  p.y = height;
  mainCameraParent->SetPosition(p);
}

float CameraView::CameraYaw() const {
  return mainGameCamera ? mainGameCamera->GetTransform().WorldYaw() : GetTransform().WorldYaw();
}

void CameraView::OnHoldRotate(glm::vec2 offset) {
  // Despite its name, the flag lasts across frames until OnInputFinished clears it, so a finger
  // resting still keeps the spin stopped.
  hasInputThisFrame = true;
  StopFocusing();
  if (!mainCameraParent) return;
  SetRigHeight(std::clamp(RigHeight() - moveSensitivity.y * offset.y, minH, maxH));
  glm::vec3 euler = mainCameraParent->EulerAngles();
  euler.y += moveSensitivity.x * offset.x;
  mainCameraParent->SetEulerAngles(euler);
}

void CameraView::ZoomCamera(float value) {
  if (!mainGameCamera) return;
  mainGameCamera->fieldOfView = std::clamp(mainGameCamera->fieldOfView + zoomSensitivity * value, minFOV, maxFOV);
}

void CameraView::UpdateSpeed(glm::vec2 swipe) {
  const glm::vec2 v = swipe * moveSensitivity * inertiaMultiplier;
  rotationSpeed = v.x;
  heightMovementSpeed = -v.y;
}

void CameraView::Update() {
  const float dt = platform::core::GetClock().DeltaTime();
  SetRigHeight(std::clamp(RigHeight(), minH, maxH));
  const bool focusing = IsFocusing();
  if (hasInputThisFrame || focusing) {
    if (focusing) AlignSpinDirection();
  } else {
    Spin(dt);
    Glide(dt);
  }
  // Must come after all turning, and also runs during holds, so that a later focus is not credited
  // with a turn the hold made.
  prevCameraYAngel = CameraYaw();
}

void CameraView::Spin(float dt) {
  const float rate = std::fabs(rotationSpeed) > targetRotationSpeed ? rotationAccelerationWhenSpeedDecrease
                                                                    : rotationAccelerationWhenSpeedIncrease;
  const float target = rotationSpeed > 0.0f ? targetRotationSpeed : -targetRotationSpeed;
  // With a target of 10, a speed of 40, a rate of 2 and a dt of 0.02, the speed drops to 38.8 and
  // the view turns 0.776 degrees this frame.
  rotationSpeed = Lerp(rotationSpeed, target, rate * dt);
  GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), rotationSpeed * dt, platform::engine::Space::Self);
}

void CameraView::Glide(float dt) {
  heightMovementSpeed = Lerp(heightMovementSpeed, 0.0f, heightAcceleration * dt);
  SetRigHeight(std::clamp(RigHeight() + heightMovementSpeed * dt, minH, maxH));
}

void CameraView::AlignSpinDirection() {
  const float turned = DeltaAngle(prevCameraYAngel, CameraYaw());
  if (turned == 0.0f) return;  // this frame's focus only moved the height
  // Only the sign changes: a speed of 8 during a turn of -2 becomes -8, so the swipe's strength is
  // kept.
  if ((rotationSpeed > 0.0f) != (turned > 0.0f)) rotationSpeed = -rotationSpeed;
}

void CameraView::StopFocusing() {
  if (IsFocusing()) focusingTween.Kill();
}

void CameraView::FaceAtOnce(glm::vec3 point) {
  const glm::vec3 rig = mainCameraParent->Position();
  const glm::vec2 flat(point.x - rig.x, point.z - rig.z);
  // A point straight above or below the rig has no direction to face, so the yaw stays.
  if (!(glm::length(flat) > 1e-6f)) return;
  glm::vec3 euler = mainCameraParent->EulerAngles();
  // x comes first because yaw is measured from +z: a point towards +x gives 90 degrees.
  euler.y = glm::degrees(std::atan2(flat.x, flat.y));
  mainCameraParent->SetEulerAngles(euler);
}

void CameraView::FocusAtBlock(glm::vec3 blockPos, bool isAnimated) {
  if (IsFocusing() || !mainCameraParent || !mainGameCamera) return;
  const float angle = FlatAngle(mainGameCamera->GetTransform().Position(), blockPos);
  const float h = blockPos.y + heightOffset;
  // The clamp limits the distance to travel, not h. With the defaults, a block at y 2 gives h 3.3,
  // and it is Update that then holds the rig at 3.
  const float c = std::clamp(std::fabs(h - RigHeight()), minH, maxH);
  // IsFocusing is false for a focus that is active but not playing; killing by id keeps such a
  // leftover from competing with the new one.
  tween::Kill(focusId);
  // FlatAngle returns 0 to 180, so the curve is read only between 0 and 0.5; 90 degrees reads it
  // at 0.25.
  float duration = isAnimated ? focusTimeByDeltaAngel.Evaluate(angle / 360.0f) : 0.0f;
  if (!(duration > 0.0f)) duration = 0.0f;
  const bool turn = angle > deltaAngle;
  const bool rise = c > deltaPos;
  const glm::vec3 facing(blockPos.x, h, blockPos.z);
  if (!turn && !rise) return;  // nothing to play: an empty focus ends at once
  if (duration == 0.0f) {
    if (turn) FaceAtOnce(facing);
    if (rise) SetRigHeight(h);
    return;
  }
  tween::Sequence sequence = tween::MakeSequence();
  if (turn)
    sequence.Join(tween::LookAt(*mainCameraParent, facing, duration, tween::AxisConstraint::Y)
                      .SetId(focusId)
                      .SetEase(animationCurve));
  // The tween drives local y while h is a world height; they agree as long as the rig's parent
  // stays unscaled at height 0.
  if (rise) sequence.Join(tween::LocalMoveY(*mainCameraParent, h, duration).SetId(focusId).SetEase(animationCurve));
  sequence.SetId(focusId);
  focusingTween = sequence;
}

}  // namespace game::gameplay
