#pragma once
// Transforms: the place of a game object in its hierarchy and in space.
//
// Conventions (those of the engine the game was designed for): +X right, +Y up, +Z forward; a rotation
// is a unit quaternion; Euler angles are degrees applied Z, then X, then Y (yaw last), read back in
// [0, 360). World values are derived from the parent chain on every read (nothing is cached), so they
// are always current. Scale in LossyScale ignores the skew of a rotated, non-uniformly scaled parent.
//
// Hierarchy: children are ordered (sibling index); a root's sibling index is its place among its
// scene's roots. SetParent(p, keepWorld) keeps the world pose (true) or the local values (false);
// parenting under oneself or a descendant is a programming error (std::invalid_argument). GetChild with
// an index out of range throws std::out_of_range. Find("a/b") walks children by name, inactive included.
// HasChanged is set by every pose change of the transform or of a parent and cleared by the caller.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // ---- local values
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat q);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s);
  void SetLocalPositionAndRotation(glm::vec3 p, glm::quat q);

  // ---- world values
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 p);
  glm::quat Rotation() const;
  void SetRotation(glm::quat q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  void SetPositionAndRotation(glm::vec3 p, glm::quat q);
  // The world rotation's yaw (Euler y) in degrees, [0, 360).
  float WorldYaw() const { return EulerAngles().y; }

  // ---- directions (world space, unit length)
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 Forward() const;
  // Turns the object so that Forward() is `direction` (with world up as up).
  void SetForward(glm::vec3 direction);
  void SetUp(glm::vec3 direction);

  // ---- rotating
  void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(glm::vec3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  // Turns Forward() towards the point, keeping `worldUp` up. A target at the object's own place
  // leaves the rotation unchanged.
  void LookAt(glm::vec3 worldPosition, glm::vec3 worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
  void LookAt(const Transform& target, glm::vec3 worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

  // ---- conversions
  glm::vec3 TransformPoint(glm::vec3 p) const;
  glm::vec3 InverseTransformPoint(glm::vec3 p) const;
  glm::vec3 TransformDirection(glm::vec3 d) const;  // rotation only
  glm::vec3 InverseTransformDirection(glm::vec3 d) const;
  glm::vec3 TransformVector(glm::vec3 v) const;  // rotation and scale
  glm::vec3 InverseTransformVector(glm::vec3 v) const;
  glm::mat4 LocalMatrix() const;  // TRS of the local values
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;

  // ---- hierarchy
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  bool HasChanged() const;
  void SetHasChanged(bool changed);

 private:
  friend class World;
  friend class GameObject;
  void Touch();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changeStamp_ = 0;
  std::uint64_t resetStamp_ = 0;
};

}  // namespace platform::engine
