/*
 * Turns elapsed time into values and callbacks. A root receives its total time through AdvanceTo,
 * takes off its delay, and either maps the rest to a plugin position (tweener) or passes it on as
 * local time to the children that are due (sequence). Reaching the end is reported by the return
 * value, and the caller then fires the completion: the manager for a root, PlayTo for a child.
 * Callbacks can kill the root at any step, so sequences check IsActive after each child and unwind
 * with false.
 */
#include "platform/tween/TweenNode.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/engine/Object.h"
#include "platform/tween/Easing.h"

namespace platform::tween::detail {

// ---- Node ----------------------------------------------------------------------------------------

void Node::SetLoops(int count, LoopType type) {
  // Any negative count means endless and 0 counts as 1, so loops_ is either -1 or at least 1.
  loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
  loopType_ = type;
}

void Node::SetTarget(const engine::Object& target) {
  target_ = &target;
  targetInstance_ = target.GetInstanceID();
  targetLife_ = target.GetLifetime();
}

bool Node::HasTarget(const engine::Object& target) const {
  return target_ && targetInstance_ == target.GetInstanceID() && targetLife_.Alive();
}

bool Node::IsActive() const {
  const Node* root = this;
  while (root->parent) root = root->parent;
  // A nested node's own state stays Active even after it has played out, since a later loop may
  // play it again; only the root's state tells.
  return root->state == NodeState::Active;
}

Node& Node::Root() {
  Node* root = this;
  while (root->parent) root = root->parent;
  return *root;
}

double Node::Span() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  // The delay is not repeated per loop: delay 0.5, duration 2 and 3 loops give 6.5.
  return delay + Duration() * loops_;
}

bool Node::TargetsAlive() const {
  if (!targetLife_.Alive()) return false;
  for (const auto& link : links_)
    if (!link.Alive()) return false;
  return true;
}

void Node::RunUpdateCallback() {
  if (onUpdate) Guarded("tween update callback", onUpdate);
}

void Node::FireCompletion() {
  // Set before the callback, so that AwaitCompletion called from inside it returns a completed
  // task.
  completedOnce_ = true;
  if (onComplete) Guarded("tween completion callback", onComplete);
  // A child of a looping sequence completes once per loop, so this may run again on a source
  // already set.
  if (completion_) completion_->TrySetResult();
}

tasks::Task<> Node::AwaitCompletion() {
  if (completedOnce_) return tasks::CompletedTask();
  // A killed tween never completes: its task stays pending.
  if (!IsActive()) return tasks::TaskCompletionSource<>().GetTask();
  if (!completion_) {
    completion_.emplace();
    const tasks::Task<> task = completion_->GetTask();
    task.BindTo(targetLife_);
  }
  return completion_->GetTask();
}

void Node::Release() {
  onUpdate = nullptr;
  onComplete = nullptr;
  completion_.reset();
  links_.clear();
}

// ---- TweenerNode ---------------------------------------------------------------------------------

float TweenerNode::Eased(float fraction) const {
  return curve_ ? EvaluateEase(*curve_, fraction) : EvaluateEase(ease_, fraction);
}

// At fraction 0.25 of loop 1, Restart gives Eased(0.25), Yoyo gives Eased(0.75) and Incremental
// gives 1 + Eased(0.25), so each incremental loop continues where the one before ended.
float TweenerNode::PositionAt(std::int64_t loop, float fraction) const {
  switch (loopType_) {
    case LoopType::Restart:
      return Eased(fraction);
    case LoopType::Yoyo:
      // The way back plays the way there in reverse.
      return loop % 2 == 0 ? Eased(fraction) : Eased(1.0f - fraction);
    case LoopType::Incremental:
      return static_cast<float>(loop) + Eased(fraction);
  }
  return Eased(fraction);
}

float TweenerNode::EndPosition() const {
  // Endless loops have no last one, so loop 0 is used. Two Yoyo loops end on loop 1 with Eased(0),
  // back at the start.
  const std::int64_t last = loops_ > 0 ? loops_ - 1 : 0;
  return PositionAt(last, 1.0f);
}

bool TweenerNode::AdvanceTo(double t) {
  if (t < delay || !plugin_) return false;
  // The start value is read once, after the delay; later loops, and replays by a sequence, reuse
  // it.
  if (!started) {
    started = true;
    plugin_->Start(relative_);
  }
  const double local = t - delay;
  const double duration = Duration();
  float position = 0.0f;
  bool end = false;
  if (duration <= 0.0) {
    // Instant: at the end on the first update; endless loops of nothing show the end every update.
    position = EndPosition();
    end = loops_ >= 0;
  } else if (loops_ >= 0 && local >= duration * loops_) {
    position = EndPosition();
    end = true;
  } else {
    // With a duration of 0.5 and local time 1.25, loop is 2 and fraction is 0.5.
    const auto loop = static_cast<std::int64_t>(std::floor(local / duration));
    const auto fraction = static_cast<float>((local - static_cast<double>(loop) * duration) / duration);
    position = PositionAt(loop, fraction);
  }
  plugin_->Apply(position);
  RunUpdateCallback();
  return end;
}

// ---- SequenceNode --------------------------------------------------------------------------------

