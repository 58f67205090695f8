/*
 * Holds what the eye movements share: a coroutine fades the handler's weight, and LateUpdate
 * passes currFocusPos to the handler while moving is set. A derived class moves currFocusPos and
 * hooks in through OnStart and OnStop. Init has to come first, since both the gaze and the weight
 * reach the eyes through the handler.
 */
#include "techart/eyes/BaseEyesMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/eyes/EyesMovementSettings.h"

namespace game::techart::eyes {

namespace engine = platform::engine;

void BaseEyesMovement::Init(EyesHandler& newHandler) {
  moving = false;
  handler = &newHandler;
  weight = 0.0f;
}

void BaseEyesMovement::SetTarget(glm::vec3 target) {
  if (handler) currFocusPos = handler->focusPos;
  targetFocusPos = target;
}

// OnStart runs right after the fade is launched, not at its end, so the gaze can move while the
// weight is still rising.
void BaseEyesMovement::StartMovement() {
  moving = true;
  LerpWeight(weight, 1.0f, nullptr);
  OnStart();
}

// The derived class ends its own routine first; moving stays set until the fade completes, so
// LateUpdate keeps turning the eyes as the weight falls.
void BaseEyesMovement::StopMovement() {
  OnStop();
  LerpWeight(weight, 0.0f, [this] { moving = false; });
}

void BaseEyesMovement::UpdateHandler() {
  if (!handler) return;
  handler->focusPos = currFocusPos;
  handler->UpdateTargets();
}

void BaseEyesMovement::LateUpdate() {
  if (moving) UpdateHandler();
}

void BaseEyesMovement::OnDisable() { lerpingWeight = {}; }

float BaseEyesMovement::StartDuration() {
  if (settings) return settings->StartDuration();
  if (!settingsReported_) {
    platform::log::Error("{}: the eye movement has no settings", GetName());
    settingsReported_ = true;
  }
  return 0.0f;
}

float BaseEyesMovement::MovementDuration() {
  if (settings) return settings->MovementDuration();
  StartDuration();  // reports the missing settings once
  return 0.0f;
}

float BaseEyesMovement::EvaluateStart(float t) const { return settings ? settings->EvaluateStart(t) : t; }
float BaseEyesMovement::EvaluateMovement(float t) const { return settings ? settings->EvaluateMovement(t) : t; }

// With a duration of 0.5 and frames of 0.2 the action gets 0.4, 0.8 and 1.0, and the completion
// follows one frame after the 1.0.
engine::Routine BaseEyesMovement::Progress(float duration, std::function<void(float)> action,
                                           std::function<void()> completion) {
  float timer = 0.0f;
  while (timer < duration) {
    timer += platform::core::GetClock().DeltaTime();
    action(std::min(1.0f, timer / duration));
    co_await engine::WaitFrame{};
  }
  if (completion) completion();
}

void BaseEyesMovement::KillLerping() {
  if (lerpingWeight) StopCoroutine(lerpingWeight);
  lerpingWeight = {};
}

void BaseEyesMovement::LerpWeight(float from, float to, std::function<void()> completion) {
  KillLerping();
  auto step = [this, from, to](float p) {
    weight = EvaluateStart(p);
    // Going from 1 to 0, a curve value of 0.25 gives the handler 1 + (0 - 1) * 0.25 = 0.75.
    if (handler) handler->SetWeight(from + (to - from) * std::clamp(weight, 0.0f, 1.0f));
  };
  // The number identifies this fade, so a handle returned after its routine has already ended is
  // not stored as a running one.
  const std::uint64_t fade = ++fades_;
  auto done = [this, fade, completion = std::move(completion)] {
    finishedFade_ = fade;
    lerpingWeight = {};
    if (completion) completion();
  };
  const float duration = StartDuration();
  if (!GetGameObject().ActiveInHierarchy()) return;
  const engine::RoutineHandle started = StartCoroutine(Progress(duration, step, done));
  // A fade of no duration has already ended inside StartCoroutine.
  if (finishedFade_ != fade) lerpingWeight = started;
}

}  // namespace game::techart::eyes
