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
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                const glm::vec3 from = transform.LocalScale();
                auto progress = std::make_shared<float>(0.0f);
                tween::To([progress] { return *progress; }, [progress](float p) { *progress = p; }, 1.0f, duration)
                    .SetTarget(transform)
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .OnUpdate([&transform, from, newScale, progress] {
                      transform.SetLocalScale(from + (newScale - from) * *progress);
                    })
                    .OnComplete(std::move(onComplete));
              }),
              transform.GetLifetime());
}

Task<> TransformExtension::LocalRotateAsync(Transform& transform, glm::vec3 newRotation, float duration,
                                            RotateMode rotateMode, float delay, std::string tweenerID, Ease easeType,
                                            int loopsCount, LoopType loopType) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                tween::LocalRotate(transform, newRotation, duration, rotateMode)
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .SetLoops(loopsCount, loopType)
                    .OnComplete(std::move(onComplete));
              }),
              transform.GetLifetime());
}

Task<> TransformExtension::LookAtAsync(Transform& transform, glm::vec3 newRotation, float duration,
                                       AxisConstraint axisConstraint, float delay, std::string tweenerID, Ease easeType,
                                       int loopsCount, LoopType loopType) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                tween::LookAt(transform, newRotation, duration, axisConstraint)
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .SetLoops(loopsCount, loopType)
                    .OnComplete(std::move(onComplete));
              }),
              transform.GetLifetime());
}

namespace {
using LocalMove = tween::Tweener (*)(platform::engine::Transform&, float, float);

Task<> LocalMoveAsync(LocalMove move, platform::engine::Transform& transform, float target, float duration, float delay,
                      const std::string& tweenerID, platform::engine::Ease easeType) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                move(transform, target, duration)
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .OnComplete(std::move(onComplete));
              }),
              transform.GetLifetime());
}
}  // namespace

Task<> TransformExtension::LocalMoveXAsync(Transform& transform, float targetX, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  return LocalMoveAsync(&tween::LocalMoveX, transform, targetX, duration, delay, tweenerID, easeType);
}

Task<> TransformExtension::LocalMoveYAsync(Transform& transform, float targetY, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  return LocalMoveAsync(&tween::LocalMoveY, transform, targetY, duration, delay, tweenerID, easeType);
}

Task<> TransformExtension::LocalMoveZAsync(Transform& transform, float targetZ, float duration, float delay,
                                           std::string tweenerID, Ease easeType) {
  return LocalMoveAsync(&tween::LocalMoveZ, transform, targetZ, duration, delay, tweenerID, easeType);
}

Task<> TransformExtension::MoveAsync(Transform& transform, glm::vec3 target, float duration, float delay,
                                     std::string tweenerID, Ease easeType, LoopType loopType, int loopsCount) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                tween::Move(transform, target, duration)
                    .SetLoops(loopsCount, loopType)
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .OnComplete(std::move(onComplete));
              }),
              transform.GetLifetime());
}

}  // namespace game::foundation
