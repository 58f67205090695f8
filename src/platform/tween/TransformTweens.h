#pragma once
// Tweens of a transform: world and local position, scale, local rotation and look-at. Each tween's
// target is the transform (kills by target find it; its destruction stops the tween silently). The
// start is read when the tween starts (after its delay), the end is written exactly at completion,
// and no value is snapped.
#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace platform::engine {
class Transform;
}

namespace platform::tween {

// How a rotation tween reaches its Euler angles. Fast: the shortest way from the current local
// rotation to the rotation of those angles (never more than half a turn). WorldAxisAdd: the angles are
// added to the current rotation about the world axes, whole turns included (-720 about z turns twice).
enum class RotateMode { Fast, WorldAxisAdd };

// Which axis a look-at may turn about: None turns freely (towards the point with `up` kept up), Y
// only about the world vertical (the heading changes, tilt and roll stay).
enum class AxisConstraint { None, Y };

// World position.
Tweener Move(engine::Transform& transform, glm::vec3 end, float duration);
Tweener MoveX(engine::Transform& transform, float end, float duration);
Tweener MoveY(engine::Transform& transform, float end, float duration);
// Local position, one axis.
Tweener LocalMoveX(engine::Transform& transform, float end, float duration);
Tweener LocalMoveY(engine::Transform& transform, float end, float duration);
Tweener LocalMoveZ(engine::Transform& transform, float end, float duration);
// Local scale: all three axes, uniform, or x alone.
Tweener Scale(engine::Transform& transform, glm::vec3 end, float duration);
Tweener Scale(engine::Transform& transform, float end, float duration);
Tweener ScaleX(engine::Transform& transform, float end, float duration);
// Local rotation to (Fast) or by (WorldAxisAdd) Euler angles in degrees. Incremental loops repeat the
// change from where the previous loop ended.
Tweener LocalRotate(engine::Transform& transform, glm::vec3 eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
// Turns the transform's forward towards a world point, the shortest way; the direction is taken when
// the tween starts. A point at the transform's own place (or straight above it, with Y) leaves the
// rotation as it is.
Tweener LookAt(engine::Transform& transform, glm::vec3 point, float duration,
               AxisConstraint constraint = AxisConstraint::None, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

}  // namespace platform::tween