void SequenceNode::SetLoops(int count, LoopType type) {
  if (type != LoopType::Restart) throw std::logic_error("a sequence loops with LoopType::Restart only");
  Node::SetLoops(count, type);
}

void SequenceNode::CheckNotStarted() const {
  // The elapsed test also covers a root that is still waiting out its delay, when started is
  // false.
  if (started || elapsed > 0.0) throw std::logic_error("a sequence cannot change once it has started");
}

void SequenceNode::Insert(std::shared_ptr<Node> node, double start) {
  CheckNotStarted();
  if (!node) throw std::logic_error("an empty tween cannot join a sequence");
  if (node->parent) throw std::logic_error("a tween can be in one sequence only");
  if (node->state != NodeState::Active || node->started || node->elapsed > 0.0)
    throw std::logic_error("a tween that has started or finished cannot join a sequence");
  // Looks outwards from this sequence, because a node placed inside itself would own itself and
  // make every walk to the root endless.
  for (Node* up = this; up; up = up->parent)
    if (up == node.get()) throw std::logic_error("a sequence cannot contain itself");
  const double span = node->Span();
  if (std::isinf(span)) throw std::logic_error("a tween with endless loops cannot join a sequence");
  node->parent = this;
  duration_ = std::max(duration_, start + span);
  children_.push_back(Child{std::move(node), start, false});
}

void SequenceNode::Append(std::shared_ptr<Node> node) {
  const double start = duration_;
  Insert(std::move(node), start);
  // Reached only when Insert did not throw, so a refused tween leaves the place for Join
  // unchanged.
  lastStart_ = start;
}

void SequenceNode::Join(std::shared_ptr<Node> node) { Insert(std::move(node), lastStart_); }

void SequenceNode::AppendInterval(float seconds) {
  CheckNotStarted();
  if (seconds > 0.0f) duration_ += seconds;
}

namespace {
class CallbackNode final : public Node {
 public:
  explicit CallbackNode(std::function<void()> callback) : callback_(std::move(callback)) {}
  double Duration() const override { return 0.0; }
  bool AdvanceTo(double) override {
    if (callback_) Guarded("sequence callback", callback_);
    return true;
  }
  void Release() override {
    callback_ = nullptr;
    Node::Release();
  }

 private:
  std::function<void()> callback_;
};
}  // namespace

void SequenceNode::AppendCallback(std::function<void()> callback) {
  CheckNotStarted();
  auto node = std::make_shared<CallbackNode>(std::move(callback));
  node->parent = this;
  // Takes no time and leaves lastStart_ alone, so a later Join still lines up with the last
  // appended tween.
  children_.push_back(Child{std::move(node), duration_, false});
}

bool SequenceNode::PlayTo(double local) {
  for (auto& child : children_) {
    if (child.done || local < child.start) continue;
    const bool end = child.node->AdvanceTo(local - child.start);
    // The child may have run a callback that killed the root; nothing after it may play or
    // complete then.
    if (!IsActive()) return false;
    if (end) {
      child.done = true;
      child.node->FireCompletion();
      if (!IsActive()) return false;
    }
  }
  return true;
}

void SequenceNode::RewindChildren() {
  for (auto& child : children_) {
    child.done = false;
    child.node->Rewind();
  }
}

void SequenceNode::Rewind() {
  loop_ = 0;
  RewindChildren();
}

bool SequenceNode::AdvanceTo(double t) {
  if (t < delay) return false;
  // Set before any child plays, so a callback that tries to add to this sequence gets an exception
  // instead of changing children_ during the walk.
  started = true;
  const double local = t - delay;
  if (duration_ <= 0.0) {
    // Nothing takes time: every loop passes at once; endless loops pass once per update.
    const int passes = loops_ < 0 ? 1 : loops_;
    for (int pass = 0; pass < passes; ++pass) {
      RewindChildren();
      if (!PlayTo(0.0)) return false;
    }
    RunUpdateCallback();
    return loops_ >= 0;
  }
  const double span = loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
  const bool end = local >= span;
  const std::int64_t loop = end ? loops_ - 1 : static_cast<std::int64_t>(std::floor(local / duration_));
  // A long frame may skip over loops, so each one passed is played to its end first and its
  // callbacks still run. With duration 1, loop_ 0 and local time 2.25, two full loops play, then
  // the third up to 0.25.
  while (loop_ < loop) {
    if (!PlayTo(duration_)) return false;
    RewindChildren();
    ++loop_;
  }
  if (!PlayTo(end ? duration_ : local - static_cast<double>(loop) * duration_)) return false;
  RunUpdateCallback();
  return end;
}

bool SequenceNode::TargetsAlive() const {
  if (!Node::TargetsAlive()) return false;
  for (const auto& child : children_)
    if (!child.node->TargetsAlive()) return false;
  return true;
}

void SequenceNode::Release() {
  // Moved out first, so that code run by the releases finds no children here. Each child loses its
  // parent pointer, which would dangle in a handle that outlives the sequence, and takes over the
  // final state so that it no longer reads as active.
  auto children = std::move(children_);
  children_.clear();
  for (auto& child : children) {
    child.node->parent = nullptr;
    child.node->state = state;
    child.node->Release();
  }
  Node::Release();
}

}  // namespace platform::tween::detail
