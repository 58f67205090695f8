#pragma once
// Internal to the tween module: the timeline nodes behind the Tween handles. Game code uses Tween,
// Tweener, Sequence and the factory functions, never these types.
//
// A node plays forward to a local time (its delay included) and reports when it reached its end. A
// tweener maps the time to a position through its loops and ease and hands the position to its
// plugin, which writes the value; a sequence plays its children in insertion order, each at its
// place; a callback node runs its function when its place is reached. A node inside a sequence is
// driven by its root; only roots are updated by the manager.
//
// Release: a finished node lets go of its plugin, callbacks, completion source and children. The
// manager releases finished roots after its update pass, never while one of their callbacks runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ease.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/TweenId.h"

namespace platform::engine {
class Object;
}

namespace platform::tween {

// How a tween with more than one loop goes on after a loop: from the start again, back towards the
// start (and forth again), or onwards from where the loop ended by the same change.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// What a tweener moves. Start reads the start value (with relative, the end given is an offset from
// it); Apply writes the value at a position: 0 the start value, 1 the end value, other values in
// between or beyond (an overshooting ease, incremental loops).
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual void Start(bool relative) = 0;
  virtual void Apply(float position) = 0;
};

enum class NodeState : std::uint8_t { Active, Completed, Killed };

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // ---- options
  TweenId id;
  float delay = 0.0f;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  virtual void SetLoops(int count, LoopType type);
  void SetTarget(const engine::Object& target);
  void AddLink(core::LifetimeRef owner) { links_.push_back(std::move(owner)); }
  bool HasTarget(const engine::Object& target) const;

  // ---- state
  NodeState state = NodeState::Active;
  Node* parent = nullptr;  // the sequence holding this node; it owns the node
  double elapsed = 0.0;    // a root's time, its delay included
  bool started = false;    // the delay is over and the start values are read

  // Active: not completed, not killed; a nested node follows its root.
  bool IsActive() const;
  Node& Root();

  // ---- timeline
  // The length of one loop, without the delay.
  virtual double Duration() const = 0;
  // Delay plus all loops; infinity for endless loops.
  double Span() const;
  // Plays forward to local time t (delay included); true when the end is reached. Stops early when
  // the root is no longer active (a callback killed it).
  virtual bool AdvanceTo(double t) = 0;
  // Back to the start of an enclosing loop; start values are kept.
  virtual void Rewind() {}
  // False when the target or a linked owner is gone (for a sequence: of any node inside).
  virtual bool TargetsAlive() const;

  // Runs the completion callback, then completes the awaitable.
  void FireCompletion();
  // The completion as a task; see Tween::AwaitCompletion.
  tasks::Task<> AwaitCompletion();
  virtual void Release();

 protected:
  int loops_ = 1;  // -1: endless
  LoopType loopType_ = LoopType::Restart;
  void RunUpdateCallback();

 private:
  const engine::Object* target_ = nullptr;
  int targetInstance_ = 0;
  core::LifetimeRef targetLife_;
  std::vector<core::LifetimeRef> links_;
  std::optional<tasks::TaskCompletionSource<>> completion_;
  bool completedOnce_ = false;
};

class TweenerNode final : public Node {
 public:
  TweenerNode(std::unique_ptr<Plugin> plugin, float duration) : plugin_(std::move(plugin)), duration_(duration) {}

  void SetEase(engine::Ease ease) {
    ease_ = ease;
    curve_.reset();
  }
  void SetEase(engine::AnimationCurve curve) { curve_ = std::move(curve); }
  void SetRelative(bool relative) { relative_ = relative; }

  double Duration() const override { return duration_ > 0.0f ? duration_ : 0.0; }
  bool AdvanceTo(double t) override;
  void Release() override {
    plugin_.reset();
    Node::Release();
  }

 private:
  float Eased(float fraction) const;
  float PositionAt(std::int64_t loop, float fraction) const;
  float EndPosition() const;

  std::unique_ptr<Plugin> plugin_;
  float duration_;
  engine::Ease ease_ = engine::Ease::Unset;
  std::optional<engine::AnimationCurve> curve_;
  bool relative_ = false;
};

class SequenceNode final : public Node {
 public:
  // Loops of a sequence restart only (std::logic_error for another type).
  void SetLoops(int count, LoopType type) override;

  void Append(std::shared_ptr<Node> node);
  void Join(std::shared_ptr<Node> node);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> callback);

  double Duration() const override { return duration_; }
  bool AdvanceTo(double t) override;
  void Rewind() override;
  bool TargetsAlive() const override;
  void Release() override;

 private:
  struct Child {
    std::shared_ptr<Node> node;
    double start = 0.0;
    bool done = false;  // reached its end in the current loop
  };
  void Insert(std::shared_ptr<Node> node, double start);
  void CheckNotStarted() const;
  // Plays the current loop up to local time `local`; false when the root was killed meanwhile.
  bool PlayTo(double local);
  void RewindChildren();

  std::vector<Child> children_;
  double duration_ = 0.0;
  double lastStart_ = 0.0;  // where Join places a tween: the start of the last one added
  std::int64_t loop_ = 0;   // the loop being played
};

}  // namespace detail
}  // namespace platform::tween
