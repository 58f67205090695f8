/*
 * Passes calls on a handle to the node it shares, once Body has thrown for an empty handle. Kill
 * differs: it accepts an empty handle and only marks the node's state.
 */
#include "platform/tween/Tween.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace platform::tween {

detail::Node& Tween::Body() const {
  if (!node_) throw std::logic_error("use of an empty tween handle");
  return *node_;
}

void Tween::Kill() {
  if (!node_ || !node_->IsActive()) return;
  // A finished child has already returned above, so the warning is logged only for one that is
  // still active.
  if (node_->parent) {
    log::Warning("a tween inside a sequence cannot be killed on its own; kill the sequence");
    return;
  }
  node_->state = detail::NodeState::Killed;
}

tasks::Task<> Tween::AwaitCompletion() const { return Body().AwaitCompletion(); }

// The cast is unchecked; it holds because a non-empty Tweener is only ever constructed from a
// TweenerNode.
detail::TweenerNode& Tweener::Typed() const { return static_cast<detail::TweenerNode&>(Body()); }

Tweener& Tweener::SetEase(Ease ease) {
  Typed().SetEase(ease);
  return *this;
}

Tweener& Tweener::SetEase(const engine::AnimationCurve& curve) {
  Typed().SetEase(curve);
  return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
  Typed().SetRelative(relative);
  return *this;
}

detail::SequenceNode& Sequence::Typed() const { return static_cast<detail::SequenceNode&>(Body()); }

Sequence& Sequence::Append(const Tween& tween) {
  // Protected access would not reach node_ through a plain Tween, hence the friend declaration
  // there.
  Typed().Append(tween.node_);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  Typed().Join(tween.node_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Typed().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Typed().AppendCallback(std::move(callback));
  return *this;
}

}  // namespace platform::tween
