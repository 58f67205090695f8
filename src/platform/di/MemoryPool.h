#pragma once
// Memory pools: reusable items handed out with Spawn and taken back with Despawn.
//
// MemoryPool<T, Args...> is bound with Container::BindMemoryPool<Pool>(initialSize): a non-lazy single
// that, once built and injected, creates initialSize items. Spawn(args...) takes a free item (or creates
// one: the pool grows on demand and never shrinks), then runs Activate(item) and
// Reinitialize(args..., item). Despawn(item) runs OnDespawned(item) and Deactivate(item) and makes the
// item free again. Despawning an item that is not out (a double despawn, or an item of another pool) is
// logged as an error and changes nothing. Free items are reused most recently despawned first.
//
// Every step is virtual, so a pool class can override it:
//   CreateItem()                 makes one free item; by default Instantiate<T>() from the pool's
//                                container (constructed and injected), owned by the pool. The engine's
//                                component pools make a template copy under a group object instead.
//   Activate / Deactivate        hooks around handing out and taking back (components: SetActive);
//                                nothing by default.
//   Reinitialize(args..., item)  by default item.Reinitialize(args...) when T has it.
//   OnDespawned(item)            by default item.OnDespawned() when T has it.
// A pool class that overrides InjectDependencies calls MemoryPool's first (it takes the container).
// Main thread only.
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace platform::di {

template <class T, class... Args>
class MemoryPool : public IInjectable {
 public:
  using Item = T;

  MemoryPool() = default;
  ~MemoryPool() override = default;
  MemoryPool(const MemoryPool&) = delete;
  MemoryPool& operator=(const MemoryPool&) = delete;

  void InjectDependencies(Injector& injector) override { container_ = &injector.GetContainer(); }

  // Creates items until the pool holds at least `count`.
  void Prewarm(std::size_t count) {
    while (total_ < count) {
      T& item = CreateItem();
      ++total_;
      inactive_.push_back(&item);
    }
  }

  T& Spawn(Args... args) {
    T* item;
    if (inactive_.empty()) {
      item = &CreateItem();
      ++total_;
    } else {
      item = inactive_.back();
      inactive_.pop_back();
    }
    active_.insert(item);
    Activate(*item);
    Reinitialize(std::forward<Args>(args)..., *item);
    return *item;
  }

  void Despawn(T& item) {
    if (active_.erase(&item) == 0) {
      log::Error("memory pool {}: despawn of an item that is not spawned (despawned twice or of another pool)",
                 Demangle(typeid(*this)));
      return;
    }
    OnDespawned(item);
    Deactivate(item);
    inactive_.push_back(&item);
  }

  std::size_t NumTotal() const { return total_; }
  std::size_t NumActive() const { return active_.size(); }
  std::size_t NumInactive() const { return inactive_.size(); }

 protected:
  Container& GetContainer() const {
    if (!container_) throw Error("memory pool " + Demangle(typeid(*this)) + " was not injected (bind it in a context)");
    return *container_;
  }

  virtual T& CreateItem() {
    if constexpr (detail::Buildable<T>) {
      owned_.push_back(GetContainer().template Instantiate<T>());
      return *owned_.back();
    } else {
      throw Error("memory pool " + Demangle(typeid(*this)) + ": override CreateItem (the item type cannot be built)");
    }
  }
  virtual void Activate(T&) {}
  virtual void Deactivate(T&) {}
  virtual void Reinitialize(Args... args, T& item) {
    if constexpr (requires { item.Reinitialize(std::forward<Args>(args)...); })
      item.Reinitialize(std::forward<Args>(args)...);
  }
  virtual void OnDespawned(T& item) {
    if constexpr (requires { item.OnDespawned(); }) item.OnDespawned();
  }

 private:
  Container* container_ = nullptr;
  std::vector<std::unique_ptr<T>> owned_;
  std::vector<T*> inactive_;
  std::unordered_set<T*> active_;
  std::size_t total_ = 0;
};

}  // namespace platform::di
