/*
 * Forwards touch gestures from the player input to CameraView and holds no camera state itself.
 * The subscribed_ flag pairs the four subscriptions with their removal, so repeated Initialize or
 * Dispose calls have no effect.
 */
#include "gameplay/camera/CameraController.h"

#include "gameplay/camera/CameraView.h"
#include "gameplay/input/IPlayerInput.h"

namespace game::gameplay {

CameraController::CameraController(CameraView& cameraView_, IPlayerInput& playerInput_)
    : cameraView(cameraView_), playerInput(playerInput_) {}

void CameraController::Initialize() {
  if (subscribed_) return;
  playerInput.SubscribeHold(*this);
  playerInput.SubscribeInputFinished(*this);
  playerInput.SubscribeZoom(*this);
  playerInput.SubscribeSwipe(*this);
  subscribed_ = true;
}

void CameraController::Dispose() {
  // The destructor calls Dispose too, so a second call after an explicit one must do nothing.
  if (!subscribed_) return;
  playerInput.UnsubscribeHold(*this);
  playerInput.UnsubscribeInputFinished(*this);
  playerInput.UnsubscribeZoom(*this);
  playerInput.UnsubscribeSwipe(*this);
  subscribed_ = false;
}

void CameraController::OnInputFinished() { cameraView.OnInputFinished(); }

void CameraController::OnInputHold(glm::vec2 delta) { cameraView.OnHoldRotate(delta); }

void CameraController::OnZoom(float zoomDistance) { cameraView.ZoomCamera(zoomDistance); }

// This only stores speeds; CameraView::Update turns them into movement once no hold or focus is
// active.
void CameraController::OnSwipe(glm::vec2 swipe) { cameraView.UpdateSpeed(swipe); }

void CameraController::MoveCameraTo(glm::vec3 position, bool isAnimated) {
  cameraView.FocusAtBlock(position, isAnimated);
}

}  // namespace game::gameplay
