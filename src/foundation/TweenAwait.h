#pragma once
// The shared step of the awaitable tween helpers (TransformExtension, RectTransformExtension): a task
// that completes when one tween completes, tied to the lifetime of the object it animates.
#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/tasks/Task.h"

namespace game::foundation {

// Starts a tween through `start`, which must attach the given callback as the tween's completion
// callback; the task completes when that callback runs. A tween killed before it completes leaves the
// task pending for good.
platform::tasks::Task<> AwaitTween(std::function<void(std::function<void()>)> start);

// The flow, reclaimed (and canceled for its awaiters) when `owner` ends.
platform::tasks::Task<> Tied(platform::tasks::Task<> flow, const platform::core::LifetimeRef& owner);

}  // namespace game::foundation
