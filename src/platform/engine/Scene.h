#pragma once
// Scenes: sets of root objects that are built, activated and ended together (see SceneManager).
//
// A regular scene is built by its registered builder and activated when its load is allowed to
// finish; its objects are active in the hierarchy only from activation on. The persistent scene
// ("DontDestroyOnLoad") is always activated and survives single-mode loads. The asset scene holds the
// built copies of templates that are read without being instantiated; it is never activated, so
// nothing in it gets callbacks, and it is not a loaded scene.
//
// A scene may carry an injector (its container context): template instances placed into the scene are
// injected through it before any of their callbacks run.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::engine {

class Component;
class GameObject;

// Injects one component from a container context (the scene context adapter implements it).
class IComponentInjector {
 public:
  virtual ~IComponentInjector() = default;
  virtual void InjectComponent(Component& component) = 0;
};

class Scene {
 public:
  enum class Kind { Regular, Persistent, Asset };

  Scene(std::string name, Kind kind);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  // Built (its objects exist).
  bool IsLoaded() const { return loaded_; }
  // Activated: its objects can be active in the hierarchy.
  bool IsActivated() const { return activated_; }
  // The frame in which the scene was activated (-1 before).
  std::int64_t ActivatedFrame() const { return activatedFrame_; }

  const std::vector<GameObject*>& RootObjects() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

  IComponentInjector* Injector() const { return injector_; }
  void SetInjector(IComponentInjector* injector) { injector_ = injector; }

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;

  std::string name_;
  Kind kind_;
  bool loaded_ = false;
  bool activated_ = false;
  std::int64_t activatedFrame_ = -1;
  std::vector<GameObject*> roots_;
  IComponentInjector* injector_ = nullptr;
};

}  // namespace platform::engine
