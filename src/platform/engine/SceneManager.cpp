#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/ContainerInjector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::engine {

struct SceneManager::Entry {
  std::unique_ptr<Scene> scene;
  std::unique_ptr<di::Context> context;
  std::unique_ptr<IComponentInjector> injector;
};

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder, SceneOptions options) {
  registry_[std::move(name)] = Registration{std::move(builder), std::move(options)};
}

bool SceneManager::IsRegistered(std::string_view name) const { return registry_.contains(std::string(name)); }

void SceneManager::SetProjectContext(di::Context* context) {
  project_ = context;
  projectInjector_ = context ? std::make_unique<ContainerInjector>(context->GetContainer()) : nullptr;
  world_.PersistentScene().SetInjector(projectInjector_.get());
}

void SceneManager::StartProjectContext(di::Context& context) {
  SetProjectContext(&context);
  world_.PushBuildingScene(&world_.PersistentScene());
  try {
    context.Start();
  } catch (...) {
    world_.PopBuildingScene();
    throw;
  }
  world_.PopBuildingScene();
}

void SceneManager::LoadScene(std::string_view name) { Enqueue(name, LoadSceneMode::Single, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return Enqueue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return Enqueue(name, LoadSceneMode::Additive, true);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(std::string_view name, LoadSceneMode mode, bool unload) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!unload && !IsRegistered(name)) {
    log::Error("scene \"{}\" cannot be loaded: no such scene is registered", name);
    operation->Finish(true);
    return operation;
  }
  Op op;
  op.name = std::string(name);
  op.mode = mode;
  op.unload = unload;
  op.operation = operation;
  ops_.push_back(std::move(op));
  return operation;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& e : scenes_)
    if (e->scene->IsActivated()) out.push_back(e->scene.get());
  return out;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& e : scenes_)
    if (e->scene->IsActivated() && e->scene->Name() == name) return e->scene.get();
  return nullptr;
}

Scene* SceneManager::ActiveScene() const { return active_; }

void SceneManager::SetActiveScene(Scene& scene) {
  if (FindEntry(&scene) && scene.IsActivated()) active_ = &scene;
}

SceneManager::Entry* SceneManager::FindEntry(const Scene* scene) const {
  for (const auto& e : scenes_)
    if (e->scene.get() == scene) return e.get();
  return nullptr;
}

di::Context* SceneManager::ContextOf(const Scene& scene) const {
  Entry* e = FindEntry(&scene);
  return e ? e->context.get() : nullptr;
}

// ---- the scene step ------------------------------------------------------------------------------

void SceneManager::Step() {
  if (stepping_ || ops_.empty()) return;
  stepping_ = true;
  // Operations requested while this step runs wait for the next one.
  const std::size_t count = ops_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Op& op = ops_[i];
    if (op.operation->IsDone()) continue;
    if (op.unload) {
      Entry* target = nullptr;
      for (auto& e : scenes_)
        if (e->scene->Name() == op.name) {
          target = e.get();
          break;
        }
      if (!target) {
        log::Warning("scene \"{}\" cannot be unloaded: it is not loaded", op.name);
        op.operation->Finish(true);
        continue;
      }
      Unload(*target);
      op.operation->Finish(false);
      continue;
    }
    if (!op.built) {
      if (!Build(ops_[i])) continue;
    }
    // Code that allows a held load runs after this step, so its scene activates in a later frame.
    if (!ops_[i].operation->AllowSceneActivation()) continue;
    Activate(ops_[i]);
  }
  std::erase_if(ops_, [](const Op& op) { return op.operation->IsDone(); });
  stepping_ = false;
}

bool SceneManager::Build(Op& op) {
  const Registration& reg = registry_.at(op.name);
  if (op.mode == LoadSceneMode::Single && op.operation->AllowSceneActivation()) {
    // A single-mode load that may activate at once: clear the stage before building.
    UnloadAllExcept(nullptr);
  }
  di::Context* parent = project_;
  if (!reg.options.parentScene.empty()) {
    Scene* parentScene = GetSceneByName(reg.options.parentScene);
    Entry* parentEntry = parentScene ? FindEntry(parentScene) : nullptr;
    if (parentEntry && parentEntry->context) {
      parent = parentEntry->context.get();
    } else {
      log::Error("scene \"{}\": its parent scene \"{}\" is not loaded; using the project context", op.name,
                 reg.options.parentScene);
    }
  }
  auto entry = std::make_unique<Entry>();
  entry->scene = std::make_unique<Scene>(op.name, Scene::Kind::Regular);
  entry->context = std::make_unique<di::Context>(op.name, parent);
  entry->injector = std::make_unique<ContainerInjector>(entry->context->GetContainer());
  Scene& scene = *entry->scene;
  scene.SetInjector(entry->injector.get());
  scenes_.push_back(std::move(entry));
  Entry& placed = *scenes_.back();

  SceneSetup setup{scene, *placed.context};
  world_.PushBuildingScene(&scene);
  std::string builderError = "its builder failed";
  const bool ok = Guarded("scene builder", [&] {
    try {
      reg.builder(setup);
    } catch (const std::exception& e) {
      log::Error("scene \"{}\": its builder failed", op.name);
      builderError += std::string(": ") + e.what();
      throw;
    } catch (...) {
      log::Error("scene \"{}\": its builder failed", op.name);
      throw;
    }
  });
  world_.PopBuildingScene();
  scene.loaded_ = true;
  op.built = &scene;
  op.operation->progress_ = 0.9f;
  if (!ok) {
    Unload(placed);
    op.operation->Finish(true);
    SceneFailed.Raise(op.name, builderError);
    return false;
  }
  return true;
}

