#pragma once
// Sets the frame rate by device class when the project context starts: 30 frames per second on a weak
// device (IsDeviceWeakChecker), 60 otherwise. Bound under its interfaces only (nobody asks for it);
// the window's frame loop honours the application's target frame rate.
#include "platform/di/Lifecycle.h"

namespace game::frame {

class QualityController : public platform::di::IInitializable {
 public:
  static constexpr int kWeakFrameRate = 30;
  static constexpr int kFrameRate = 60;

  void Initialize() override;
};

}  // namespace game::frame
