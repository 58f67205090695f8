#pragma once
// Placeholder factories: objects a consumer asks for fresh, built by the container.
//
// Factory<T, Args...>::Create(args...) builds a new T with the container the factory was bound in:
// constructor dependencies resolved (the call's arguments offered first, matched by exact type), then
// T's injection methods. The caller owns the result; it is never registered for lifecycle calls. Bind a
// factory like any class (it takes the Container& as its dependency), usually through a named subclass:
//
//   class ShowWindowCommandFactory : public di::Factory<ShowWindowCommand> { using Factory::Factory; };
//   c.Bind<ShowWindowCommandFactory>().AsSingle();
//
// Create is virtual, so a factory may build differently. The same construct-and-inject step is
// Container::Instantiate<T>(args...), for factories of several types.
//
// PooledFactory<Pool> is a factory served by a memory pool: Create(args...) spawns from the pool (the
// pool keeps the item; give it back with Despawn). Bind the pool with BindMemoryPool and the factory
// as a single.
#include <memory>
#include <utility>

#include "platform/di/Container.h"

namespace platform::di {

template <class T, class... Args>
class Factory {
 public:
  using Deps = di::Deps<Container&>;
  explicit Factory(Container& container) : container_(container) {}
  virtual ~Factory() = default;
  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;

  virtual std::unique_ptr<T> Create(Args... args) { return container_.Instantiate<T>(std::forward<Args>(args)...); }

 protected:
  Container& container_;
};

template <class Pool>
class PooledFactory {
 public:
  using Item = typename Pool::Item;
  using Deps = di::Deps<Pool&>;
  explicit PooledFactory(Pool& pool) : pool_(pool) {}
  virtual ~PooledFactory() = default;

  template <class... A>
  Item& Create(A&&... args) {
    return pool_.Spawn(std::forward<A>(args)...);
  }
  void Despawn(Item& item) { pool_.Despawn(item); }
  Pool& GetPool() const { return pool_; }

 private:
  Pool& pool_;
};

}  // namespace platform::di
