/*
 * Runs a named container through one pass from Created to Ended. Start fills the container,
 * creates objects and gathers those with lifecycle contracts into one list per interface; the tick
 * calls then walk these lists, and End empties them before the objects go. The state gates each
 * step, and a flag shared by the lifecycle calls stops a context from re-entering itself.
 */
#include "platform/di/Context.h"

#include <algorithm>

#include "platform/core/Guard.h"

namespace platform::di {

Context::Context(std::string name, Context* parent)
    : container_(std::move(name), parent ? &parent->container_ : nullptr), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

Context::~Context() {
  End();
  if (parent_) std::erase(parent_->children_, this);
  // Children outliving their parent keep running against nothing: detach them (they have ended).
  for (Context* child : children_) {
    child->parent_ = nullptr;
    child->container_.parent_ = nullptr;
  }
}

void Context::AddInstaller(Installer& installer) {
  if (state_ != State::Created) throw Error("AddInstaller after context \"" + Name() + "\" started");
  installers_.push_back(&installer);
}

void Context::AddInstaller(std::unique_ptr<Installer> installer) {
  if (!installer) throw Error("AddInstaller: null installer in context \"" + Name() + "\"");
  // Goes first because it throws once the context has started. The raw pointer it stores stays
  // valid, since moving a unique_ptr does not move the installer.
  AddInstaller(*installer);
  ownedInstallers_.push_back(std::move(installer));
}

void Context::Start(const StartHooks& hooks) {
  if (state_ != State::Created) throw Error("context \"" + Name() + "\" was already started");
  // A child started from its parent's installer is refused, as the parent is still Starting; one
  // started from the parent's Initialize is accepted.
  if (parent_ && parent_->state_ != State::Running)
    throw Error("context \"" + Name() + "\" started before its parent \"" + parent_->Name() + "\"");
  state_ = State::Starting;

  for (Installer* installer : installers_) installer->InstallBindings(container_);
  container_.CloseBindings();

  if (hooks.injectScene) hooks.injectScene(*this);

  for (auto& b : container_.bindings_)
    if (b->nonLazy) container_.StartObject(*b);

  if (hooks.objectsCreated) hooks.objectsCreated(*this);

  CollectLifecycle();
  // Must precede Run, which returns at once in any state but Running.
  state_ = State::Running;
  Run(initializables_, &IInitializable::Initialize);
}

template <class I>
void Context::Collect(detail::Binding& b, std::vector<Entry<I>>& list, const char* method) {
  // A negative index means the binding does not list I. Returning before StartObject keeps such a
  // lazy binding uncreated.
  int contract = b.ContractIndex(TypeId::Of<I>());
  if (contract < 0) return;
  void* object = container_.StartObject(b);
  list.push_back({static_cast<I*>(Container::Cast(b, contract, object)),
                  std::string(method) + " of " + b.concrete.Name() + " in context \"" + Name() + "\""});
}

void Context::CollectLifecycle() {
  // Gathered in locals, so a constructor that throws midway leaves the member lists empty.
  std::vector<Entry<IInitializable>> initializables;
  std::vector<Entry<ITickable>> tickables;
  std::vector<Entry<ILateTickable>> lateTickables;
  std::vector<Entry<IFixedTickable>> fixedTickables;
  std::vector<Entry<IDisposable>> disposables;
  // Creating one object may create others; the binding list itself is closed and does not change.
  for (auto& b : container_.bindings_) {
    Collect(*b, initializables, "Initialize");
    Collect(*b, tickables, "Tick");
    Collect(*b, lateTickables, "LateTick");
    Collect(*b, fixedTickables, "FixedTick");
    Collect(*b, disposables, "Dispose");
  }
  initializables_ = std::move(initializables);
  tickables_ = std::move(tickables);
  lateTickables_ = std::move(lateTickables);
  fixedTickables_ = std::move(fixedTickables);
  disposables_ = std::move(disposables);
}

template <class I, class M>
void Context::Run(std::vector<Entry<I>>& list, M method) {
  if (state_ != State::Running) return;
  // The flag is per context, so a Tick may still drive another context.
  if (ticking_) throw Error("context \"" + Name() + "\": a lifecycle call re-entered its own context");
  ticking_ = true;
  for (auto& e : list) platform::Guarded(e.where, [&] { (e.object->*method)(); });
  ticking_ = false;
}

void Context::Tick() { Run(tickables_, &ITickable::Tick); }
void Context::LateTick() { Run(lateTickables_, &ILateTickable::LateTick); }
void Context::FixedTick() { Run(fixedTickables_, &IFixedTickable::FixedTick); }

void Context::End() {
  if (state_ == State::Ended) return;
  if (ticking_) throw Error("context \"" + Name() + "\" ended from inside its own lifecycle call");
  // Children end while this context is still Running, so their Dispose can use its objects. End
  // leaves children_ unchanged, which keeps the iterators valid.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->End();
  // False after a failed Start: nothing is disposed then, but DestroyOwned still runs.
  const bool wasRunning = state_ == State::Running;
  state_ = State::Ended;
  if (wasRunning) {
    ticking_ = true;
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it)
      platform::Guarded(it->where, [&] { it->object->Dispose(); });
    ticking_ = false;
  }
  initializables_.clear();
  tickables_.clear();
  lateTickables_.clear();
  fixedTickables_.clear();
  disposables_.clear();
  container_.DestroyOwned();
}

}  // namespace platform::di
