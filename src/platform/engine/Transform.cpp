/*
 * Keeps a local position, rotation and scale per node and derives world values from them by
 * recursing through the parents on each call; nothing is cached, so the cost grows with depth.
 * World setters convert their argument into the parent's space and store it through the local
 * setters. Writes stamp the node from a shared counter, and change queries compare stamps along
 * the parent chain instead of notifying children. Reparenting works with World to relink the
 * object, then recomputes the local values if the world pose is to stay.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform::engine {
namespace {
// One counter for all transforms, so that a parent's change stamp can be compared with a child's
// reset stamp.
std::uint64_t changeCounter = 0;

// Magnitudes below 1e-12 give 0 instead of infinity: 0.5 gives 2, 0 gives 0. An axis scaled to
// zero is thus flattened by the inverse conversions.
float SafeInverse(float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; }
glm::vec3 SafeInverse(glm::vec3 v) { return {SafeInverse(v.x), SafeInverse(v.y), SafeInverse(v.z)}; }
}  // namespace

namespace detail {
const std::vector<Transform*>& ChildrenOf(const Transform& t) { return t.Children(); }
const Transform* ParentOf(const Transform& t) { return t.Parent(); }
GameObject& ObjectOf(const Transform& t) { return t.GetGameObject(); }
}  // namespace detail

Transform::Transform() { isTransform_ = true; }
Transform::~Transform() = default;

void Transform::Touch() { changeStamp_ = ++changeCounter; }

// ---- local values

void Transform::SetLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(glm::quat q) {
  localRotation_ = glm::normalize(q);
  Touch();
}
glm::vec3 Transform::LocalEulerAngles() const { return math::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }
void Transform::SetLocalScale(glm::vec3 s) {
  localScale_ = s;
  Touch();
}
void Transform::SetLocalPositionAndRotation(glm::vec3 p, glm::quat q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  Touch();
}

// ---- world values

glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(glm::vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
glm::quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(glm::quat q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * glm::normalize(q) : q);
}
glm::vec3 Transform::EulerAngles() const { return math::ToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(math::Euler(degrees)); }
// A per-axis product that ignores rotations between levels. Under a parent scaled (2,1,1), an
// unscaled child turned 90 degrees about z still reports (2,1,1), although its x axis lies along
// the parent's unscaled y.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }
void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
  SetPosition(p);
  SetRotation(q);
}

// ---- directions

glm::vec3 Transform::Right() const { return Rotation() * math::kRight; }
glm::vec3 Transform::Up() const { return Rotation() * math::kUp; }
glm::vec3 Transform::Forward() const { return Rotation() * math::kForward; }
void Transform::SetForward(glm::vec3 direction) { SetRotation(math::LookRotation(direction, math::kUp)); }
void Transform::SetUp(glm::vec3 direction) { SetRotation(math::FromToRotation(math::kUp, direction)); }

// ---- rotating

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
  const glm::quat delta = math::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * Rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space relativeTo) {
  const glm::quat delta = math::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * Rotation());
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  const glm::quat delta = math::AngleAxis(degrees, axis);
  // Turns the offset from the point: position (2,0,0) around (1,0,0) by 180 degrees about z has
  // offset (1,0,0), which becomes (-1,0,0) and gives (0,0,0).
  SetPosition(point + delta * (Position() - point));
  SetRotation(delta * Rotation());
}

void Transform::LookAt(glm::vec3 worldPosition, glm::vec3 worldUp) {
  const glm::vec3 direction = worldPosition - Position();
  if (glm::length(direction) < 1e-8f) return;
  SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.Position(), worldUp); }

// ---- conversions

glm::mat4 Transform::LocalMatrix() const { return math::TRS(localPosition_, localRotation_, localScale_); }

glm::mat4 Transform::LocalToWorldMatrix() const {
  return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  // S^-1 R^-1 T^-1 of each level, so a zero scale gives zeros instead of NaN.
  glm::mat4 inv = glm::mat4_cast(glm::inverse(localRotation_));
  const glm::vec3 s = SafeInverse(localScale_);
  glm::mat4 scale(1.0f);
  scale[0][0] = s.x;
  scale[1][1] = s.y;
  scale[2][2] = s.z;
  glm::mat4 translate(1.0f);
  translate[3] = glm::vec4(-localPosition_, 1.0f);
  const glm::mat4 local = scale * inv * translate;
  // The parent's inverse stands on the right because a world point must leave the outermost level
  // first, the reverse of LocalToWorldMatrix.
  return parent_ ? local * parent_->WorldToLocalMatrix() : local;
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
  const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * p);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  // Undoes TransformPoint in reverse order: on one axis with position 1, scale 2 and no rotation,
  // 3 maps to 7 there, and here (7 - 1) / 2 gives 3.
  return SafeInverse(localScale_) * (glm::inverse(localRotation_) * (inParent - localPosition_));
}

glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }

glm::vec3 Transform::TransformVector(glm::vec3 v) const {
  // No translation, unlike TransformPoint; scale applies, unlike TransformDirection.
  const glm::vec3 inParent = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 v) const {
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeInverse(localScale_) * (glm::inverse(localRotation_) * inParent);
}

// ---- hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the node itself, so this one test covers both cases. A cycle would make the
  // recursive world getters never end.
  if (parent && parent->IsChildOf(*this))
    throw std::invalid_argument("SetParent: \"" + GetName() + "\" cannot become a child of itself or its descendant");
  GameObject& go = GetGameObject();
  if (go.dying_) return;
  // Read before Detach, while the old parent chain still defines them.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  World& world = World::Current();
  Scene& scene = parent ? parent->GetGameObject().GetScene() : go.GetScene();
  world.Detach(go);
  world.AttachTo(go, parent, scene, -1);
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    // World scale 6 under a parent of scale 3 stores 2. A zero parent axis stores 0, so the world
    // scale on that axis is lost.
    localScale_ = parent ? scale * SafeInverse(parent->LossyScale()) : scale;
  }
  Touch();
  world.RefreshActive(go);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range("GetChild(" + std::to_string(index) + ") of \"" + GetName() + "\" with " +
                            std::to_string(ChildCount()) + " children");
  return *children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    // The first match in sibling order is final: if two children are named A, a B under the second
    // only is not found.
    for (Transform* child : at->children_)
      if (child->GetName() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  // An empty path, or one of slashes only, matches nothing rather than this transform.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

namespace {
template <class T, class U>
int IndexIn(const std::vector<T*>& list, const U* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
  const int from = IndexIn(list, item);
  if (from < 0) return;
  const int last = static_cast<int>(list.size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  list.erase(list.begin() + from);
  // The target index counts after removal: moving A to 2 in A, B, C, D leaves B, C, D, and the
  // insert gives B, C, A, D.
  list.insert(list.begin() + to, item);
}
}  // namespace

int Transform::GetSiblingIndex() const {
  if (parent_) return IndexIn(parent_->children_, this);
  return IndexIn(GetGameObject().GetScene().roots_, &GetGameObject());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_)
    MoveTo(parent_->children_, this, index);
  else
    MoveTo(GetGameObject().GetScene().roots_, &GetGameObject(), index);
}

// Relies on the clamp in MoveTo to bring the huge index down to the last slot.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::HasChanged() const {
  // Ancestors count because moving one moves this node too. After a reset at counter 7, a parent's
  // change stamped 8 makes this true.
  for (const Transform* t = this; t; t = t->parent_)
    if (t->changeStamp_ > resetStamp_) return true;
  return false;
}

// A reset covers every stamp issued so far, ancestors' included, but clears the state of this node
// only, not of its children.
void Transform::SetHasChanged(bool changed) {
  if (changed)
    Touch();
  else
    resetStamp_ = changeCounter;
}

}  // namespace platform::engine
