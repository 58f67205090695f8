#pragma once
// Memory pools of scene components (the container's MemoryPool with engine items).
//
//   class FlyMoneyMemoryPool : public engine::ComponentPool<FlyMoney> {
//    public:
//     using ComponentPool::ComponentPool;
//   };
//   c.BindMemoryPool<FlyMoneyMemoryPool>(20).WithArguments(
//       engine::ComponentPoolSettings{flyMoneyTemplate, "MemoryPool.FlyMoney"});
//
// An item is a copy of the template whose root carries a T, injected from the pool's container before
// its Awake, kept inactive under a group object named `groupName` (made on the first item, in the
// scene new objects go to) or under `parent` when given. Spawn activates it, Despawn deactivates it
// (after Reinitialize / OnDespawned as MemoryPool says). A template without a T at its root is a
// configuration error (di::Error).
#include <string>

#include "platform/di/MemoryPool.h"
#include "platform/engine/Bindings.h"

namespace platform::engine {

struct ComponentPoolSettings {
  Template item;
  std::string groupName;
  Transform* parent = nullptr;
};

template <class T, class... Args>
class ComponentPool : public di::MemoryPool<T, Args...> {
 public:
  using Deps = di::Deps<ComponentPoolSettings>;
  explicit ComponentPool(ComponentPoolSettings settings) : settings_(std::move(settings)) {}

 protected:
  T& CreateItem() override {
    T& item = bind::FromTemplate<T>(this->GetContainer(), settings_.item, Parent());
    item.GetGameObject().SetActive(false);
    return item;
  }
  void Activate(T& item) override { item.GetGameObject().SetActive(true); }
  void Deactivate(T& item) override { item.GetGameObject().SetActive(false); }

 private:
  Transform* Parent() {
    if (settings_.parent) return settings_.parent;
    if (settings_.groupName.empty()) return nullptr;
    if (!group_) group_ = &GameObject::Create(settings_.groupName).GetTransform();
    return group_.Get();
  }

  ComponentPoolSettings settings_;
  Ref<Transform> group_;
};

}  // namespace platform::engine
