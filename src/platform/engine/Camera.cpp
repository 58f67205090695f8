/*
 * Maps between world space and screen pixels from the object's transform and the lens fields, and
 * keeps the world's camera list. The constructor and destructor add and remove the camera there,
 * and Main and All read that same list. WorldToScreenPoint goes through both matrices, while
 * ScreenToWorldPoint undoes the projection with the field of view's tangent instead of a matrix
 * inverse. ScreenPointToRay is built from two such points.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

Camera::Camera() { World::Current().InternalSystems().cameras.push_back(this); }
Camera::~Camera() { std::erase(World::Current().InternalSystems().cameras, this); }

Camera* Camera::Main() {
  for (Camera* c : World::Current().InternalSystems().cameras)
    if (c->isMainCamera && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::All() { return World::Current().InternalSystems().cameras; }

int Camera::PixelWidth() const { return GetInput().ScreenWidth(); }
int Camera::PixelHeight() const { return GetInput().ScreenHeight(); }

float Camera::Aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  // The lower bound of 1 keeps a zero screen height from dividing by zero.
  return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

glm::mat4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // The transform's scale is left out, so scaling the object does not distort the view.
  const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()));
  // Negates z: a point 5 units ahead has z = 5 in the camera's own space and -5 here, as
  // glm::perspective expects.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * view;
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 eye = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * eye;
  // clip.w is the distance ahead of the camera, so a point in the camera's plane would divide by
  // zero. Points behind keep a negative w: their x and y come out mirrored, and only the negative
  // z returned tells them apart.
  const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  const glm::vec2 ndc(clip.x / w, clip.y / w);
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), -eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  // Half the view's height at distance 1. At 60 degrees it is about 0.577, so at depth 10 the top
  // edge lies 5.77 above the axis.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
  const float depth = screen.z;
  // In the camera's own space (+Z forward).
  const glm::vec3 local(ndcX * depth * tanHalf * Aspect(), ndcY * depth * tanHalf, depth);
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // One unit deeper on the same pixel, so the difference is never zero. Away from the screen's
  // centre it is longer than 1, hence the normalize.
  const glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace platform::engine
