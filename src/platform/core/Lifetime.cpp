/*
 * Ends a lifetime once and runs the callbacks registered for that moment. Lifetime and its
 * LifetimeRefs share one State, so a ref can still ask after the Lifetime is gone.
 */
#include "platform/core/Lifetime.h"

#include <algorithm>

#include "platform/core/Guard.h"

namespace platform::core {

Lifetime::Lifetime() : state_(std::make_shared<State>()) {}
Lifetime::~Lifetime() { End(); }

void Lifetime::End() {
  // Only the first End gets past here. `alive` turns false before the list is taken, so OnEnd,
  // testing it under the mutex, either gets its callback into that list or runs it itself.
  if (!state_->alive.exchange(false)) return;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  {
    std::lock_guard lock(state_->mutex);
    callbacks.swap(state_->callbacks);
  }
  for (auto& [id, cb] : callbacks) Guarded("lifetime end callback", cb);
}

bool Lifetime::Alive() const { return state_->alive.load(); }
LifetimeRef Lifetime::Ref() const { return LifetimeRef(state_); }

bool LifetimeRef::Alive() const { return !state_ || state_->alive.load(); }

std::uint64_t LifetimeRef::OnEnd(std::function<void()> cb) const {
  // A ref without state counts as alive for good, so `cb` is dropped and never runs.
  if (!state_) return 0;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->alive.load()) {
      const std::uint64_t id = state_->nextId++;
      state_->callbacks.emplace_back(id, std::move(cb));
      return id;
    }
  }
  Guarded("lifetime end callback", cb);
  return 0;
}

void LifetimeRef::RemoveOnEnd(std::uint64_t id) const {
  if (!state_ || id == 0) return;
  std::lock_guard lock(state_->mutex);
  // Does nothing once End has taken the list; the callback then still runs.
  std::erase_if(state_->callbacks, [&](const auto& p) { return p.first == id; });
}

}  // namespace platform::core
