#pragma once
// Game objects: named nodes of a scene with a transform, an active flag and ordered components.
//
//   GameObject& box = GameObject::Create("Box", &parent.GetTransform());
//   auto& view = box.AddComponent<BoxView>(args...);
//   box.SetActive(false);
//   Destroy(&box);               // gone at the end of the frame
//
// What a caller may rely on:
//   - ActiveSelf is the object's own flag; ActiveInHierarchy is true when the object and all its
//     parents are active, it is not held (a template instance under construction), and its scene is
//     activated. A change of either reaches every child; enable callbacks follow it (Component.h),
//     parents before children, components in the order they were added.
//   - Objects are owned by the world; a scene owns its root objects. Create puts a new root into the
//     scene being built (scene builders, templates), else the active scene, else the persistent scene.
//   - Destroy is deferred to the end of the frame; DestroyImmediate is for tools. A destroyed object's
//     Ref handles test false. Destroying an object destroys its children.
//   - DontDestroyOnLoad moves the object's root into the persistent scene, which single-mode scene
//     loads leave alone.
//   - GetHashCode is stable for the life of the instance.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new active object under `parent` (nullptr: a root; see above for its scene).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a transform of type TTransform (for example a UI rectangle).
  template <class TTransform>
  static GameObject& CreateWith(std::string name, Transform* parent = nullptr);

  const std::string& GetName() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Transform& GetTransform() const { return *transform_; }
  // Replaces the transform by a TTransform that keeps the local pose, parent, children and sibling
  // place. Refs to the old transform test false afterwards.
  template <class TTransform>
  TTransform& ReplaceTransform();

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // "Static for the renderer": a hint that the object does not move.
  bool IsStatic() const { return isStatic_; }
  void SetStatic(bool isStatic) { isStatic_ = isStatic; }

  Scene& GetScene() const { return *scene_; }
  // In the persistent scene (survives single-mode scene loads).
  bool IsPersistent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  // The first component whose exact type is `type`.
  Component* GetComponent(std::type_index type) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then the children depth-first in sibling order. Without includeInactive, objects
  // that are not active in the hierarchy are skipped.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then the parents upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // All components in the order they were added; index 0 is the transform.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Delivers a named message to every component's OnMessage; true when one handled it.
  bool SendMessage(std::string_view method, std::string_view argument = {});

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(std::string name, Scene& scene);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  Component& Attach(std::unique_ptr<Component> component);

  std::string name_;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;
  bool dying_ = false;
  bool isStatic_ = false;
  std::size_t worldIndex_ = 0;
};

// Requests destruction of an object or component at the end of the frame, or after `delay` seconds
// of game time. A null pointer, or an object already destroyed, is ignored. A transform cannot be
// destroyed on its own (logged).
void Destroy(Object* object, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  Destroy(ref.Get(), delay);
}
// Destroys at once, with the callbacks (tools; never while the object's own callbacks run).
void DestroyImmediate(Object* object);
// Moves the object's root, with all its children, into the persistent scene.
void DontDestroyOnLoad(GameObject& object);

// An active object by name ("Eye") or by path from a root ("Canvas/Panel/Eye", a leading "/"
// allowed), searched in the loaded scenes in load order and then the persistent scene; nullptr when
// none.
GameObject* FindGameObject(std::string_view nameOrPath);

// Components of type T in the loaded scenes (load order) and then the persistent scene, each scene's
// objects in hierarchy order. Without includeInactive only objects active in the hierarchy count.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

// ---- template definitions ----------------------------------------------------------------------

namespace detail {
// Hierarchy access for the templates below (Transform may still be incomplete where they are defined).
const std::vector<Transform*>& ChildrenOf(const Transform& t);
const Transform* ParentOf(const Transform& t);
GameObject& ObjectOf(const Transform& t);
// Roots of the loaded scenes in load order, then of the persistent scene.
std::vector<GameObject*> SearchRoots();

// Runs the world's bookkeeping around the construction of a component (so its constructor already
// knows its object).
struct ComponentConstruction {
  explicit ComponentConstruction(GameObject& owner);
  ~ComponentConstruction();
  GameObject* previous;
};
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform (see ReplaceTransform)");
  std::unique_ptr<T> component;
  {
    detail::ComponentConstruction scope(*this);
    component = std::make_unique<T>(std::forward<Args>(args)...);
  }
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : detail::ChildrenOf(*transform_)) {
    detail::ObjectOf(*child).CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = detail::ParentOf(*t)) {
    const GameObject& go = detail::ObjectOf(*t);
    if (!includeInactive && !go.activeInHierarchy_) continue;
    if (T* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : detail::SearchRoots()) {
    std::vector<T*> found = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* root : detail::SearchRoots())
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

}  // namespace platform::engine

#include "platform/engine/World.h"

namespace platform::engine {

template <class TTransform>
GameObject& GameObject::CreateWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return World::Current().CreateObject(std::move(name), parent, nullptr, false,
                                       [](GameObject& owner) -> std::unique_ptr<Transform> {
                                         detail::ComponentConstruction scope(owner);
                                         return std::make_unique<TTransform>();
                                       });
}

template <class TTransform>
TTransform& GameObject::ReplaceTransform() {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  std::unique_ptr<Transform> fresh;
  {
    detail::ComponentConstruction scope(*this);
    fresh = std::make_unique<TTransform>();
  }
  auto& ref = static_cast<TTransform&>(*fresh);
  World::Current().SwapTransform(*this, std::move(fresh));
  return ref;
}

}  // namespace platform::engine
