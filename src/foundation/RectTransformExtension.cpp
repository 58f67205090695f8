#include "foundation/RectTransformExtension.h"

#include <functional>

#include "foundation/TweenAwait.h"
#include "platform/widgets/RectTransform.h"

namespace game::foundation {
namespace {

namespace tween = platform::tween;
using platform::tasks::Task;

// Starts `make` (a tween of the element), applies the shared options and awaits its completion.
template <class MakeTween>
Task<> MoveAnchored(platform::widgets::RectTransform& rect, MakeTween make, float delay, const std::string& tweenerID,
                    platform::engine::Ease easeType) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                make().SetDelay(delay).SetEase(easeType).SetId(tweenerID).OnComplete(std::move(onComplete));
              }),
              rect.GetLifetime());
}

}  // namespace

Task<> RectTransformExtension::MoveAnchorPositionAsync(RectTransform& rectTransform, glm::vec2 newPos, float duration,
                                                       float delay, std::string tweenerID, Ease easeType) {
  return MoveAnchored(
      rectTransform, [&] { return tween::AnchorPos(rectTransform, newPos, duration); }, delay, tweenerID, easeType);
}

Task<> RectTransformExtension::MoveAnchorXPositionAsync(RectTransform& rectTransform, float newX, float duration,
                                                        float delay, std::string tweenerID, Ease easeType) {
  return MoveAnchored(
      rectTransform, [&] { return tween::AnchorPosX(rectTransform, newX, duration); }, delay, tweenerID, easeType);
}

Task<> RectTransformExtension::MoveAnchorYPositionAsync(RectTransform& rectTransform, float newY, float duration,
                                                        float delay, std::string tweenerID, Ease easeType) {
  return MoveAnchored(
      rectTransform, [&] { return tween::AnchorPosY(rectTransform, newY, duration); }, delay, tweenerID, easeType);
}

}  // namespace game::foundation
