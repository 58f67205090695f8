#pragma once
// BaseEyesMovement: what the eye movements share: a gaze that goes from currFocusPos towards
// targetFocusPos and the fade of the eyes' weight when a movement starts or stops.
//
// What a caller may rely on:
//   - Init(handler) binds the handler (not moving, weight 0). SetTarget(target) starts the gaze from
//     the handler's focus point towards `target`.
//   - StartMovement: moving, the weight fades from its last value to 1 over settings.startDuration,
//     then OnStart. StopMovement: OnStop, then the weight fades to 0 and `moving` turns false when that
//     fade ends. A new fade replaces the running one. The weight follows the start curve: the
//     movement's `weight` is the curve's value, the handler's the blend of the fade's ends by it.
//   - Every frame after the regular updates, while moving, UpdateHandler copies the gaze into the
//     handler and turns the eyes.
//   - Progress routines (the fade, a straight move) call their action with min(1, timer / duration)
//     once per frame until the timer reaches the duration; a duration of 0 or less (or not finite)
//     calls it never. Without settings the durations are 0 (logged once).
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace game::techart::eyes {

class EyesHandler;
struct EyesMovementSettings;

class BaseEyesMovement : public platform::engine::Component {
 public:
  std::shared_ptr<EyesMovementSettings> settings;

  virtual void Init(EyesHandler& newHandler);
  virtual void SetTarget(glm::vec3 target);
  virtual void StartMovement();
  virtual void StopMovement();
  virtual void UpdateHandler();

  EyesHandler* Handler() const { return handler.Get(); }
  bool Moving() const { return moving; }
  float Weight() const { return weight; }
  glm::vec3 CurrFocusPos() const { return currFocusPos; }
  glm::vec3 TargetFocusPos() const { return targetFocusPos; }

 protected:
  virtual void OnStart() = 0;
  virtual void OnStop() = 0;

  void LateUpdate() override;
  void OnDisable() override;

  void LerpWeight(float from, float to, std::function<void()> completion);
  void KillLerping();
  float StartDuration();
  float MovementDuration();
  float EvaluateStart(float t) const;
  float EvaluateMovement(float t) const;
  // timer += frame time; action(min(1, timer / duration)); wait a frame; until timer >= duration.
  static platform::engine::Routine Progress(float duration, std::function<void(float)> action,
                                            std::function<void()> completion);

  platform::engine::Ref<EyesHandler> handler;
  glm::vec3 currFocusPos{0.0f};
  glm::vec3 targetFocusPos{0.0f};
  platform::engine::RoutineHandle lerpingWeight;
  float weight = 0.0f;
  bool moving = false;

 private:
  bool settingsReported_ = false;
  std::uint64_t fades_ = 0;
  std::uint64_t finishedFade_ = 0;
};

}  // namespace game::techart::eyes