void SceneManager::Activate(Op& op) {
  Entry* entry = FindEntry(op.built);
  if (!entry) {
    op.operation->Finish(true);
    return;
  }
  if (op.mode == LoadSceneMode::Single) {
    UnloadAllExcept(entry);
    core::GetClock().MarkSceneLoaded();
  }
  Scene& scene = *entry->scene;
  di::Context& context = *entry->context;
  di::Context::StartHooks hooks;
  hooks.injectScene = [this, &scene](di::Context&) {
    for (GameObject* go : world_.ObjectsInHierarchyOrder(scene))
      for (const auto& c : go->Components()) scene.Injector()->InjectComponent(*c);
  };
  hooks.objectsCreated = [this, &scene](di::Context&) { world_.ActivateScene(scene); };
  bool started = false;
  std::string error = "its context failed to start";
  // Objects the context's bindings create while it starts belong to this scene.
  world_.PushBuildingScene(&scene);
  try {
    context.Start(hooks);
    started = true;
  } catch (const std::exception& e) {
    error += std::string(": ") + e.what();
  } catch (...) {
  }
  world_.PopBuildingScene();
  if (!started) {
    log::Error("scene \"{}\": {}", op.name, error);
    op.operation->Finish(true);
    SceneFailed.Raise(op.name, error);
    return;
  }
  if (!scene.IsActivated()) world_.ActivateScene(scene);
  if (!active_ || op.mode == LoadSceneMode::Single) active_ = &scene;
  SceneLoaded.Raise(scene);
  op.operation->Finish(false);
}

void SceneManager::Unload(Entry& entry) {
  Scene* scene = entry.scene.get();
  const std::string name = scene->Name();
  // Pending loads of this very scene lose it.
  for (auto& op : ops_)
    if (op.built == scene) {
      op.built = nullptr;
      if (!op.operation->IsDone()) op.operation->Finish(true);
    }
  if (entry.context) {
    try {
      entry.context->End();
    } catch (const std::exception& e) {
      log::Error("scene \"{}\": ending its context failed: {}", name, e.what());
    }
  }
  std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
  for (const auto& ref : roots)
    if (GameObject* go = ref.Get()) world_.DestroyNow(*go);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& e) { return e.get() == &entry; });
  std::unique_ptr<Entry> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == scene) {
    active_ = nullptr;
    for (const auto& e : scenes_)
      if (e->scene->IsActivated()) {
        active_ = e->scene.get();
        break;
      }
  }
  const bool wasActivated = scene->IsActivated();
  owned.reset();
  if (wasActivated) SceneUnloaded.Raise(name);
}

void SceneManager::UnloadAllExcept(Entry* keep) {
  std::vector<Scene*> doomed;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (it->get() != keep && (*it)->scene->IsActivated()) doomed.push_back((*it)->scene.get());
  for (Scene* scene : doomed)
    if (Entry* e = FindEntry(scene)) Unload(*e);
}

void SceneManager::UnloadAll() {
  ops_.clear();
  while (!scenes_.empty()) Unload(*scenes_.back());
}

// ---- container ticks -----------------------------------------------------------------------------

template <class M>
void SceneManager::TickAll(M method) {
  if (project_ && project_->GetState() == di::Context::State::Running) (project_->*method)();
  const std::int64_t frame = core::GetClock().FrameCount();
  std::vector<di::Context*> contexts;
  for (const auto& e : scenes_)
    if (e->scene->IsActivated() && e->scene->ActivatedFrame() < frame && e->context &&
        e->context->GetState() == di::Context::State::Running)
      contexts.push_back(e->context.get());
  for (di::Context* c : contexts) {
    // A context may have ended through an earlier one's tick (unloads are deferred, so only by error).
    bool alive = false;
    for (const auto& e : scenes_) alive = alive || e->context.get() == c;
    if (alive && c->GetState() == di::Context::State::Running) (c->*method)();
  }
}

void SceneManager::TickContexts() { TickAll(&di::Context::Tick); }
void SceneManager::LateTickContexts() { TickAll(&di::Context::LateTick); }
void SceneManager::FixedTickContexts() { TickAll(&di::Context::FixedTick); }

}  // namespace platform::engine
