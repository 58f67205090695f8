#pragma once
// Cameras: a perspective view from the object's transform (it looks along Forward(), +Z).
//
// Screen points are pixels with the origin at the bottom left, z the distance in front of the camera
// along its forward axis. WorldToScreenPoint and ScreenToWorldPoint are inverse to each other for
// points in front of the camera; ScreenPointToRay starts on the near plane. The aspect is the screen's
// width / height (Input screen size) unless set. The matrices are OpenGL-style (the view looks down
// -Z, so the renderer can use them as they are; front faces stay clockwise on screen, so the renderer
// sets its front-face winding to clockwise).
//
// Main(): the first active and enabled camera marked as main (IsMainCamera, true by default), in the
// order the cameras were created; nullptr when there is none. Screen-space UI has no camera.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace platform::engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  static Camera* Main();
  // Every camera of the world, in creation order.
  static const std::vector<Camera*>& All();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  bool isMainCamera = true;

  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  int PixelWidth() const;
  int PixelHeight() const;

  glm::mat4 WorldToCameraMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

 private:
  float aspect_ = 0.0f;  // 0: from the screen
};

}  // namespace platform::engine
