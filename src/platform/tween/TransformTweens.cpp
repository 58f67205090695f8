/*
 * Builds the tweens that animate a Transform and gives each one the transform as its target.
 * Positions and scales go through a ValuePlugin with a getter and a setter, while rotations use
 * plugins of their own. Such a plugin reads its start in Start, and each Apply computes the
 * rotation afresh from it, so Start has to come first and rounding does not build up from step to
 * step. The lambdas and plugins hold the transform by reference and do not keep it alive.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValuePlugin.h"

namespace platform::tween {
namespace {

using engine::Transform;
namespace math = engine::math;

template <class V>
Tweener ValueTween(Transform& transform, std::function<V()> getter, std::function<void(V)> setter, V end,
                   float duration) {
  auto tweener = TweenManager::Current().Create(
      std::make_unique<detail::ValuePlugin<V>>(std::move(getter), std::move(setter), end), duration);
  tweener.SetTarget(transform);
  return tweener;
}

// Rotates by the same turn `position` times (a fraction of it between loops): `turn` is an angle in
// degrees about a unit axis, applied on the left of the start rotation.
glm::quat Turned(const glm::quat& start, const glm::vec3& axis, float degrees, float position) {
  return math::AngleAxis(degrees * position, axis) * start;
}

// The turn that takes `from` to `to` the shortest way, as an axis and an angle in degrees.
void ShortestTurn(const glm::quat& from, const glm::quat& to, glm::vec3& axis, float& degrees) {
  glm::quat delta = glm::normalize(to * glm::inverse(from));
  // A quaternion and its negative are the same rotation, but w below 0 stands for more than half a
  // turn. A 270 degree turn has w = cos(135) = -0.71; negated, it reads as 90 degrees about the
  // opposite axis.
  if (delta.w < 0.0f) delta = -delta;
  const float s = std::sqrt(std::max(0.0f, 1.0f - delta.w * delta.w));
  // s is the sine of half the angle; near 0 the division below could not recover an axis, so any
  // unit axis with 0 degrees will do.
  if (s < 1e-6f) {
    axis = math::kUp;
    degrees = 0.0f;
    return;
  }
  axis = glm::vec3(delta.x, delta.y, delta.z) / s;
  degrees = glm::degrees(2.0f * std::acos(std::min(1.0f, delta.w)));
}

class RotateFastPlugin final : public detail::Plugin {
 public:
  RotateFastPlugin(Transform& transform, glm::vec3 euler) : transform_(transform), end_(math::Euler(euler)) {}
  void Start(bool) override {
    start_ = transform_.LocalRotation();
    ShortestTurn(start_, end_, axis_, degrees_);
  }
  void Apply(float position) override {
    // At 1 the exact end is written, free of rounding. Positions past 1 go on turning: a 90 degree
    // turn at 1.5 gives 135.
    transform_.SetLocalRotation(position == 1.0f ? end_ : Turned(start_, axis_, degrees_, position));
  }

 private:
  Transform& transform_;
  glm::quat end_;
  glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 axis_{0.0f, 1.0f, 0.0f};
  float degrees_ = 0.0f;
};

// The angles are scaled before they become a quaternion, because a quaternion cannot hold whole
// turns: -720 at position 0.25 is a turn of -180, while the quaternion of -720 itself would mean
// no turn at all.
class RotateWorldAxisAddPlugin final : public detail::Plugin {
 public:
  RotateWorldAxisAddPlugin(Transform& transform, glm::vec3 euler) : transform_(transform), euler_(euler) {}
  void Start(bool) override {
    start_ = transform_.LocalRotation();
    // Read once, so a parent that rotates during the tween does not alter the conversion; without
    // a parent, identity makes world and local the same.
    parent_ = transform_.Parent() ? transform_.Parent()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  void Apply(float position) override {
    // The world-space turn, seen from the parent: local = P^-1 * turn * P * start.
    const glm::quat turn = math::Euler(euler_ * position);
    transform_.SetLocalRotation(glm::normalize(glm::inverse(parent_) * turn * parent_ * start_));
  }

 private:
  Transform& transform_;
  glm::vec3 euler_;
  glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat parent_{1.0f, 0.0f, 0.0f, 0.0f};
};

class LookAtPlugin final : public detail::Plugin {
 public:
  LookAtPlugin(Transform& transform, glm::vec3 point, AxisConstraint constraint, glm::vec3 up)
      : transform_(transform), point_(point), constraint_(constraint), up_(up) {}
  void Start(bool) override {
    start_ = transform_.Rotation();
    // Stays in force when the direction is too short to aim by, so the tween then turns by 0
    // degrees.
    end_ = start_;
    glm::vec3 direction = point_ - transform_.Position();
    if (constraint_ == AxisConstraint::Y) {
      if (direction.x * direction.x + direction.z * direction.z > 1e-12f) {
        // Only the heading (Euler y, applied last about the world vertical) changes.
        glm::vec3 euler = math::ToEuler(start_);
        // The heading is measured from +z towards +x: a point straight along +x gives atan2(1, 0),
        // which is 90 degrees.
        euler.y = glm::degrees(std::atan2(direction.x, direction.z));
        end_ = math::Euler(euler);
      }
    } else if (glm::dot(direction, direction) > 1e-12f) {
      end_ = math::LookRotation(direction, up_);
    }
    ShortestTurn(start_, end_, axis_, degrees_);
  }
  void Apply(float position) override {
    transform_.SetRotation(position == 1.0f ? end_ : Turned(start_, axis_, degrees_, position));
  }

 private:
  Transform& transform_;
  glm::vec3 point_;
  AxisConstraint constraint_;
  glm::vec3 up_;
  glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 axis_{0.0f, 1.0f, 0.0f};
  float degrees_ = 0.0f;
};

Tweener PluginTween(Transform& transform, std::unique_ptr<detail::Plugin> plugin, float duration) {
  auto tweener = TweenManager::Current().Create(std::move(plugin), duration);
  tweener.SetTarget(transform);
  return tweener;
}

}  // namespace

// `t` is a reference, so [&t] refers to the caller's transform and stays usable after this
// function returns, for as long as the transform exists.
Tweener Move(Transform& t, glm::vec3 end, float duration) {
  return ValueTween<glm::vec3>(
      t, [&t] { return t.Position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end, duration);
}

Tweener MoveX(Transform& t, float end, float duration) {
  return ValueTween<float>(
      t, [&t] { return t.Position().x; },
      [&t](float v) {
        // Only x is replaced in the position as it stands now, so a MoveY running on the same
        // transform keeps its effect.
        glm::vec3 p = t.Position();
        p.x = v;
        t.SetPosition(p);
      },
      end, duration);
}

Tweener MoveY(Transform& t, float end, float duration) {
  return ValueTween<float>(
      t, [&t] { return t.Position().y; },
      [&t](float v) {
        glm::vec3 p = t.Position();
        p.y = v;
        t.SetPosition(p);
      },
      end, duration);
}

namespace {
// `axis` indexes the vector, 0 to 2, and is captured by copy because the lambdas run after this
// call has returned.
Tweener LocalMoveAxis(Transform& t, int axis, float end, float duration) {
  return ValueTween<float>(
      t, [&t, axis] { return t.LocalPosition()[axis]; },
      [&t, axis](float v) {
        glm::vec3 p = t.LocalPosition();
        p[axis] = v;
        t.SetLocalPosition(p);
      },
      end, duration);
}
}  // namespace

Tweener LocalMoveX(Transform& t, float end, float duration) { return LocalMoveAxis(t, 0, end, duration); }
Tweener LocalMoveY(Transform& t, float end, float duration) { return LocalMoveAxis(t, 1, end, duration); }
Tweener LocalMoveZ(Transform& t, float end, float duration) { return LocalMoveAxis(t, 2, end, duration); }

Tweener Scale(Transform& t, glm::vec3 end, float duration) {
  return ValueTween<glm::vec3>(
      t, [&t] { return t.LocalScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, end, duration);
}

Tweener Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

Tweener ScaleX(Transform& t, float end, float duration) {
  return ValueTween<float>(
      t, [&t] { return t.LocalScale().x; },
      [&t](float v) {
        glm::vec3 s = t.LocalScale();
        s.x = v;
        t.SetLocalScale(s);
      },
      end, duration);
}

Tweener LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
  if (mode == RotateMode::WorldAxisAdd)
    return PluginTween(t, std::make_unique<RotateWorldAxisAddPlugin>(t, eulerDegrees), duration);
  return PluginTween(t, std::make_unique<RotateFastPlugin>(t, eulerDegrees), duration);
}

Tweener LookAt(Transform& t, glm::vec3 point, float duration, AxisConstraint constraint, glm::vec3 up) {
  return PluginTween(t, std::make_unique<LookAtPlugin>(t, point, constraint, up), duration);
}

}  // namespace platform::tween
