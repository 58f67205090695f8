/*
 * Implements the parts of game objects that need the world: creation, activation, messages,
 * destruction, moving to the persistent scene and lookup by name. Changes to the hierarchy are
 * passed to World, which does the bookkeeping. Lookups walk the loaded scenes first and the
 * persistent scene last. A thread-local owner pointer lets a component's constructor find its
 * object before it is attached.
 */
#include "platform/engine/GameObject.h"

#include <thread>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine {
namespace detail {
namespace {
thread_local GameObject* constructingOwner = nullptr;
}

// Saving the previous owner lets scopes nest: a component's constructor may add a component to
// another object, and the outer owner is back afterwards. The destructor restores it even when a
// constructor throws.
ComponentConstruction::ComponentConstruction(GameObject& owner) : previous(constructingOwner) {
  constructingOwner = &owner;
}
ComponentConstruction::~ComponentConstruction() { constructingOwner = previous; }

GameObject* ConstructingOwner() { return constructingOwner; }

std::vector<GameObject*> SearchRoots() {
  World& world = World::Current();
  std::vector<GameObject*> roots;
  for (Scene* scene : world.Scenes().LoadedScenes())
    roots.insert(roots.end(), scene->RootObjects().begin(), scene->RootObjects().end());
  const auto& persistent = world.PersistentScene().RootObjects();
  roots.insert(roots.end(), persistent.begin(), persistent.end());
  return roots;
}
}  // namespace detail

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent, nullptr, false, nullptr);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The flag must be set first, since the refresh works out the hierarchy state from it.
  World::Current().RefreshActive(*this);
}

bool GameObject::IsPersistent() const { return scene_->GetKind() == Scene::Kind::Persistent; }

Component* GameObject::GetComponent(std::type_index type) const {
  // Compares exact types, so a derived component does not match here, unlike in the template
  // GetComponent, which casts.
  for (const auto& c : components_)
    if (!c->dying_ && std::type_index(typeid(*c)) == type) return c.get();
  return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  // Taken before the move, which leaves the pointer empty.
  Component& c = *component;
  World::Current().AttachComponent(*this, std::move(component));
  return c;
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
  bool handled = false;
  // Handlers may add or destroy components, which would upset a loop over components_ itself. The
  // Refs turn null for destroyed ones, and components added meanwhile do not get this message.
  std::vector<Ref<Component>> snapshot(components_.size());
  for (std::size_t i = 0; i < components_.size(); ++i) snapshot[i] = components_[i].get();
  for (const auto& ref : snapshot) {
    Component* c = ref.Get();
    if (!c) continue;
    // OnMessage stands left of the ||, so later components are still called once one has handled
    // the message.
    Guarded("message handler", [&] { handled = c->OnMessage(method, argument) || handled; });
  }
  return handled;
}

void Destroy(Object* object, float delay) {
  if (object) World::Current().RequestDestroy(*object, delay);
}

void DestroyImmediate(Object* object) {
  if (object) World::Current().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject& object) {
  // A child shares its root's scene, so the whole tree has to move.
  Transform& root = object.GetTransform().Root();
  GameObject& go = root.GetGameObject();
  World& world = World::Current();
  if (go.GetScene().GetKind() == Scene::Kind::Persistent) return;
  if (go.GetScene().GetKind() == Scene::Kind::Asset) {
    log::Error("DontDestroyOnLoad on a template asset (\"{}\") is ignored", go.GetName());
    return;
  }
  // Detach comes before attaching, so the old scene does not keep the object among its roots. The
  // refresh comes last because active state also depends on the scene.
  world.Detach(go);
  world.AttachTo(go, nullptr, world.PersistentScene(), -1);
  world.RefreshActive(go);
}

namespace {
GameObject* FindInChildren(Transform& from, std::string_view name) {
  for (Transform* child : from.Children()) {
    GameObject& go = child->GetGameObject();
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
    // skipped.
    if (!go.ActiveInHierarchy()) continue;
    if (go.GetName() == name) return &go;
    if (GameObject* found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}

GameObject* FindInScene(const Scene& scene, std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    // "/Canvas/Panel/Eye" splits into the root name "Canvas" and the rest "Panel/Eye". For
    // "/Canvas" no slash is left, and substr takes the whole string as the root name.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : scene.RootObjects()) {
      // Roots may share a name, so a root where the rest of the path is missing or inactive does
      // not end the search.
      if (root->GetName() != rootName) continue;
      GameObject* go = root;
      if (slash != std::string_view::npos) {
        Transform* t = root->GetTransform().Find(path.substr(slash + 1));
        go = t ? &t->GetGameObject() : nullptr;
      }
      if (go && go->ActiveInHierarchy()) return go;
    }
    return nullptr;
  }
  for (GameObject* root : scene.RootObjects()) {
    if (!root->ActiveInHierarchy()) continue;
    if (root->GetName() == nameOrPath) return root;
    // Depth-first: a match deep under an earlier root wins over a later root of that name.
    if (GameObject* found = FindInChildren(root->GetTransform(), nameOrPath)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* FindGameObject(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  World& world = World::Current();
  for (Scene* scene : world.Scenes().LoadedScenes())
    if (GameObject* go = FindInScene(*scene, nameOrPath)) return go;
  return FindInScene(world.PersistentScene(), nameOrPath);
}

}  // namespace platform::engine
