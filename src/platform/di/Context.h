#pragma once
// A context: a named container with installers and the lifecycle of what it binds.
//
// The process has one project context (no parent), started first and ended at exit; each scene has a
// context whose parent is the project context or another scene's ("Ui" resolves from "Game", both from
// the project). A parent must be running when its child starts; ending a parent ends its running
// children first (the most recently created first).
//
// Start(), in this order:
//   1. the installers' InstallBindings, in attach order (an installer may resolve earlier bindings);
//   2. hooks.injectScene(context): the engine injects the scene's components in hierarchy order
//      (context.Inject(component) runs each one's injection methods);
//   3. non-lazy bindings are created, in declaration order;
//   4. hooks.objectsCreated(context): the engine's component-created callbacks;
//   5. every binding with a lifecycle contract (Lifecycle.h) is created if it was lazy, in declaration
//      order; then Initialize runs in declaration order.
// Then, once per frame, Tick() and LateTick() (and FixedTick() per physics step) call their objects in
// declaration order. End() calls Dispose in REVERSE declaration order (an object is disposed before the
// ones bound ahead of it, which it may still use), then destroys the owned objects in reverse creation
// order. A plain binding without lifecycle contracts gets none of these calls.
//
// Each lifecycle call is a catch-and-log boundary: a throwing Initialize, Tick or Dispose is logged and
// the others still run. A configuration error during Start (missing binding, throwing constructor,
// throwing installer) propagates as an exception; End() (or the destructor) still destroys what was
// created. The destructor ends a context that was not ended. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Installer.h"

namespace platform::di {

class Context {
 public:
  struct StartHooks {
    std::function<void(Context&)> injectScene;     // step 2
    std::function<void(Context&)> objectsCreated;  // step 4
  };
  enum class State { Created, Starting, Running, Ended };

  explicit Context(std::string name, Context* parent = nullptr);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const std::string& Name() const { return container_.Name(); }
  Context* Parent() const { return parent_; }
  Container& GetContainer() { return container_; }
  State GetState() const { return state_; }

  // Installers run in the order attached. A referenced installer must outlive Start().
  void AddInstaller(Installer& installer);
  void AddInstaller(std::unique_ptr<Installer> installer);

  void Start(const StartHooks& hooks = {});
  void Tick();
  void LateTick();
  void FixedTick();
  void End();

  // Runs an existing object's injection methods against this context (scene components, assets).
  template <class T>
  void Inject(T& object) {
    container_.Inject(object);
  }

 private:
  template <class I>
  struct Entry {
    I* object;
    std::string where;
  };

  void CollectLifecycle();
  template <class I>
  void Collect(detail::Binding& b, std::vector<Entry<I>>& list, const char* method);
  template <class I, class M>
  void Run(std::vector<Entry<I>>& list, M method);

  Container container_;
  Context* parent_;
  std::vector<Context*> children_;  // running or not, in construction order
  std::vector<std::unique_ptr<Installer>> ownedInstallers_;
  std::vector<Installer*> installers_;
  State state_ = State::Created;
  bool ticking_ = false;
  std::vector<Entry<IInitializable>> initializables_;
  std::vector<Entry<ITickable>> tickables_;
  std::vector<Entry<ILateTickable>> lateTickables_;
  std::vector<Entry<IFixedTickable>> fixedTickables_;
  std::vector<Entry<IDisposable>> disposables_;
};

}  // namespace platform::di
