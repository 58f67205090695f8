#pragma once
// The orbit camera of the Game scene. The view's own object stands at the model's foot (the world
// origin) and spins; mainCameraParent, the rig, is its child: holds and focus turn it and move it up
// and down; the camera is the rig's child, in front of it, looking back at the model. So the camera
// always turns about the model's vertical axis, and a rig that faces a point has the camera on that
// point's side of the model.
//
// What a caller may rely on:
//   - On creation: focusId = the view's hash code + "focus"; the field of view = startFOV.
//   - OnHoldRotate(offset) (a finger held on the scene, offset in pixels): holding starts, a running
//     focus is killed, the rig's height becomes height - moveSensitivity.y x offset.y within
//     [minH, maxH], and its yaw grows by moveSensitivity.x x offset.x. OnInputFinished ends holding.
//   - ZoomCamera(v): field of view + zoomSensitivity x v, within [minFOV, maxFOV].
//   - UpdateSpeed(swipe): spin speed = swipe.x x moveSensitivity.x x inertiaMultiplier.x (degrees per
//     second), glide speed = -(swipe.y x moveSensitivity.y x inertiaMultiplier.y) (units per second).
//   - Every frame: the rig's height is kept within [minH, maxH]. Without holding or focus, the spin
//     eases towards +targetRotationSpeed when it turns positive, else towards -targetRotationSpeed (a
//     camera at rest starts the negative way), at rotationAccelerationWhenSpeedDecrease while faster
//     than the idle spin, else at rotationAccelerationWhenSpeedIncrease (lerp factors per second, at
//     most 1 a frame), and turns the view by it; the glide fades to 0 at heightAcceleration and moves
//     the rig within [minH, maxH]. While a focus turns the camera, the spin takes the direction the
//     focus turns it, so the idle spin carries on that way afterwards.
//   - FocusAtBlock(p, animated) is ignored while a focus plays. Otherwise the angle between the
//     camera's and p's directions from the model's axis (0 when either lies on the axis) decides:
//     beyond deltaAngle (25 degrees) the rig turns to face p; when |p.y + heightOffset - rig height|,
//     within [minH, maxH], exceeds deltaPos (0.2) the rig moves to that height. Animated, both take
//     focusTimeByDeltaAngel(angle / 360) seconds (0 when the curve is below 0) with animationCurve's
//     ease, as one focus (IsFocusing) with the id focusId; a focus of no time - every one that is not
//     animated - and one with nothing to do take place at once (so they never hold up the next).
// A component of the Game scene with designer-set fields, found by the container. Main thread only.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Camera;
class Transform;
}  // namespace platform::engine

namespace game::gameplay {

class CameraView final : public platform::engine::Component {
 public:
  platform::engine::Camera* mainGameCamera = nullptr;
  platform::engine::Transform* mainCameraParent = nullptr;
  platform::engine::Ease animationCurve = platform::engine::Ease::InOutSine;
  platform::engine::AnimationCurve focusTimeByDeltaAngel;
  float zoomSensitivity = 80.0f;
  float minFOV = 60.0f;
  float maxFOV = 95.0f;
  float startFOV = 76.0f;
  std::string focusId;
  float deltaAngle = 25.0f;
  float deltaPos = 0.2f;
  platform::tween::Sequence focusingTween;
  bool hasInputThisFrame = false;
  float heightOffset = 1.3f;
  float rotationSpeed = 0.0f;
  float heightMovementSpeed = 0.0f;
  float prevCameraYAngel = 0.0f;
  glm::vec2 moveSensitivity{0.0f};
  glm::vec2 inertiaMultiplier{0.0f};
  float minH = 0.0f;
  float maxH = 3.0f;
  float heightAcceleration = 0.0f;
  float rotationAccelerationWhenSpeedDecrease = 0.0f;
  float rotationAccelerationWhenSpeedIncrease = 0.0f;
  float targetRotationSpeed = 0.0f;

  bool IsFocusing() const;

  void OnHoldRotate(glm::vec2 offset);
  void ZoomCamera(float value);
  void UpdateSpeed(glm::vec2 swipe);
  void FocusAtBlock(glm::vec3 blockPos, bool isAnimated);
  void StopFocusing();
  void OnInputFinished() { hasInputThisFrame = false; }

  // The angle in degrees between two directions seen from above (y ignored); 0 when either has no
  // length there.
  static float FlatAngle(glm::vec3 a, glm::vec3 b);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float RigHeight() const;
  void SetRigHeight(float height);
  // The camera's world yaw: what both the spin and the rig's turns change.
  float CameraYaw() const;
  void Spin(float dt);
  void Glide(float dt);
  void AlignSpinDirection();
  void FaceAtOnce(glm::vec3 point);
};

}  // namespace game::gameplay
