#pragma once
// Templates (prefabs): object trees built by C++ builders registered by name, and their instances.
//
//   templates.Register("FlyMoney", [](GameObject& root) {
//     auto& icon = GameObject::Create("Icon", &root.GetTransform());
//     root.AddComponent<FlyMoney>().icon = &icon.AddComponent<Image>();   // an internal reference
//   });
//   Template fly = GetTemplates().Find("FlyMoney");
//   FlyMoney& copy = fly.Instantiate<FlyMoney>(&parent, position, rotation);
//
// Design: an instance is made by running the builder again for a fresh root, so every reference the
// builder sets up between the template's own objects points into the new copy by construction (no
// cloning, no remap table). A builder must therefore depend only on its arguments; run-time changes
// made to one instance (or to the template's asset) never reach other instances.
//
// Instantiate, in this order: a root named after the template is created under `parent` (nullptr: a
// root of the scene new objects go to) and held out of the active hierarchy; the builder runs; the
// root's pose is set (the local pose the builder left, or the given world position and rotation); if
// the copy's scene is activated, every component of the copy is injected from the scene's context
// (persistent scene: the project context) in hierarchy order (InstantiateInjected: through the given
// injector, whatever the scene's state); then the hold is released, so Awake and
// OnEnable run for the active parts, in hierarchy order, after all injection. The copy keeps the
// template's active flag: a root the builder left inactive stays inactive. In a scene that is not yet
// activated the copy is injected and activated with the rest of the scene. A builder that throws
// leaves nothing behind and the exception reaches the caller.
//
// Asset() is the template's own copy, built once on first use in the asset scene: readable (for example
// its root component) but never active, never injected. ReleaseAsset() destroys it; the next Asset()
// builds it again.
//
// An unknown name gives an empty Template (logged, naming it); instantiating an empty Template is a
// programming error (std::logic_error).
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Ref.h"

namespace platform::engine {

class GameObject;
class IComponentInjector;
class Scene;
class Transform;
class World;

using TemplateBuilder = std::function<void(GameObject& root)>;

class Template {
 public:
  Template() = default;

  const std::string& Name() const;
  explicit operator bool() const { return static_cast<bool>(record_); }

  GameObject& Instantiate(Transform* parent = nullptr) const;
  GameObject& Instantiate(Transform* parent, glm::vec3 position, glm::quat rotation) const;
  // The same, returning the copy's root component of type T (a programming error when it has none).
  template <class T>
  T& Instantiate(Transform* parent = nullptr) const;
  template <class T>
  T& Instantiate(Transform* parent, glm::vec3 position, glm::quat rotation) const;

  // The same, injected through `injector` (a binding's or a pool's container) whatever the state of
  // the copy's scene.
  GameObject& InstantiateInjected(IComponentInjector& injector, Transform* parent = nullptr) const;
  GameObject& InstantiateInjected(IComponentInjector& injector, Transform* parent, glm::vec3 position,
                                  glm::quat rotation) const;

  GameObject& Asset() const;
  template <class T>
  T* AssetRoot() const;
  bool AssetBuilt() const;
  void ReleaseAsset() const;

  bool operator==(const Template& o) const { return record_ == o.record_; }

 private:
  friend class Templates;
  struct Record {
    std::string name;
    TemplateBuilder builder;
    Ref<GameObject> asset;
  };
  explicit Template(std::shared_ptr<Record> record) : record_(std::move(record)) {}
  GameObject& Make(Transform* parent, const std::optional<std::pair<glm::vec3, glm::quat>>& pose,
                   IComponentInjector* injector) const;
  // Runs the builder on `root` with `scene` as the scene the objects it makes go to. A builder that
  // throws takes the root, and whatever it built under it, with it.
  void RunBuilder(World& world, const Ref<GameObject>& root, Scene& scene) const;
  template <class T>
  static T& RootComponent(GameObject& root, const std::string& name);

  std::shared_ptr<Record> record_;
};

class Templates {
 public:
  explicit Templates(World&) {}
  // Registers (or replaces) the builder of `name`; templates already handed out keep the old builder.
  void Register(std::string name, TemplateBuilder builder);
  bool Contains(std::string_view name) const;
  // The template, or an empty one (logged) when the name is unknown.
  Template Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Template::Record>> records_;
};

Templates& GetTemplates();

}  // namespace platform::engine

#include "platform/engine/GameObject.h"

namespace platform::engine {

template <class T>
T& Template::RootComponent(GameObject& root, const std::string& name) {
  T* c = root.GetComponent<T>();
  if (!c) throw std::logic_error("template \"" + name + "\" has no root component of the asked type");
  return *c;
}

template <class T>
T& Template::Instantiate(Transform* parent) const {
  return RootComponent<T>(Instantiate(parent), Name());
}

template <class T>
T& Template::Instantiate(Transform* parent, glm::vec3 position, glm::quat rotation) const {
  return RootComponent<T>(Instantiate(parent, position, rotation), Name());
}

template <class T>
T* Template::AssetRoot() const {
  return Asset().GetComponent<T>();
}

}  // namespace platform::engine
