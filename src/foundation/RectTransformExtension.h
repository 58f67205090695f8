#pragma once
// Awaitable moves of a UI element's anchored position: each operation starts one tween (no snapping
// to whole pixels) and returns a task that completes when that tween completes.
//
// What a caller may rely on: the same as TransformExtension.h — a tween killed before it completes
// (for example every tween of the shared "defaultID") leaves its task pending for good; the task is
// tied to the element's lifetime and ends canceled when the element is destroyed first.
// Main thread only.
#include <glm/glm.hpp>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"

namespace platform::widgets {
class RectTransform;
}

namespace game::foundation {

struct RectTransformExtension {
  RectTransformExtension() = delete;

  using RectTransform = platform::widgets::RectTransform;
  using Ease = platform::engine::Ease;
  template <class T = void>
  using Task = platform::tasks::Task<T>;

  static Task<> MoveAnchorPositionAsync(RectTransform& rectTransform, glm::vec2 newPos, float duration,
                                        float delay = 0.0f, std::string tweenerID = "defaultID",
                                        Ease easeType = Ease::Linear);
  static Task<> MoveAnchorXPositionAsync(RectTransform& rectTransform, float newX, float duration, float delay = 0.0f,
                                         std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
  static Task<> MoveAnchorYPositionAsync(RectTransform& rectTransform, float newY, float duration, float delay = 0.0f,
                                         std::string tweenerID = "defaultID", Ease easeType = Ease::Linear);
};

}  // namespace game::foundation
