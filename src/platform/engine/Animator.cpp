/*
 * Plays one clip at a time, chosen by state name. OnEnable and Play set the current state and
 * rewind, Advance moves the clock, and each ends in Apply, which samples the curves. The state is
 * looked up by name on each use, so a changed controller takes effect at the next step.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

// The world's list holds raw pointers, so the destructor has to remove this one while the same
// world is current.
Animator::Animator() { World::Current().InternalSystems().animators.push_back(this); }
Animator::~Animator() { std::erase(World::Current().InternalSystems().animators, this); }

void Animator::OnEnable() {
  if (controller && !controller->defaultState.empty() && controller->FindState(controller->defaultState)) {
    current_ = controller->defaultState;
    time_ = 0.0f;
    Apply();
  }
}

bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state); }

void Animator::Play(std::string_view state) {
  if (!HasState(state)) {
    log::Warning("animator on \"{}\": no state \"{}\"", GetName(), state);
    return;
  }
  current_ = std::string(state);
  time_ = 0.0f;
  Apply();
}

std::vector<std::shared_ptr<AnimationClip>> Animator::AnimationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> out;
  if (!controller) return out;
  // A clip shared by several states is listed once, compared by pointer, in state order.
  for (const auto& s : controller->states)
    if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
  return out;
}

void Animator::Advance(float dt) {
  if (!controller || current_.empty()) return;
  const AnimatorState* state = controller->FindState(current_);
  if (!state) return;
  // The clock is not wrapped here: StateTime() can exceed the clip's length, and Apply maps it
  // into range.
  time_ += dt * speed * state->speed;
  Apply();
}

void Animator::Apply() {
  const AnimatorState* state = controller ? controller->FindState(current_) : nullptr;
  if (!state || !state->clip) return;
  const AnimationClip& clip = *state->clip;
  float t = time_;
  // With length 2 and time 5, a looping clip is sampled at 1 and another at 2. fmod keeps the
  // sign, so negative times are raised to 0 first.
  if (clip.length > 0.0f) t = clip.loop ? std::fmod(std::max(t, 0.0f), clip.length) : std::clamp(t, 0.0f, clip.length);
  if (clip.scaleX || clip.scaleY || clip.scaleZ) {
    // Starting from the current scale leaves axes without a curve unchanged.
    glm::vec3 s = GetTransform().LocalScale();
    if (clip.scaleX) s.x = clip.scaleX->Evaluate(t);
    if (clip.scaleY) s.y = clip.scaleY->Evaluate(t);
    if (clip.scaleZ) s.z = clip.scaleZ->Evaluate(t);
    GetTransform().SetLocalScale(s);
  }
  if (clip.alpha) {
    const float a = clip.alpha->Evaluate(t);
    for (auto* target : GetGameObject().GetComponents<IAlphaAnimatable>()) target->SetAnimatedAlpha(a);
  }
}

}  // namespace platform::engine
