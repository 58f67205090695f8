#pragma once
// Multicast events.
//
// Event<Args...> starts empty and can be raised without a null test. Handlers are called in the
// order they were added, over a snapshot: a handler may add or remove handlers while the event is
// raised; one added during a raise is not called in that raise, one removed during it (and not yet
// called) is skipped. Each handler is a catch-and-log boundary. Adding the same handler twice calls it
// twice. A handler is removed by its token or by owner+method identity; removing an absent handler
// does nothing (one call removes the most recently added match, like a multicast delegate).
// The handler list is guarded by a mutex, so handlers may be added from any thread; they run on the
// raising thread, outside the lock.
//
// LatchedEvent<Args...> is an event that happens once (a readiness flag): after Fire(args), a handler
// added later is called at once, on the adding thread, with the same arguments. Flag and list are
// guarded by one lock, so however Add and Fire interleave every handler runs exactly once.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Guard.h"

namespace platform {

// Identifies one added handler.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
// Identity of an owner+method pair, compared byte-wise.
struct HandlerKey {
  const void* owner = nullptr;
  std::string method;  // bytes of the member pointer
  bool operator==(const HandlerKey&) const = default;
  bool Empty() const { return owner == nullptr; }
};

template <class M>
std::string MethodBytes(M method) {
  std::string bytes(sizeof(M), '\0');
  std::memcpy(bytes.data(), &method, sizeof(M));
  return bytes;
}
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) { return AddEntry(std::move(handler), {}); }

  // Adds owner->method; Remove(owner, method) takes it off again.
  template <class T, class M>
  EventToken Add(T* owner, M method) {
    return AddEntry([owner, method](Args... args) { std::invoke(method, owner, args...); },
                    {static_cast<const void*>(owner), detail::MethodBytes(method)});
  }

  void Remove(EventToken token) {
    std::lock_guard lock(state_->mutex);
    auto& list = state_->entries;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->id == token.id; });
    if (it != list.end()) {
      (*it)->removed = true;
      list.erase(it);
    }
  }

  template <class T, class M>
  void Remove(T* owner, M method) {
    detail::HandlerKey key{static_cast<const void*>(owner), detail::MethodBytes(method)};
    std::lock_guard lock(state_->mutex);
    auto& list = state_->entries;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if ((*it)->key == key) {
        (*it)->removed = true;
        list.erase(std::next(it).base());
        return;
      }
    }
  }

  // Removes every handler added with this owner.
  void RemoveOwner(const void* owner) {
    std::lock_guard lock(state_->mutex);
    auto& list = state_->entries;
    for (auto& e : list)
      if (e->key.owner == owner) e->removed = true;
    std::erase_if(list, [&](const auto& e) { return e->key.owner == owner; });
  }

  void Clear() {
    std::lock_guard lock(state_->mutex);
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
  }

  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->entries.empty()) return;
      snapshot = state_->entries;
    }
    for (const auto& e : snapshot) {
      if (e->removed) continue;
      Guarded("event handler", [&] { e->handler(args...); });
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  std::size_t Count() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries.size();
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    detail::HandlerKey key;
    Handler handler;
    std::atomic<bool> removed{false};  // set under the lock; read by a raise holding the snapshot
  };
  struct State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
  };

  EventToken AddEntry(Handler handler, detail::HandlerKey key) {
    std::lock_guard lock(state_->mutex);
    auto entry = std::make_shared<Entry>();
    entry->id = state_->nextId++;
    entry->key = std::move(key);
    entry->handler = std::move(handler);
    state_->entries.push_back(entry);
    return EventToken{entry->id};
  }

  std::unique_ptr<State> state_ = std::make_unique<State>();
};

template <class... Args>
class LatchedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Calls handler at once if the event already fired, else when it fires.
  void Add(Handler handler) {
    std::optional<std::tuple<Args...>> fired;
    {
      std::lock_guard lock(mutex_);
      if (!args_) {
        handlers_.push_back(std::move(handler));
        return;
      }
      fired = args_;
    }
    Guarded("latched event handler", [&] { std::apply(handler, *fired); });
  }

  // Fires once; later calls are ignored and return false.
  bool Fire(Args... args) {
    std::vector<Handler> snapshot;
    {
      std::lock_guard lock(mutex_);
      if (args_) return false;
      args_.emplace(args...);
      snapshot.swap(handlers_);
    }
    for (auto& h : snapshot) Guarded("latched event handler", [&] { h(args...); });
    return true;
  }

  bool Fired() const {
    std::lock_guard lock(mutex_);
    return args_.has_value();
  }

  // Back to the initial state (tests, and a context that starts again).
  void Reset() {
    std::lock_guard lock(mutex_);
    args_.reset();
    handlers_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::optional<std::tuple<Args...>> args_;
  std::vector<Handler> handlers_;
};

}  // namespace platform
