#pragma once
// EyesHandler: turns a character's two eyes towards a focus point.
//
// The eyes are the children "EyeLeft" and "EyeRight" of the head (Init); each looks along its own
// forward axis. UpdateTargets spreads the focus point into one point per eye along the head's right
// axis (focusScale 1: half the eye distance apart; 2: parallel gazes), turns each eye's forward from
// where it looks now towards its point by `weight` (0: not at all, 1: straight at it), and recomputes
// eyesPos (the eyes' midpoint) and focusDistance (from there to the focus point). SetWeight only
// stores the weight (it acts at the next update). A turn with no direction (a focus point on the eye,
// or a blend that cancels out) keeps the eye's forward.
//
// What a caller may rely on: without a head or both eyes the handler is inert (its updates do nothing)
// and says so in the log once. In the authoring tools, Validate runs UpdateTargets when the head and
// both eyes are set.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Transform;
}

namespace game::techart::eyes {

class EyesHandler : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Transform> headRoot;
  platform::engine::Ref<platform::engine::Transform> left;
  platform::engine::Ref<platform::engine::Transform> right;
  float focusDistance = 1.0f;
  float focusScale = 1.0f;
  glm::vec3 eyesPos{0.0f};
  glm::vec3 focusPos{0.0f};
  glm::vec3 leftFocus{0.0f};
  glm::vec3 rightFocus{0.0f};
  float weight = 1.0f;

  platform::engine::Transform* Transform() const { return headRoot.Get(); }
  float FocusDistance() const { return focusDistance; }
  glm::vec3 EyesPos() const { return eyesPos; }
  glm::vec3 FocusPos() const { return focusPos; }

  virtual void Init(platform::engine::Transform& root);
  void ResetTarget();
  glm::vec3 GetEyesPos() const;
  void SetFocusTarget(glm::vec3 target);
  void SetFocusScale(float scale);
  void SetWeight(float newWeight) { weight = newWeight; }
  void UpdateTargets();
  bool Ready() const { return headRoot && left && right; }

  void Validate() override;

 private:
  bool CheckReady();
  static void Turn(platform::engine::Transform& eye, glm::vec3 focus, float weight);
  bool reported_ = false;
};

}  // namespace game::techart::eyes
