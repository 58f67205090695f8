/*
 * Drives root tweens from one list kept in creation order. The factory calls put an active node in
 * the list, Update advances it, and a kill or a reached end merely changes its state; Compact
 * later drops and releases it. Because nothing is erased during the pass, callbacks may create or
 * kill tweens while the list is walked. The scoped pointer decides which manager the free
 * functions and the frame hook reach.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/ValuePlugin.h"

namespace platform::tween {
namespace {
TweenManager* scoped = nullptr;
}  // namespace

TweenManager::~TweenManager() {
  KillAll();
  // KillAll only marks the nodes; this releases their callbacks and plugins.
  Compact();
}

TweenManager& TweenManager::Current() {
  if (scoped) return *scoped;
  static TweenManager process;
  return process;
}

void TweenManager::Add(std::shared_ptr<detail::Node> node) { nodes_.push_back(std::move(node)); }

Tweener TweenManager::Create(std::unique_ptr<detail::Plugin> plugin, float duration) {
  auto node = std::make_shared<detail::TweenerNode>(std::move(plugin), duration);
  Add(node);
  return Tweener(std::move(node));
}

Sequence TweenManager::CreateSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  Add(node);
  return Sequence(std::move(node));
}

void TweenManager::Update(float dt) {
  // Tweens added during the pass wait for the next update.
  const std::size_t count = nodes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A callback may add a tween and make nodes_ reallocate, so the step holds its own pointer
    // rather than a reference into the vector.
    std::shared_ptr<detail::Node> node = nodes_[i];
    if (node->parent || node->state != detail::NodeState::Active) continue;
    // Checked before advancing, so that no getter or setter runs for a target that is gone.
    if (!node->TargetsAlive()) {
      node->state = detail::NodeState::Killed;
      continue;
    }
    node->elapsed += dt;
    bool end = false;
    if (!Guarded("tween update", [&] { end = node->AdvanceTo(node->elapsed); })) {
      node->state = detail::NodeState::Killed;
      continue;
    }
    // A callback may have killed the tween during the step, and then it must not complete. The
    // state changes before the completion callback runs, so a Kill from inside it does not count
    // this tween.
    if (end && node->state == detail::NodeState::Active) {
      node->state = detail::NodeState::Completed;
      node->FireCompletion();
    }
  }
  Compact();
}

void TweenManager::Compact() {
  std::vector<std::shared_ptr<detail::Node>> finished;
  std::vector<std::shared_ptr<detail::Node>> kept;
  kept.reserve(nodes_.size());
  for (auto& node : nodes_) {
    if (node->parent) continue;  // now driven by its sequence
    if (node->state == detail::NodeState::Active)
      kept.push_back(std::move(node));
    else
      finished.push_back(std::move(node));
  }
  nodes_ = std::move(kept);
  // Releasing may run destructors of captured state, which may create or kill tweens.
  for (auto& node : finished) node->Release();
}

int TweenManager::Kill(const TweenId& id) {
  if (id.IsNone()) return 0;
  int count = 0;
  for (auto& node : nodes_) {
    if (node->parent || node->state != detail::NodeState::Active || !(node->id == id)) continue;
    // The node stays listed until the next Compact, so a tween's own callback may kill it.
    node->state = detail::NodeState::Killed;
    ++count;
  }
  return count;
}

int TweenManager::KillTarget(const engine::Object& target) {
  int count = 0;
  for (auto& node : nodes_) {
    if (node->parent || node->state != detail::NodeState::Active || !node->HasTarget(target)) continue;
    node->state = detail::NodeState::Killed;
    ++count;
  }
  return count;
}

int TweenManager::KillAll() {
  int count = 0;
  for (auto& node : nodes_) {
    if (node->parent || node->state != detail::NodeState::Active) continue;
    node->state = detail::NodeState::Killed;
    ++count;
  }
  return count;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) {
    return !node->parent && node->state == detail::NodeState::Active;
  }));
}

ScopedTweenManager::ScopedTweenManager() : previous_(scoped) { scoped = &manager_; }

// This body runs before manager_ is destroyed, so the previous manager is already current while
// the leftover tweens are released.
ScopedTweenManager::~ScopedTweenManager() { scoped = previous_; }

std::uint64_t Install(engine::Runtime& runtime) {
  // The manager is looked up each frame, not captured, so a ScopedTweenManager made after Install
  // is driven too.
  return runtime.AddHook(
      engine::FramePhase::Tweens, [] { TweenManager::Current().Update(core::GetClock().DeltaTime()); }, "tweens");
}

Tweener To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return TweenManager::Current().Create(
      std::make_unique<detail::ValuePlugin<float>>(std::move(getter), std::move(setter), end), duration);
}

Sequence MakeSequence() { return TweenManager::Current().CreateSequence(); }

int Kill(const TweenId& id) { return TweenManager::Current().Kill(id); }

int KillTarget(const engine::Object& target) { return TweenManager::Current().KillTarget(target); }

}  // namespace platform::tween
