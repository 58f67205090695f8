/*
 * Keeps the game objects of one run in a flat owning list and drives their components through
 * wake-up, frame calls and destruction. Activation goes through RefreshActive, which walks down
 * the hierarchy and lets ApplyComponentState turn the active flag into Awake, OnEnable or
 * OnDisable and fill the queue that RunStarts empties. Callbacks may create, move or destroy
 * things, so loops use snapshots of Refs or plain indices and recheck lifetimes. Destroyed
 * components leave null holes and finished routines leave empty entries, compacted once nothing
 * iterates over them. RequestDestroy waits for RunDestroys; DestroyNow acts at once.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/di/TypeId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {
namespace {

// Worlds nest like a stack: each remembers in previous_ the world it displaced.
World* currentWorld = nullptr;

// A component callback as a catch-and-log boundary that names the component.
template <class F>
void Call(Component& c, const char* what, F&& f) {
  Guarded(what, [&] {
    try {
      f();
    } catch (...) {
      // typeid on the reference yields the dynamic type, so the log names the derived component.
      // The rethrow leaves the final handling to Guarded.
      log::Error("{} of {} on \"{}\" failed", what, di::Demangle(typeid(c)), c.GetName());
      throw;
    }
  });
}

// Puts a parent ahead of its children; DestroyObjectNow relies on this order when it frees a
// subtree backwards.
void CollectPreOrder(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.GetTransform().Children()) CollectPreOrder(child->GetGameObject(), out);
}

}  // namespace

// ---- current world -------------------------------------------------------------------------------

World::World() : systems_(std::make_unique<Systems>(*this)) {
  // The subsystems are built in the initializer list, before this line, so during their
  // construction Current() still names the previous world or throws.
  previous_ = currentWorld;
  currentWorld = this;
}

World::~World() {
  // Teardown runs while this world is still current and its subsystems still exist, because
  // OnDisable and OnDestroy callbacks may reach both through Current().
  Teardown();
  systems_.reset();
  if (currentWorld == this) currentWorld = previous_;
}

World& World::Current() {
  if (!currentWorld) throw std::logic_error("no engine world exists");
  return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

// ---- objects -------------------------------------------------------------------------------------

Scene& World::SceneForNewRoot() {
  // A null entry on top of the building stack counts as no scene and falls through to the active
  // one.
  if (!building_.empty() && building_.back()) return *building_.back();
  if (Scene* active = systems_->ActiveScene()) return *active;
  return persistent_;
}

// A parent decides the scene, and the scene argument then has no effect. The object is registered
// and attached before RefreshActive runs, so the first callbacks find it complete.
GameObject& World::CreateObject(std::string name, Transform* parent, Scene* scene, bool held,
                                const TransformFactory& makeTransform) {
  Scene& target = parent ? parent->GetGameObject().GetScene() : (scene ? *scene : SceneForNewRoot());
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), target));
  GameObject& go = *owned;
  go.held_ = held;
  std::unique_ptr<Transform> transform;
  if (makeTransform) {
    transform = makeTransform(go);
  } else {
    detail::ComponentConstruction scope(go);
    transform = std::make_unique<Transform>();
  }
  transform->isTransform_ = true;
  go.transform_ = transform.get();
  // The transform takes slot 0 of the component list, and RefreshActive and SwapTransform depend
  // on that. It gets no entry in behaviours_, so the frame phases pass it by.
  go.components_.push_back(std::move(transform));
  // The object records its own slot so that FreeObject can remove it without a search.
  go.worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  AttachTo(go, parent, target, -1);
  RefreshActive(go);
  return go;
}

std::vector<GameObject*> World::ObjectsInHierarchyOrder(const Scene& scene) const {
  std::vector<GameObject*> out;
  for (GameObject* root : scene.roots_) CollectPreOrder(*root, out);
  return out;
}

// Links an object that is in no sibling or root list; one that already has a place must go through
// Detach first. An index that is negative or beyond the end appends: with 3 siblings, -1 and 7
// both give place 3. The active state is not updated here, so the caller follows up with
// RefreshActive.
void World::AttachTo(GameObject& go, Transform* parent, Scene& scene, int siblingIndex) {
  Transform& t = *go.transform_;
  std::vector<Transform*>* siblings = nullptr;
  if (parent) {
    t.parent_ = parent;
    siblings = &parent->children_;
  } else {
    t.parent_ = nullptr;
  }
  if (&scene != go.scene_) SetSceneRecursive(go, scene);
  if (siblings) {
    const auto at = siblingIndex < 0 || siblingIndex > static_cast<int>(siblings->size())
                        ? siblings->end()
                        : siblings->begin() + siblingIndex;
    siblings->insert(at, &t);
  } else {
    auto& roots = scene.roots_;
    const auto at =
        siblingIndex < 0 || siblingIndex > static_cast<int>(roots.size()) ? roots.end() : roots.begin() + siblingIndex;
    roots.insert(at, &go);
  }
}

// Looks up the root list through go.scene_, so it must run before the object's scene is changed.
// The scene pointer itself stays as it was.
void World::Detach(GameObject& go) {
  Transform& t = *go.transform_;
  if (t.parent_) {
    std::erase(t.parent_->children_, &t);
    t.parent_ = nullptr;
  } else {
    std::erase(go.scene_->roots_, &go);
  }
}

void World::SetSceneRecursive(GameObject& go, Scene& scene) {
  go.scene_ = &scene;
  for (Transform* child : go.transform_->children_) SetSceneRecursive(child->GetGameObject(), scene);
}

// Replaces an object's transform while keeping its pose, stamps, children and sibling place. The
// children and the parent's child list hold raw pointers to the old transform, so both are
// redirected before it is freed. A root needs no such step, since root lists hold objects.
void World::SwapTransform(GameObject& go, std::unique_ptr<Transform> fresh) {
  Transform& old = *go.transform_;
  fresh->isTransform_ = true;
  fresh->localPosition_ = old.localPosition_;
  fresh->localRotation_ = old.localRotation_;
  fresh->localScale_ = old.localScale_;
  fresh->parent_ = old.parent_;
  fresh->children_ = std::move(old.children_);
  fresh->changeStamp_ = old.changeStamp_;
  fresh->resetStamp_ = old.resetStamp_;
  for (Transform* child : fresh->children_) child->parent_ = fresh.get();
  if (old.parent_) std::replace(old.parent_->children_.begin(), old.parent_->children_.end(), &old, fresh.get());
  go.transform_ = fresh.get();
  // Keeps the old transform alive to the end of the function, so its lifetime is ended before its
  // destructor runs.
  std::unique_ptr<Component> previous = std::move(go.components_.front());
  go.components_.front() = std::move(fresh);
  previous->dying_ = true;
  previous->EndLifetime();
}

// ---- activation ----------------------------------------------------------------------------------

void World::RefreshActive(GameObject& go) {
  const Transform* parent = go.transform_->parent_;
  const bool parentActive = parent ? parent->GetGameObject().activeInHierarchy_ : go.scene_->activated_;
  const bool now = go.activeSelf_ && !go.held_ && !go.dying_ && parentActive;
  if (now == go.activeInHierarchy_) return;
  // Stored before any callback, so a nested call compares against the new state and does not
  // repeat the work.
  go.activeInHierarchy_ = now;

  const core::LifetimeRef life = go.GetLifetime();
  if (go.components_.size() > 1) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(go.components_.size() - 1);
    // Starts at 1 to leave out the transform in slot 0.
    for (std::size_t i = 1; i < go.components_.size(); ++i) snapshot.emplace_back(go.components_[i].get());
    for (const auto& ref : snapshot) {
      if (!life.Alive() || go.activeInHierarchy_ != now) break;  // a callback changed things again
      if (Component* c = ref.Get()) ApplyComponentState(*c);
    }
  }
  if (!life.Alive() || go.transform_->children_.empty()) return;
  std::vector<Ref<Transform>> children(go.transform_->children_.begin(), go.transform_->children_.end());
  for (const auto& ref : children) {
    if (!life.Alive()) return;
    Transform* child = ref.Get();
    // A callback may have moved the child elsewhere; its new parent then determines its state.
    if (child && child->parent_ == go.transform_) RefreshActive(child->GetGameObject());
  }
}

// Brings one component in line with its object's active state. Awake runs once, on first
// activation, even for a disabled component; OnEnable and OnDisable then alternate, tracked by
// enabledCalled_. Each flag is set before its callback, so a re-entrant call cannot fire the same
// one twice.
void World::ApplyComponentState(Component& c) {
  if (c.isTransform_) return;
  GameObject& go = *c.gameObject_;
  const core::LifetimeRef life = c.GetLifetime();
  if (go.activeInHierarchy_ && !c.awoken_ && !c.dying_) {
    c.awoken_ = true;
    Call(c, "Awake", [&] { c.Awake(); });
    if (!life.Alive()) return;
  }
  // Computed after Awake, which may have disabled the component, deactivated the object or started
  // destruction.
  const bool on = go.activeInHierarchy_ && c.enabled_ && !c.dying_;
  if (on && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    // startQueued_ keeps one queue entry per component: off and on again before the first Start
    // does not add a second.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
    Call(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!on && c.enabledCalled_) {
    c.enabledCalled_ = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (!life.Alive()) return;
  // Disabling just the component leaves its routines running; they stop when the whole object goes
  // inactive.
  if (!go.activeInHierarchy_ && !go.held_) {
    if (c.routineCount_ > 0) StopRoutines(c);
  }
}

// Registers the component in the object and the update order before any callback runs. On an
// inactive object Awake waits until RefreshActive activates it.
void World::AttachComponent(GameObject& go, std::unique_ptr<Component> component) {
  Component& c = *component;
  go.components_.push_back(std::move(component));
  c.behaviourIndex_ = behaviours_.size();
  behaviours_.push_back(&c);
  if (!systems_->IsPlaying()) Call(c, "Reset", [&] { c.Reset(); });
  // Reset may already have destroyed the component, hence the lifetime check.
  if (go.activeInHierarchy_ && c.IsAlive()) ApplyComponentState(c);
}

// Descendants stayed inactive because their root was, so this single refresh wakes the subtree
// from the top down.
void World::ReleaseHold(GameObject& root) {
  root.held_ = false;
  RefreshActive(root);
}

void World::ActivateScene(Scene& scene) {
  if (scene.activated_) return;
  // Set before the walk, so roots created by a callback from here on become active in CreateObject
  // itself.
  scene.activated_ = true;
  scene.activatedFrame_ = core::GetClock().FrameCount();
  std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
  for (const auto& ref : roots)
    if (GameObject* go = ref.Get(); go && go->scene_ == &scene && !go->transform_->parent_) RefreshActive(*go);
}

// ---- frame phases --------------------------------------------------------------------------------

void World::RunStarts() {
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    // Cleared even when Start is skipped, so a component disabled before its Start is queued again
    // the next time it is enabled.
    c->startQueued_ = false;
    if (!c->started_ && c->enabledCalled_ && !c->dying_) {
      c->started_ = true;
      Call(*c, "Start", [&] { c->Start(); });
    }
  }
  startQueue_.clear();
}

// The count is fixed up front, so components added during the loop wait for the next round.
// Indexing stays valid because destruction leaves a null hole instead of shifting the list.
void World::RunUpdates() {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && c->enabledCalled_) Call(*c, "Update", [&] { c->Update(); });
  }
}

void World::RunLateUpdates() {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && c->enabledCalled_) Call(*c, "LateUpdate", [&] { c->LateUpdate(); });
  }
}

// Unlike Update, this does not ask for started_, so an enabled component can be notified before
// its Start.
void World::BroadcastFocus(bool hasFocus) {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->enabledCalled_) Call(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
  }
}

void World::BroadcastPause(bool paused) {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->enabledCalled_) Call(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void World::BroadcastQuit() {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->enabledCalled_) Call(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
}

// ---- destruction ---------------------------------------------------------------------------------

void World::RequestDestroy(Object& object, float delay) {
  if (!object.IsAlive()) return;
  if (auto* c = dynamic_cast<Component*>(&object); c && c->isTransform_) {
    log::Error("a transform cannot be destroyed on its own (\"{}\"); destroy its object", c->GetName());
    return;
  }
  if (delay > 0.0f) {
    delayed_.push_back({core::GetClock().TimeSinceStart() + delay, &object, object.GetLifetime()});
    return;
  }
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.push_back({&object, object.GetLifetime()});
}

void World::DestroyNow(Object& object) {
  if (!object.IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->isTransform_) {
      log::Error("a transform cannot be destroyed on its own (\"{}\"); destroy its object", c->GetName());
      return;
    }
    DestroyComponentNow(*c);
  }
}

void World::RunDestroys() {
  if (!delayed_.empty()) {
    const double now = core::GetClock().TimeSinceStart();
    std::vector<DelayedDestroy> due;
    std::erase_if(delayed_, [&](const DelayedDestroy& d) {
      // Already destroyed by other means, so the entry is dropped.
      if (!d.life.Alive()) return true;
      if (d.due > now) return false;
      due.push_back(d);
      return true;
    });
    // Earliest first, with ties in request order: at 3.1, entries due at 3.0 and 2.5 run as 2.5,
    // then 3.0.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
    for (const auto& d : due) {
      if (d.life.Alive() && !d.object->destroyRequested_) {
        d.object->destroyRequested_ = true;
        destroyQueue_.push_back({d.object, d.life});
      }
    }
  }
  // Callbacks may request further destruction. Swapping the queue out keeps the running batch
  // unchanged, and the outer loop handles the new requests in this same call.
  while (!destroyQueue_.empty()) {
    std::vector<PendingDestroy> batch;
    batch.swap(destroyQueue_);
    for (const auto& p : batch)
      if (p.life.Alive()) DestroyNow(*p.object);
  }
  CompactBehaviours();
}

// Destroys an object with its whole subtree in passes: deactivate, OnDestroy, unlink, free. dying_
// is set on the whole subtree first, so nothing in it can become active again and a nested call on
// any of these objects returns at once.
void World::DestroyObjectNow(GameObject& go) {
  if (go.dying_) return;
  std::vector<GameObject*> subtree;
  CollectPreOrder(go, subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (GameObject* o : subtree) o->dying_ = true;

  // Leave the hierarchy: OnDisable, routines stopped.
  RefreshActive(go);
  // Repeating calls survive deactivation, and an object that was already inactive gets nothing
  // from RefreshActive, so both counts are checked here.
  for (const auto& ref : refs)
    if (GameObject* o = ref.Get())
      for (auto& c : o->components_) {
        if (c->routineCount_ > 0) StopRoutines(*c);
        if (c->invokeCount_ > 0) CancelInvokes(*c);
      }

  // OnDestroy for every component whose Awake ran.
  for (const auto& ref : refs) {
    GameObject* o = ref.Get();
    if (!o) continue;
    // A snapshot, since OnDestroy may add or remove components of this object.
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (const auto& cref : comps) {
      Component* c = cref.Get();
      if (!c || !c->awoken_ || c->isTransform_) continue;
      c->awoken_ = false;
      Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  // A callback may have destroyed an ancestor, which frees this subtree as well.
  if (!go.IsAlive()) return;

  // Free what is there now (children added during OnDestroy included), lifetimes first.
  Detach(go);
  subtree.clear();
  CollectPreOrder(go, subtree);
  for (GameObject* o : subtree) {
    o->dying_ = true;
    for (auto& c : o->components_) FreeComponentRecords(*c);
  }
  // All lifetimes end before the first object is freed, so a destructor that follows a Ref into
  // the subtree finds it dead. Freeing then goes from the deepest objects up to the root.
  for (GameObject* o : subtree) o->EndLifetime();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(**it);
}

void World::DestroyComponentNow(Component& c) {
  if (c.dying_) return;
  // With this set, ApplyComponentState can no longer call Awake or OnEnable, and it calls
  // OnDisable if the component was enabled.
  c.dying_ = true;
  const core::LifetimeRef life = c.GetLifetime();
  ApplyComponentState(c);
  if (!life.Alive()) return;
  if (c.routineCount_ > 0) StopRoutines(c);
  if (c.invokeCount_ > 0) CancelInvokes(c);
  if (c.awoken_) {
    c.awoken_ = false;
    Call(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  if (!life.Alive()) return;
  FreeComponentRecords(c);
  auto& comps = c.gameObject_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != comps.end()) {
    // Taken out of the list first, so the destructor runs when the list no longer contains the
    // component.
    std::unique_ptr<Component> owned = std::move(*it);
    comps.erase(it);
  }
}

// Removes the world's raw pointers to a component and ends its lifetime; the memory is freed by
// the caller. Slots are set to null rather than erased, because a frame phase further up the stack
// may be indexing these lists.
void World::FreeComponentRecords(Component& c) {
  c.dying_ = true;
  c.enabledCalled_ = false;
  if (c.routineCount_ > 0) StopRoutines(c);
  if (c.invokeCount_ > 0) CancelInvokes(c);
  // The slot must really hold this component; a transform was never given one.
  if (c.behaviourIndex_ < behaviours_.size() && behaviours_[c.behaviourIndex_] == &c) {
    behaviours_[c.behaviourIndex_] = nullptr;
    ++behaviourHoles_;
  }
  c.behaviourIndex_ = static_cast<std::size_t>(-1);
  if (c.startQueued_) {
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    c.startQueued_ = false;
  }
  c.EndLifetime();
}

// Moves the last object into the gap, so removal takes constant time but objects_ keeps no order.
// Of 5 objects, freeing index 1 moves the one at 4 to 1 and updates its worldIndex_.
void World::FreeObject(GameObject& go) {
  const std::size_t index = go.worldIndex_;
  if (index >= objects_.size() || objects_[index].get() != &go) return;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->worldIndex_ = index;
  }
  objects_.pop_back();
}

// Closes the holes while keeping the update order: A, null, C becomes A, C, and C's index drops
// from 2 to 1. Indices shift, so it must not run inside a loop over behaviours_.
void World::CompactBehaviours() {
  if (behaviourHoles_ == 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (!c) continue;
    c->behaviourIndex_ = out;
    behaviours_[out++] = c;
  }
  behaviours_.resize(out);
  behaviourHoles_ = 0;
}

void World::Teardown() {
  tearingDown_ = true;
  systems_->UnloadAllScenes();
  for (Scene* scene : {&persistent_, &assets_}) {
    std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
    for (const auto& ref : roots)
      if (GameObject* go = ref.Get()) DestroyObjectNow(*go);
  }
  // Anything left (objects of scenes that were never registered with a manager) goes without callbacks.
  while (!objects_.empty()) {
    GameObject& go = *objects_.back();
    for (auto& c : go.components_) FreeComponentRecords(*c);
    go.EndLifetime();
    objects_.pop_back();
  }
  for (auto& r : routines_)
    if (r.handle && !r.running) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  destroyQueue_.clear();
  delayed_.clear();
}

// ---- routines ------------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner.gameObject_->activeInHierarchy_ || owner.dying_) {
    log::Warning("routine not started: \"{}\" is not active", owner.GetName());
    h.destroy();
    return {};
  }
  RoutineEntry entry;
  entry.id = nextRoutineId_++;
  entry.owner = &owner;
  entry.ownerLife = owner.GetLifetime();
  entry.handle = h;
  routines_.push_back(std::move(entry));
  ++owner.routineCount_;
  // Copied now, because the entry may be finished and compacted away before the return.
  const RoutineHandle handle{routines_.back().id};
  // A routine may start another. The flag holds off compaction until the outermost loop or start
  // is done, since the levels above still use their indices.
  const bool wasIterating = iteratingRoutines_;
  iteratingRoutines_ = true;
  ResumeRoutine(routines_.size() - 1);
  iteratingRoutines_ = wasIterating;
  if (!iteratingRoutines_) CompactRoutines();
  return handle;
}

// While the routine runs, a stop request only marks the entry; the mark is honoured here once it
// has suspended. Takes an index because a reference would not survive growth of the vector.
void World::ResumeRoutine(std::size_t index) {
  routines_[index].running = true;
  Routine::Handle h = routines_[index].handle;
  h.resume();
  RoutineEntry& e = routines_[index];  // the vector may have grown meanwhile
  e.running = false;
  if (h.done() || e.stop) FinishRoutine(index);
}

// Ends a routine but leaves its entry, with an empty handle, for CompactRoutines. Calling it again
// on such an entry does nothing.
void World::FinishRoutine(std::size_t index) {
  RoutineEntry& e = routines_[index];
  if (!e.handle) return;
  if (e.running) {
    e.stop = true;  // destroyed when it suspends
    return;
  }
  Routine::Handle h = e.handle;
  // Emptied before destroy(), so destructors of the routine's locals that come back here find it
  // already finished.
  e.handle = {};
  if (e.ownerLife.Alive() && e.owner) --e.owner->routineCount_;
  e.owner = nullptr;
  h.destroy();
}

void World::StopRoutine(Component& owner, RoutineHandle handle) {
  // Id and owner must both match, so a component cannot stop another's routine.
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i].id == handle.id && routines_[i].owner == &owner) FinishRoutine(i);
  if (!iteratingRoutines_) CompactRoutines();
}

void World::StopRoutines(Component& owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i].owner == &owner && routines_[i].handle) FinishRoutine(i);
  if (!iteratingRoutines_) CompactRoutines();
}

// Shifts indices, so callers run it only while iteratingRoutines_ is false.
void World::CompactRoutines() {
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// Resumes each routine whose wait is over, then runs the repeating calls. Routines started during
// the loop lie beyond n and have already had their first stretch.
void World::RunRoutines() {
  auto& clock = core::GetClock();
  if (!routines_.empty()) {
    iteratingRoutines_ = true;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
      RoutineEntry& e = routines_[i];
      if (!e.handle || e.running) continue;
      if (!e.ownerLife.Alive()) {
        e.owner = nullptr;
        FinishRoutine(i);
        continue;
      }
      auto& p = e.handle.promise();
      const std::int64_t frame = clock.FrameCount();
      bool ready = false;
      switch (p.wait) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::Frame:
          // With waitFrame 10 the routine resumes in frame 11 at the earliest, so it cannot run
          // twice in one frame.
          ready = frame > p.waitFrame;
          break;
        case Routine::WaitKind::Seconds:
          // Both conditions count: a resume time already reached still waits for a later frame.
          ready = frame > p.waitFrame && clock.TimeSinceStart() >= p.resumeAt;
          break;
        case Routine::WaitKind::Until:
          if (frame > p.waitFrame) {
            bool result = false;
            // An empty predicate counts as fulfilled. One that fails ends the routine instead of
            // failing again each frame.
            if (!Guarded("routine wait predicate", [&] { result = !p.until || p.until(); })) {
              FinishRoutine(i);
              continue;
            }
            ready = result;
          }
          break;
      }
      // Looked up afresh, since the predicate may have stopped this routine or made the vector
      // grow.
      if (ready && routines_[i].handle) ResumeRoutine(i);
    }
    iteratingRoutines_ = false;
    CompactRoutines();
  }
  RunInvokes();
}

// ---- repeating calls -----------------------------------------------------------------------------

void World::AddInvoke(Component& owner, std::function<void()> call, float delay, float interval) {
  const double now = core::GetClock().TimeSinceStart();
  InvokeEntry e;
  e.owner = &owner;
  e.ownerLife = owner.GetLifetime();
  e.call = std::move(call);
  e.interval = interval;
  e.nextDue = now + std::max(0.0f, delay);
  ++owner.invokeCount_;
  if (delay <= 0.0f) {
    // The first call at once.
    if (owner.gameObject_->activeInHierarchy_) Guarded("repeating call", e.call);
    // The call may have destroyed the owner, whose counter must then not be touched.
    if (!e.ownerLife.Alive()) return;
    if (interval <= 0.0f) {
      --owner.invokeCount_;
      return;
    }
    e.nextDue = now + interval;
  }
  invokes_.push_back(std::move(e));
}

void World::CancelInvokes(Component& owner) {
  for (auto& e : invokes_)
    if (e.owner == &owner && !e.cancelled) {
      e.cancelled = true;
      --owner.invokeCount_;
    }
  // During RunInvokes the entries stay in place, marked, and are erased when its loop ends.
  if (!iteratingInvokes_) std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// Runs the calls that are due, each at most once per frame. Missed periods are skipped, not made
// up: due at 10 with interval 2, at time 15 it runs once and is next due at 16. Under an inactive
// object the call is left out but its schedule moves on.
void World::RunInvokes() {
  if (invokes_.empty()) return;
  const double now = core::GetClock().TimeSinceStart();
  iteratingInvokes_ = true;
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].ownerLife.Alive()) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (now < invokes_[i].nextDue) continue;
    Component* owner = invokes_[i].owner;
    std::function<void()> call = invokes_[i].call;  // the entry may move while it runs
    if (owner->gameObject_->activeInHierarchy_) Guarded("repeating call", call);
    // Fetched again by index, because the call may have added entries and moved the storage.
    InvokeEntry& e = invokes_[i];
    if (e.cancelled) continue;
    if (!e.ownerLife.Alive()) {
      e.cancelled = true;
      continue;
    }
    if (e.interval <= 0.0) {
      e.cancelled = true;
      --owner->invokeCount_;
      continue;
    }
    while (e.nextDue <= now) e.nextDue += e.interval;
  }
  iteratingInvokes_ = false;
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace platform::engine
