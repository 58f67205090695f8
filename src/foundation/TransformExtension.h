#pragma once
// Awaitable tweens of a transform: each operation starts one tween and returns a task that completes
// when that tween completes (after its delay, its duration and all its loops), so an asynchronous flow
// can await an animation.
//
//   co_await TransformExtension::LocalRotateAsync(wheel, {0, 0, -delta}, spinTime, RotateMode::WorldAxisAdd,
//                                                 0.0f, "defaultID", settings.ease);
//
// What a caller may rely on:
//   - The task completes only through the tween's completion callback. A tween killed without
//     completing (for example every tween of "defaultID", the id they share unless given another)
//     leaves its task pending and the awaiting flow suspended; endless loops (-1) never complete.
//   - The task is tied to the transform's lifetime: when the transform is destroyed first, its
//     coroutine is reclaimed and the task ends canceled for whoever awaits it.
//   - An exception thrown while starting the tween faults the returned task instead of escaping.
//   - Eases, rotate modes, loop types and axis constraints are the tween library's, passed through.
// Main thread only.
#include <glm/glm.hpp>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"

namespace platform::engine {
class Transform;
}

namespace game::foundation {

struct TransformExtension {
  TransformExtension() = delete;

  using Transform = platform::engine::Transform;
  using Ease = platform::engine::Ease;
  using LoopType = platform::tween::LoopType;
  using RotateMode = platform::tween::RotateMode;
  using AxisConstraint = platform::tween::AxisConstraint;
  template <class T = void>
  using Task = platform::tasks::Task<T>;

  // From the local scale at the moment of the call to newScale; each update writes the tweened value
  // into the local scale.
  static Task<> ChangeLocalScaleAsync(Transform& transform, glm::vec3 newScale, float duration, float delay = 0.0f,
                                      std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
  // Local rotation to (Fast) or by (WorldAxisAdd) the Euler angles newRotation, with loops.
  static Task<> LocalRotateAsync(Transform& transform, glm::vec3 newRotation, float duration,
                                 RotateMode rotateMode = RotateMode::Fast, float delay = 0.0f,
                                 std::string tweenerID = "defaultID", Ease easeType = Ease::Linear, int loopsCount = 1,
                                 LoopType loopType = LoopType::Incremental);
  // Turns towards the point newRotation (world up), with loops.
  static Task<> LookAtAsync(Transform& transform, glm::vec3 newRotation, float duration,
                            AxisConstraint axisConstraint = AxisConstraint::None, float delay = 0.0f,
                            std::string tweenerID = "defaultID", Ease easeType = Ease::Linear, int loopsCount = 1,
                            LoopType loopType = LoopType::Incremental);
  // Local position along one axis.
  static Task<> LocalMoveXAsync(Transform& transform, float targetX, float duration, float delay = 0.0f,
                                std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
  static Task<> LocalMoveYAsync(Transform& transform, float targetY, float duration, float delay = 0.0f,
                                std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
  static Task<> LocalMoveZAsync(Transform& transform, float targetZ, float duration, float delay = 0.0f,
                                std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
  // World position, with loops (the loop type comes before the count here).
  static Task<> MoveAsync(Transform& transform, glm::vec3 target, float duration, float delay = 0.0f,
                          std::string tweenerID = "defaultID", Ease easeType = Ease::Linear,
                          LoopType loopType = LoopType::Incremental, int loopsCount = 1);
};

}  // namespace game::foundation
