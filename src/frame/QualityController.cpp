/*
 * Asks the device check once, at initialisation, and hands the chosen target to the application;
 * nothing here adjusts it afterwards.
 */
#include "frame/QualityController.h"

#include "frame/IsDeviceWeakChecker.h"
#include "platform/engine/Application.h"

namespace game::frame {

void QualityController::Initialize() {
  platform::engine::GetApplication().SetTargetFrameRate(IsDeviceWeakChecker::IsDeviceWeak() ? kWeakFrameRate
                                                                                            : kFrameRate);
}

}  // namespace game::frame
