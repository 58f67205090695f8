#pragma once
// The shared step of the awaitable tween helpers (TransformExtension, RectTransformExtension): a task
// that completes when one tween completes, tied to the lifetime of the object it animates.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"

namespace game::foundation {

// Starts a tween through `start`, which must attach the given callback as the tween's completion
// callback; the task completes when that callback runs. A tween killed before it completes leaves the
// task pending for good.
platform::tasks::Task<> AwaitTween(std::function<void(std::function<void()>)> start);

// The flow, reclaimed (and canceled for its awaiters) when `owner` ends.
platform::tasks::Task<> Tied(platform::tasks::Task<> flow, const platform::core::LifetimeRef& owner);

// Starts the tween that `make` returns with the helpers' common options (delay, ease, id, loops) and
// awaits its completion, tied to `owner`.
template <class MakeTween>
platform::tasks::Task<> AwaitTweenWith(const platform::core::LifetimeRef& owner, MakeTween make, float delay,
                                       const std::string& tweenerID, platform::engine::Ease easeType,
                                       int loopsCount = 1,
                                       platform::tween::LoopType loopType = platform::tween::LoopType::Incremental) {
  return Tied(AwaitTween([&](std::function<void()> onComplete) {
                make()
                    .SetDelay(delay)
                    .SetEase(easeType)
                    .SetId(tweenerID)
                    .SetLoops(loopsCount, loopType)
                    .OnComplete(std::move(onComplete));
              }),
              owner);
}

}  // namespace game::foundation
