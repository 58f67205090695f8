#pragma once
// The orbit camera's service: it passes the scene's touch gestures to CameraView (hold turns and lifts
// the rig, input finished ends the hold, zoom changes the field of view, swipe sets the inertia) and
// lets the level flow focus the camera on a placed detail (MoveCameraTo: animated for a bought detail,
// at once for details shown at load).
//
// Initialize subscribes to the input's hold, input finished, zoom and swipe, in that order; Dispose
// unsubscribes the four. A Game-scene service. Main thread only.
#include <glm/glm.hpp>

#include "gameplay/input/IInputListener.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::gameplay {

class CameraView;
class IPlayerInput;

class CameraController : public platform::di::IInitializable,
                         public platform::di::IDisposable,
                         public IHoldListener,
                         public IInputFinishedListener,
                         public IZoomListener,
                         public ISwipeListener {
 public:
  using Deps = platform::di::Deps<CameraView&, IPlayerInput&>;
  CameraController(CameraView& cameraView, IPlayerInput& playerInput);
  ~CameraController() override { Dispose(); }
  CameraController(const CameraController&) = delete;
  CameraController& operator=(const CameraController&) = delete;

  void Initialize() override;
  void Dispose() override;

  void OnInputFinished() override;
  void OnInputHold(glm::vec2 delta) override;
  void OnZoom(float zoomDistance) override;
  void OnSwipe(glm::vec2 swipe) override;

  void MoveCameraTo(glm::vec3 position, bool isAnimated);

 private:
  CameraView& cameraView;
  IPlayerInput& playerInput;
  bool subscribed_ = false;
};

}  // namespace game::gameplay
