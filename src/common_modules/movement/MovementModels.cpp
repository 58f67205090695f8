/*
 * Connects a model to the player input and, on each Update, turns the stored input vector into a
 * heading and a speed that move a rigidbody. The input callbacks write only inputValue_, so one
 * drag keeps acting on every Update until another drag or a release replaces it. Injection has to
 * come before Start, which otherwise logs an error and does not subscribe.
 */
#include "common_modules/movement/MovementModels.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"

namespace game::common_modules::movement {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Dividing by a tiny or infinite length would give meaningless components, so such vectors become
// zero, which Update treats as having no direction.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-6f && std::isfinite(length) ? v / length : glm::vec3(0.0f);
}

}  // namespace

void BaseMovementModel::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &BaseMovementModel::Inject);
}

void BaseMovementModel::Inject(input::IPlayerInput& injectedInput, MovementSettings& injectedSettings) {
  input = &injectedInput;
  // The lifetime is kept beside the raw pointer so that Start and Stop can tell whether the input
  // still exists before they use it.
  inputLife_ = injectedInput.GetLifetime();
  settings = &injectedSettings;
}

void BaseMovementModel::Init(platform::engine::Rigidbody& body) { rigidbody = &body; }

void BaseMovementModel::Start() {
  if (!input || !inputLife_.Alive()) {
    platform::log::Error("movement model started without an input");
    return;
  }
  input->Subscribe(static_cast<input::IInputListener&>(*this));
  listening_ = true;
}

void BaseMovementModel::Stop() {
  if (!listening_) return;
  listening_ = false;
  if (input && inputLife_.Alive()) input->Unsubscribe(static_cast<input::IInputListener&>(*this));
}

void EightMovementModel::OnInputDrag(glm::vec2 value) {
  if (!settings) return;
  inputValue_ = glm::vec3(value.x, 0.0f, value.y) * settings->InputSensitivity();
}

void EightMovementModel::OnInputFinished() {
  if (settings) inputValue_ = settings->ConstantForce();
}

void EightMovementModel::OnInputHold(glm::vec2) {}

void EightMovementModel::Update(float deltaTime) {
  if (!settings) return;
  const glm::vec3 target = NormalizedOrZero(inputValue_);
  const float magnitude = Finite(inputValue_) ? glm::length(inputValue_) : 0.0f;

  const float weight = std::clamp(settings->RotationSpeed() * deltaTime, 0.0f, 1.0f);
  // With heading (0, 0, 1), target (1, 0, 0) and weight 0.25 the blend is (0.25, 0, 0.75),
  // normalised to about (0.32, 0, 0.95).
  const glm::vec3 blended = NormalizedOrZero(dir_ + (target - dir_) * weight);
  if (blended != glm::vec3(0.0f)) dir_ = blended;  // a zero blend keeps the last heading

  const float maxSpeed = settings->MaxSpeed();
  float speed = speed_ + magnitude;
  const float ratio = maxSpeed > 0.0f ? std::clamp(speed / maxSpeed, 0.0f, 1.0f) : 1.0f;
  const float keep = settings->SpeedDamping().Evaluate(ratio);
  // With maxSpeed 10, a stored speed of 4 and an input of length 2, the ratio is 0.6. If the curve
  // gives 0.5 there, the speed becomes 10 + (6 - 10) × 0.5 = 8, and a drag of 0.9 makes it 7.2.
  speed = maxSpeed + (speed - maxSpeed) * keep;
  speed *= settings->Drag();
  // The speed feeds the next update, so a single stored NaN would spoil every later one; the last
  // finite value is kept instead.
  if (std::isfinite(speed)) speed_ = speed;

  platform::engine::Rigidbody* body = rigidbody.Get();
  if (!body) return;
  const glm::vec3 step = dir_ * (speed_ * deltaTime);
  if (!Finite(step)) return;
  body->MovePosition(body->Position() + step);
  if (dir_ != glm::vec3(0.0f)) body->GetTransform().SetForward(dir_);
}

}  // namespace game::common_modules::movement
