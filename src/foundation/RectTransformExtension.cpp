/*
 * Turns anchored-position tweens into awaitable tasks. Each function wraps one library tween in a
 * lambda and passes it to AwaitTweenWith, which adds delay, ease, id and the completion callback.
 * No loop arguments are passed, so each move runs once.
 */
#include "foundation/RectTransformExtension.h"

#include <functional>

#include "foundation/TweenAwait.h"
#include "platform/widgets/RectTransform.h"

namespace game::foundation {
namespace {

namespace tween = platform::tween;
using platform::tasks::Task;

}  // namespace

Task<> RectTransformExtension::MoveAnchorPositionAsync(RectTransform& rectTransform, glm::vec2 newPos, float duration,
                                                       float delay, std::string tweenerID, Ease easeType) {
  // The lambda refers to this call's parameters, so the tween has to be built before this function
  // returns.
  return AwaitTweenWith(
      rectTransform.GetLifetime(), [&] { return tween::AnchorPos(rectTransform, newPos, duration); }, delay, tweenerID,
      easeType);
}

Task<> RectTransformExtension::MoveAnchorXPositionAsync(RectTransform& rectTransform, float newX, float duration,
                                                        float delay, std::string tweenerID, Ease easeType) {
  // AnchorPosX takes a single float, so the caller need not supply a y.
  return AwaitTweenWith(
      rectTransform.GetLifetime(), [&] { return tween::AnchorPosX(rectTransform, newX, duration); }, delay, tweenerID,
      easeType);
}

Task<> RectTransformExtension::MoveAnchorYPositionAsync(RectTransform& rectTransform, float newY, float duration,
                                                        float delay, std::string tweenerID, Ease easeType) {
  // The returned task is already tied to the element's lifetime.
  return AwaitTweenWith(
      rectTransform.GetLifetime(), [&] { return tween::AnchorPosY(rectTransform, newY, duration); }, delay, tweenerID,
      easeType);
}

}  // namespace game::foundation
