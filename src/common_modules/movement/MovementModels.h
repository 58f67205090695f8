#pragma once
// The library's movement models: plain objects that move a physics body from the events of the
// generic input (common_modules/input).
//
// IMovementModel: Init(body), Start() (listen to the input), Update(deltaTime), Stop() (stop listening).
// BaseMovementModel: the input and settings come through the injection method Inject(input, settings);
// Start and Stop subscribe and unsubscribe the model as a whole listener. Stop after the input is gone
// (its context ended before the model's owner) does nothing. Between Stop and the next Start, Update
// still moves the body with the last input.
//
// EightMovementModel steers on the ground plane toward the player's drags:
//   - a drag (x, y) sets the input to (x, 0, y) × inputSensitivity; lifting the finger sets it to
//     constantForce; a hold changes nothing; before any input it is forward, (0, 0, 1);
//   - Update(dt): the heading turns toward the normalised input by the weight rotationSpeed × dt
//     (clamped to 0..1) and is normalised; the speed gains the input's length (whatever dt), is pulled
//     toward maxSpeed by the damping curve read at speed / maxSpeed (clamped to 0..1; 1 keeps the
//     speed, 0 replaces it by maxSpeed; maxSpeed 0 or less reads the curve at 1) and is multiplied by
//     drag; the body is moved kinematically by heading × speed × dt and turned to face the heading.
//   - A zero heading (no input yet, or opposite headings blended to nothing) keeps the last heading
//     and rotation; a move that is not a finite number is skipped, so the body never gets NaN.
#include <glm/glm.hpp>

#include "common_modules/input/IPlayerInput.h"
#include "common_modules/movement/MovementSettings.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Rigidbody;
}

namespace game::common_modules::movement {

class IMovementModel {
 public:
  virtual ~IMovementModel() = default;
  virtual void Init(platform::engine::Rigidbody& body) = 0;
  virtual void Start() = 0;
  virtual void Update(float deltaTime) = 0;
  virtual void Stop() = 0;
};

class BaseMovementModel : public IMovementModel, public input::IInputListener, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Injector& injector) override;
  void Inject(input::IPlayerInput& injectedInput, MovementSettings& injectedSettings);

  void Init(platform::engine::Rigidbody& body) final;
  void Start() final;
  void Stop() final;

 protected:
  input::IPlayerInput* input = nullptr;
  platform::engine::Ref<platform::engine::Rigidbody> rigidbody;
  MovementSettings* settings = nullptr;

 private:
  platform::core::LifetimeRef inputLife_;
  bool listening_ = false;
};

class EightMovementModel : public BaseMovementModel {
 public:
  void Update(float deltaTime) override;
  void OnInputHold(glm::vec2 position) override;
  void OnInputDrag(glm::vec2 value) override;
  void OnInputFinished() override;

  float Speed() const { return speed_; }
  glm::vec3 Direction() const { return dir_; }
  glm::vec3 InputValue() const { return inputValue_; }

 private:
  float speed_ = 0.0f;
  glm::vec3 dir_{0.0f};
  glm::vec3 inputValue_{0.0f, 0.0f, 1.0f};
};

}  // namespace game::common_modules::movement
