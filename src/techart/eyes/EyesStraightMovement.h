#pragma once
// EyesStraightMovement: moves the gaze once from where the eyes look to the target, over
// settings.movementDuration along the movement curve. The gaze keeps being written to the handler
// while the weight fades out after a stop.
#include "platform/engine/Routine.h"
#include "techart/eyes/BaseEyesMovement.h"

namespace game::techart::eyes {

class EyesStraightMovement : public BaseEyesMovement {
 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void Kill();
  platform::engine::RoutineHandle movement_;
  std::uint64_t runs_ = 0;
  std::uint64_t finished_ = 0;
};

}  // namespace game::techart::eyes
