#pragma once
// Extensions on engine objects used by the library modules: await an animator clip, switch an object
// on or off, the content position that scrolls a child into view, and re-parenting with a reset pose.
//
// What a caller may rely on:
//   - PlayAwaitable(animator, clipName) plays the state named clipName at once, then completes after
//     the clip of that name (the first one of the controller's clips, exact name) has played: its
//     length ÷ the animator's speed, in whole milliseconds of game time (truncated), which is how long
//     the animator takes to play it. A speed of 0 or less completes at once. A name the controller's
//     clips do not hold fails the task with "Not found clip : <name> in animator : <object name>"
//     (the state was still told to play). The task does not watch the animator: a caller whose
//     continuation touches its own objects ties the awaiting task to their lifetime (Task::BindTo).
//   - FitIntoView(scroll, child) lays out every canvas now, then returns the anchored position to give
//     the scroll view's content so that the child sits at the viewport's origin: the negated sum of the
//     viewport's and the child's local positions (a scroll view without a viewport counts as its own
//     viewport, at its origin).
//   - SetParentWithResetPosition(transform, parent) re-parents keeping the world pose during the move,
//     then sets local position zero, rotation identity and scale one.
// Main thread only.
#include <glm/glm.hpp>
#include <string>

#include "platform/tasks/Task.h"

namespace platform::engine {
class Animator;
class Transform;
}  // namespace platform::engine
namespace platform::widgets {
class RectTransform;
class ScrollRect;
}  // namespace platform::widgets

namespace game::common_modules::utils {

struct EngineExtensions {
  EngineExtensions() = delete;

  static platform::tasks::Task<> PlayAwaitable(platform::engine::Animator& animator, std::string clipName);
  static void SetActive(platform::engine::Transform& transform, bool active);
  static glm::vec2 FitIntoView(platform::widgets::ScrollRect& scroll, platform::widgets::RectTransform& child);
  static void SetParentWithResetPosition(platform::engine::Transform& transform, platform::engine::Transform* parent);
};

}  // namespace game::common_modules::utils
