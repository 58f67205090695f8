/*
 * Turns two eye transforms towards a shared focus point. Moving or scaling the focus goes through
 * UpdateTargets at once, while a new weight waits for the next update. Each update also stores the
 * focus distance, which ResetTarget uses to place the focus straight ahead of the head.
 */
#include "techart/eyes/EyesHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"

namespace game::techart::eyes {

namespace engine = platform::engine;

namespace {
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void EyesHandler::Init(engine::Transform& root) {
  headRoot = &root;
  left = root.Find("EyeLeft");
  right = root.Find("EyeRight");
  reported_ = false;
  ResetTarget();
}

bool EyesHandler::CheckReady() {
  if (Ready()) return true;
  if (!reported_) {
    platform::log::Error("{}: the eyes need a head with the children \"EyeLeft\" and \"EyeRight\"", GetName());
    reported_ = true;
  }
  return false;
}

glm::vec3 EyesHandler::GetEyesPos() const {
  if (!left || !right) return eyesPos;
  return (left->Position() + right->Position()) * 0.5f;
}

void EyesHandler::ResetTarget() {
  if (!CheckReady()) return;
  focusPos = GetEyesPos() + headRoot->Forward() * focusDistance;
  focusScale = 1.0f;
  UpdateTargets();
}

void EyesHandler::SetFocusTarget(glm::vec3 target) {
  focusPos = target;
  UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale) {
  focusScale = scale;
  UpdateTargets();
}

void EyesHandler::Turn(engine::Transform& eye, glm::vec3 focus, float w) {
  const glm::vec3 to = focus - eye.Position();
  const float distance = glm::length(to);
  if (!(distance > 1e-9f) || !std::isfinite(distance)) return;
  const glm::vec3 current = eye.Forward();
  // The blend starts from the present forward, so with a weight of 0.5 repeated updates keep
  // closing in on the point instead of resting halfway.
  const glm::vec3 blended = current + (to / distance - current) * Clamp01(w);
  // The negated test also catches a NaN length, which would otherwise reach the transform.
  if (!(glm::length(blended) > 1e-6f)) return;
  eye.SetForward(glm::normalize(blended));
}

void EyesHandler::UpdateTargets() {
  if (!CheckReady()) return;
  const glm::vec3 l = left->Position(), r = right->Position();
  // Eyes 0.06 apart with a scale of 1 give an offset of 0.015 to each side, so the two points lie
  // 0.03 apart.
  const glm::vec3 offset = headRoot->Right() * (focusScale * (glm::length(l - r) * 0.5f * 0.5f));
  leftFocus = focusPos - offset;
  rightFocus = focusPos + offset;
  Turn(*left, leftFocus, weight);
  Turn(*right, rightFocus, weight);
  eyesPos = (l + r) * 0.5f;
  focusDistance = glm::length(focusPos - eyesPos);
}

void EyesHandler::Validate() {
  if (Ready()) UpdateTargets();
}

}  // namespace game::techart::eyes
