/*
 * Turns transform tweens into awaitable tasks. Each function builds its tween in a lambda and
 * hands it to AwaitTweenWith, which applies the common options, attaches the completion callback
 * and ties the task to the transform's lifetime. The scale change interpolates by itself from a
 * progress value; the others delegate to a ready-made library tween.
 */
#include "foundation/TransformExtension.h"

#include <functional>
#include <memory>

#include "foundation/TweenAwait.h"
#include "platform/engine/Transform.h"

namespace game::foundation {
namespace {
namespace tween = platform::tween;
using platform::tasks::Task;
}  // namespace

Task<> TransformExtension::ChangeLocalScaleAsync(Transform& transform, glm::vec3 newScale, float duration, float delay,
                                                 std::string tweenerID, Ease easeType) {
  return AwaitTweenWith(
      transform.GetLifetime(),
      [&] {
        // Read once when the tween is built, not when the delay ends, so a scale change made
        // during the delay does not move the starting point.
        const glm::vec3 from = transform.LocalScale();
        // Shared because the getter, setter and update callback outlive this lambda; a plain local
        // would dangle.
        auto progress = std::make_shared<float>(0.0f);
        // The tween sees only a float going from 0 to 1, so SetTarget is what links it to the
        // transform.
        return tween::To([progress] { return *progress; }, [progress](float p) { *progress = p; }, 1.0f, duration)
            .SetTarget(transform)
            .OnUpdate([&transform, from, newScale, progress] {
              // From 1 to 3 at progress 0.25 gives 1 + 2 * 0.25 = 1.5. Progress is not clamped
              // here, so an ease reaching 1.1 would give 3.2.
              transform.SetLocalScale(from + (newScale - from) * *progress);
            });
      },
      delay, tweenerID, easeType);
}

Task<> TransformExtension::LocalRotateAsync(Transform& transform, glm::vec3 newRotation, float duration,
                                            RotateMode rotateMode, float delay, std::string tweenerID, Ease easeType,
                                            int loopsCount, LoopType loopType) {
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::LocalRotate(transform, newRotation, duration, rotateMode); }, delay,
      tweenerID, easeType, loopsCount, loopType);
}

Task<> TransformExtension::LookAtAsync(Transform& transform, glm::vec3 newRotation, float duration,
                                       AxisConstraint axisConstraint, float delay, std::string tweenerID, Ease easeType,
                                       int loopsCount, LoopType loopType) {
  // The axis constraint belongs to the tween itself; delay, id, ease and loops are chained on
  // afterwards.
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::LookAt(transform, newRotation, duration, axisConstraint); }, delay,
      tweenerID, easeType, loopsCount, loopType);
}

Task<> TransformExtension::LocalMoveXAsync(Transform& transform, float targetX, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  // Without loop arguments the defaults of AwaitTweenWith apply, a single pass.
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::LocalMoveX(transform, targetX, duration); }, delay, tweenerID,
      easeType);
}

Task<> TransformExtension::LocalMoveYAsync(Transform& transform, float targetY, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::LocalMoveY(transform, targetY, duration); }, delay, tweenerID,
      easeType);
}

Task<> TransformExtension::LocalMoveZAsync(Transform& transform, float targetZ, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::LocalMoveZ(transform, targetZ, duration); }, delay, tweenerID,
      easeType);
}

Task<> TransformExtension::MoveAsync(Transform& transform, glm::vec3 target, float duration, float delay,
                                     std::string tweenerID, Ease easeType, LoopType loopType, int loopsCount) {
  // AwaitTweenWith takes the count before the type, the reverse of this signature.
  return AwaitTweenWith(
      transform.GetLifetime(), [&] { return tween::Move(transform, target, duration); }, delay, tweenerID, easeType,
      loopsCount, loopType);
}

}  // namespace game::foundation
