/*
 * Static helpers over engine objects that keep no state between calls. PlayAwaitable is a
 * coroutine that uses ClipMilliseconds to turn a clip's length and the animator's speed into a
 * delay; the others act at once on the objects passed in.
 */
#include "common_modules/utils/EngineExtensions.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace game::common_modules::utils {
namespace {

// The wait for one play of a clip, in whole milliseconds; 0 for a speed of 0 or less. A huge quotient
// (a tiny speed) is held at a century rather than overflowing the count.
std::int64_t ClipMilliseconds(float length, float speed) {
  // Written as negated comparisons so that NaN also ends here.
  if (!(speed > 0.0f) || !(length > 0.0f)) return 0;
  constexpr double kLongest = 100.0 * 365.0 * 86400.0 * 1000.0;
  const double ms = static_cast<double>(length) / static_cast<double>(speed) * 1000.0;
  // The limit is applied before the cast, because converting a double outside the integer's range
  // is undefined.
  if (!std::isfinite(ms) || ms >= kLongest) return static_cast<std::int64_t>(kLongest);
  // A clip of 1.5 seconds at speed 2 gives 750.
  return static_cast<std::int64_t>(ms);
}

}  // namespace

// The name is taken by value so the coroutine owns it; the animator is a reference and is not
// touched after the wait.
platform::tasks::Task<> EngineExtensions::PlayAwaitable(platform::engine::Animator& animator, std::string clipName) {
  animator.Play(clipName);
  // A negative length means not found, so a clip of length 0 still passes the check and completes
  // without waiting.
  float length = -1.0f;
  for (const auto& clip : animator.AnimationClips()) {
    if (clip && clip->name == clipName) {
      length = clip->length;
      break;
    }
  }
  if (length < 0.0f) throw std::runtime_error("Not found clip : " + clipName + " in animator : " + animator.GetName());
  // The speed is read once, so changing it during the wait does not alter the delay.
  const std::int64_t ms = ClipMilliseconds(length, animator.speed);
  if (ms > 0) co_await platform::tasks::Delay(ms);
}

void EngineExtensions::SetActive(platform::engine::Transform& transform, bool active) {
  transform.GetGameObject().SetActive(active);
}

glm::vec2 EngineExtensions::FitIntoView(platform::widgets::ScrollRect& scroll,
                                        platform::widgets::RectTransform& child) {
  // Pending layout must be applied first, or the positions read below could be stale.
  platform::widgets::Canvas::ForceUpdateCanvases();
  const platform::widgets::RectTransform* viewport = scroll.Viewport();
  const glm::vec2 viewportPosition = viewport ? glm::vec2(viewport->LocalPosition()) : glm::vec2(0.0f);
  // A viewport at (0, 0) and a child at (30, -200) give (-30, 200).
  return -(viewportPosition + glm::vec2(child.LocalPosition()));
}

void EngineExtensions::SetParentWithResetPosition(platform::engine::Transform& transform,
                                                  platform::engine::Transform* parent) {
  // Keeping the world pose rewrites the local values, so the resets must come after this call.
  transform.SetParent(parent, true);
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game::common_modules::utils
