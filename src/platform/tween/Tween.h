#pragma once
// Handles to tweens: Tween (any), Tweener (one value moving from its start to its end) and Sequence
// (a timeline of tweens, intervals and callbacks). The factory functions (TweenManager.h,
// TransformTweens.h, WidgetTweens.h) create them; a new tween plays at once, that is from the next
// update of the tween manager (the Tweens phase of the frame). Options are set right after creation,
// before that first update:
//
//   Sequence s = MakeSequence();
//   s.Append(Move(t, target, 0.5f).SetEase(Ease::InCubic))
//    .AppendInterval(1.0f)
//    .AppendCallback([] { ... })
//    .SetId("moveGiftId")
//    .OnComplete([] { ... });
//
// What a caller may rely on:
//   - Time: game time, advanced once per frame by the frame's delta. A delay passes first; the start
//     value is read when the delay is over (for a tween in a sequence: when the sequence reaches it),
//     so a tween continues from wherever its property stands then. The duration is fixed at creation.
//   - Completion: after the delay, the duration and all loops, the end value is written, then the
//     update callback runs, then the completion callback, then the awaitable completes. A tween of
//     duration 0 completes on its first update; so does an empty sequence. Endless loops (-1) never
//     complete. Loop counts of 0 count as 1.
//   - Kill (by handle, id or target, TweenManager.h) stops a tween where it is, at once; it never runs
//     the completion callback, and its awaitable stays pending.
//   - A tween whose target (or a linked owner) is gone stops silently, without callbacks, at its next
//     update (its awaitable ends canceled); a sequence stops when the target of any tween inside it is
//     gone. A value write that throws is logged and stops the tween the same way.
//   - Callbacks run on the main thread inside the tween update, each a catch-and-log boundary; they may
//     create and kill tweens. A tween created there starts with the next update.
//   - Tweens inside a sequence are driven by it: their own delay, ease and loops (not endless) apply,
//     and their update and completion callbacks run whenever the sequence plays them (each loop of the
//     sequence). They are controlled through the sequence: killing one of them by handle is ignored
//     (with a warning), kills by id or target look at top-level tweens and sequences only, and they are
//     active while their sequence is.
//   - A handle is a cheap shared reference; it stays valid after the tween finished (IsActive false).
//     Using an empty handle other than through IsActive, IsPlaying and Kill is a programming error
//     (std::logic_error), as are the misuses named at Sequence.
#include <functional>
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ease.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenNode.h"

namespace platform::engine {
class Object;
}

namespace platform::tween {

using engine::Ease;

class TweenManager;

class Tween {
 public:
  Tween() = default;

  explicit operator bool() const { return node_ != nullptr; }
  // Neither completed nor killed (a tween still in its delay is active).
  bool IsActive() const { return node_ && node_->IsActive(); }
  // There is no pause: a tween plays exactly while it is active.
  bool IsPlaying() const { return IsActive(); }
  // Stops the tween without completing it; nothing when it is no longer active.
  void Kill();

  // A task that completes when the tween completes (for a tween inside a looping sequence: the first
  // time it completes). It stays pending when the tween is killed; when the tween's target is
  // destroyed first, the task ends canceled, so whatever awaits it is reclaimed with the target.
  tasks::Task<> AwaitCompletion() const;

 protected:
  explicit Tween(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}
  detail::Node& Body() const;

  std::shared_ptr<detail::Node> node_;

 private:
  friend class Sequence;
};

// Options shared by tweeners and sequences; each returns the handle for chaining.
template <class Self>
class TweenOptions : public Tween {
 public:
  // Seconds of game time before the tween starts (negative: none).
  Self& SetDelay(float seconds) {
    Body().delay = seconds > 0.0f ? seconds : 0.0f;
    return Me();
  }
  // count -1 (any negative) loops without end.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    Body().SetLoops(count, type);
    return Me();
  }
  Self& SetId(TweenId id) {
    Body().id = std::move(id);
    return Me();
  }
  // The object the tween belongs to: kills by target find it, and its destruction stops the tween.
  // The factories of TransformTweens.h and WidgetTweens.h set the animated object.
  Self& SetTarget(const engine::Object& target) {
    Body().SetTarget(target);
    return Me();
  }
  // Another owner whose end stops the tween silently (a controller that its callbacks use).
  Self& SetLink(core::LifetimeRef owner) {
    Body().AddLink(std::move(owner));
    return Me();
  }
  // Runs after every step that wrote a value (also the last one).
  Self& OnUpdate(std::function<void()> callback) {
    Body().onUpdate = std::move(callback);
    return Me();
  }
  Self& OnComplete(std::function<void()> callback) {
    Body().onComplete = std::move(callback);
    return Me();
  }

 protected:
  using Tween::Tween;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class Tweener : public TweenOptions<Tweener> {
 public:
  Tweener() = default;

  // Ease::Unset is the library default (kDefaultEase, Easing.h), which never overshoots.
  Tweener& SetEase(Ease ease);
  // The designer's curve drives the progress (Easing.h says how it is read).
  Tweener& SetEase(const engine::AnimationCurve& curve);
  // The end value given at creation is an offset from the start value (value tweens; rotations and
  // look-at ignore it).
  Tweener& SetRelative(bool relative = true);

 private:
  friend class TweenManager;
  explicit Tweener(std::shared_ptr<detail::TweenerNode> node) : TweenOptions(std::move(node)) {}
  detail::TweenerNode& Typed() const;
};

// A timeline. Append places a tween (its delay and all its loops) at the end; Join places it at the
// start of the tween added last; AppendInterval adds empty time at the end; AppendCallback calls at
// the end as it stands. A tween's own options (delay, loops) decide its length, so set them before
// adding it. Tweens at the same time play in the order they were added, so several tweens
// on one property each start from where the previous one left it, even when one frame passes over
// them all. The sequence loops with LoopType::Restart only: every loop replays the same tweens from
// the start values read in the first loop.
//
// Programming errors (std::logic_error): adding after the sequence started to play, adding a tween
// that has started, finished, is already in a sequence or loops without end, and other loop types.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenOptions(std::move(node)) {}
  detail::SequenceNode& Typed() const;
};

}  // namespace platform::tween
