#pragma once
// Lifetimes of owners (objects, components, contexts) that asynchronous work is tied to.
//
// An owner holds a Lifetime and ends it when it goes away (the destructor ends it too). Others keep a
// LifetimeRef, which tests false once the owner's life has ended, and may register callbacks that run
// once, at the end. A continuation, delay, routine or tween callback checks its owner's LifetimeRef
// before it runs, so nothing ever runs on a destroyed owner.
//
// A default LifetimeRef belongs to no owner and is always alive (the process lifetime).
// Alive() may be read from any thread; End() and the callbacks run on the ending thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::core {

class LifetimeRef;

class Lifetime {
 public:
  Lifetime();
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Ends the life: Alive() turns false, then the end callbacks run in the order added. Idempotent.
  void End();
  bool Alive() const;
  LifetimeRef Ref() const;

 private:
  friend class LifetimeRef;
  struct State;
  std::shared_ptr<State> state_;
};

class LifetimeRef {
 public:
  LifetimeRef() = default;  // the process lifetime: always alive

  bool Alive() const;
  explicit operator bool() const { return Alive(); }
  bool IsProcess() const { return !state_; }

  // Runs cb once when the life ends; at once if it already has. Returns an id for RemoveOnEnd.
  // The process lifetime never ends, so cb is dropped there.
  std::uint64_t OnEnd(std::function<void()> cb) const;
  void RemoveOnEnd(std::uint64_t id) const;

  bool operator==(const LifetimeRef& o) const { return state_ == o.state_; }

 private:
  friend class Lifetime;
  explicit LifetimeRef(std::shared_ptr<Lifetime::State> s) : state_(std::move(s)) {}
  std::shared_ptr<Lifetime::State> state_;
};

struct Lifetime::State {
  std::atomic<bool> alive{true};
  std::mutex mutex;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

}  // namespace platform::core
