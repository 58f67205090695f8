/*
 * Bridges a tween's completion callback to an awaitable task and binds that task to an owner.
 */
#include "foundation/TweenAwait.h"

#include "platform/tasks/TaskCompletionSource.h"

namespace game::foundation {

platform::tasks::Task<> AwaitTween(std::function<void(std::function<void()>)> start) {
  platform::tasks::TaskCompletionSource<bool> completion;
  // The callback holds its own copy of completion, so it does not refer into this coroutine's
  // frame.
  start([completion] { completion.TrySetResult(true); });
  co_await completion.GetTask();
}

platform::tasks::Task<> Tied(platform::tasks::Task<> flow, const platform::core::LifetimeRef& owner) {
  return std::move(flow).BindTo(owner);
}

}  // namespace game::foundation
