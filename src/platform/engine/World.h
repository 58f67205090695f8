#pragma once
// The engine's object world: every game object, component, scene and engine subsystem of one run.
//
// One World is current at a time (World::Current()); the program makes one at start-up and each test
// makes its own. Creating a World makes it current; destroying it tears everything down with the
// callbacks (scenes unloaded, then the persistent and asset scenes) and makes the previous one current
// again. Everything here runs on the main thread.
//
// The frame driver (Runtime) calls the phase methods; game code uses GameObject, Component,
// Destroy and the subsystem accessors (GetInput(), GetSceneManager(), ...), which go through the
// current world.
//
// Sections: current world · subsystems · objects · frame phases · application callbacks · internals
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace platform::engine {

class Application;
class AudioSystem;
class CommandRegistry;
class Component;
class GameObject;
class Input;
class Object;
class Physics;
class RemoteSettings;
class RenderSettings;
class Resources;
class SceneManager;
class ShaderGlobals;
class Templates;
class Transform;
class Graphics;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- current world
  // The current world; a programming error (std::logic_error) when there is none.
  static World& Current();
  static bool HasCurrent();

  // ---- subsystems
  SceneManager& Scenes();
  Templates& GetTemplates();
  Resources& GetResources();
  Input& GetInput();
  Application& GetApplication();
  ShaderGlobals& GetShaderGlobals();
  RenderSettings& GetRenderSettings();
  Graphics& GetGraphics();
  Physics& GetPhysics();
  AudioSystem& GetAudio();
  CommandRegistry& GetCommands();
  RemoteSettings& GetRemoteSettings();
  Scene& PersistentScene() { return persistent_; }
  // The subsystems' internals (engine use only; see WorldSystems.h).
  struct Systems;
  Systems& InternalSystems() { return *systems_; }
  Scene& AssetScene() { return assets_; }

  // ---- objects
  using TransformFactory = std::function<std::unique_ptr<Transform>(GameObject& owner)>;
  // A new object under `parent`, else a root of `scene` (nullptr: SceneForNewRoot()). A held object
  // stays out of the active hierarchy until ReleaseHold. The factory makes its transform (nullptr: a
  // plain Transform).
  GameObject& CreateObject(std::string name, Transform* parent, Scene* scene, bool held,
                           const TransformFactory& makeTransform);
  // Where a new root goes: the scene being built, else the active scene, else the persistent scene.
  Scene& SceneForNewRoot();
  std::size_t ObjectCount() const { return objects_.size(); }
  // Objects of `scene` in hierarchy order (roots in order, each depth-first), inactive included.
  std::vector<GameObject*> ObjectsInHierarchyOrder(const Scene& scene) const;

  // ---- frame phases (called by Runtime, in this order within a frame)
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  void RunDestroys();

  // ---- application callbacks, to every active and enabled component
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // ---- destruction (see Destroy / DestroyImmediate)
  void RequestDestroy(Object& object, float delay);
  void DestroyNow(Object& object);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend class Templates;
  friend class Template;
  friend class Runtime;
  friend void DontDestroyOnLoad(GameObject& object);
  struct RoutineEntry;
  struct InvokeEntry;
  struct DelayedDestroy;
  struct PendingDestroy;

  // Activation.
  void RefreshActive(GameObject& go);
  void ApplyComponentState(Component& c);
  void AttachComponent(GameObject& go, std::unique_ptr<Component> component);
  void ReleaseHold(GameObject& root);
  void ActivateScene(Scene& scene);
  void SwapTransform(GameObject& go, std::unique_ptr<Transform> fresh);
  void PushBuildingScene(Scene* scene) { building_.push_back(scene); }
  void PopBuildingScene() { building_.pop_back(); }

  // Hierarchy.
  void Detach(GameObject& go);
  void AttachTo(GameObject& go, Transform* parent, Scene& scene, int siblingIndex);
  void SetSceneRecursive(GameObject& go, Scene& scene);

  // Destruction.
  void DestroyObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void FreeComponentRecords(Component& c);
  void FreeObject(GameObject& go);
  void CompactBehaviours();
  void Teardown();

  // Routines and repeating calls.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineHandle handle);
  void StopRoutines(Component& owner);
  void ResumeRoutine(std::size_t index);
  void FinishRoutine(std::size_t index);
  void CompactRoutines();
  void AddInvoke(Component& owner, std::function<void()> call, float delay, float interval);
  void CancelInvokes(Component& owner);
  void RunInvokes();

  std::unique_ptr<Systems> systems_;
  World* previous_ = nullptr;
  Scene persistent_{"DontDestroyOnLoad", Scene::Kind::Persistent};
  Scene assets_{"Assets", Scene::Kind::Asset};
  std::vector<Scene*> building_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> behaviours_;  // update order; nullptr holes until compaction
  std::size_t behaviourHoles_ = 0;
  std::vector<Component*> startQueue_;

  std::vector<RoutineEntry> routines_;
  bool iteratingRoutines_ = false;
  std::uint64_t nextRoutineId_ = 1;
  std::vector<InvokeEntry> invokes_;
  bool iteratingInvokes_ = false;

  std::vector<PendingDestroy> destroyQueue_;
  std::vector<DelayedDestroy> delayed_;
  bool tearingDown_ = false;
};

struct World::RoutineEntry {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  core::LifetimeRef ownerLife;
  Routine::Handle handle;
  bool running = false;
  bool stop = false;
};

struct World::InvokeEntry {
  Component* owner = nullptr;
  core::LifetimeRef ownerLife;
  std::function<void()> call;
  double nextDue = 0.0;
  double interval = 0.0;
  bool cancelled = false;
};

struct World::PendingDestroy {
  Object* object;
  core::LifetimeRef life;
};

struct World::DelayedDestroy {
  double due;
  Object* object;
  core::LifetimeRef life;
};

}  // namespace platform::engine
