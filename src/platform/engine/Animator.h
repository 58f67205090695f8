#pragma once
// A small animator: named states, each playing one clip that animates the object's local scale and
// alpha.
//
// An AnimatorController lists states (name, clip, speed) and the default state. Play(state) restarts
// the named state from its beginning (also when it is the current one); an unknown name is logged and
// changes nothing. When the animator is enabled it starts the default state. Each frame, before
// LateUpdate, an active and enabled animator advances by frame time × speed × state speed and applies
// its clip: the scale curves set the local scale, the alpha curve goes to every IAlphaAnimatable
// component of the object (the widgets' canvas groups implement it). A looping clip
// wraps, another holds its last value. A state without a clip (such as "Empty") animates nothing.
// AnimationClips() lists the controller's clips with their names and lengths; a caller waiting for a
// clip waits its length ÷ speed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"

namespace platform::engine {

// Implemented by components whose alpha an animator may drive.
class IAlphaAnimatable {
 public:
  virtual ~IAlphaAnimatable() = default;
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::optional<AnimationCurve> scaleX, scaleY, scaleZ;
  std::optional<AnimationCurve> alpha;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // nullptr: an empty state
  float speed = 1.0f;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;

  const AnimatorState* FindState(std::string_view stateName) const;
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;

  void Play(std::string_view state);
  bool HasState(std::string_view state) const;
  // The current state's name ("" before any).
  const std::string& CurrentStateName() const { return current_; }
  // Seconds into the current state's clip.
  float StateTime() const { return time_; }
  std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

  // Advances by dt seconds and applies the clip (the frame calls it; tests may too).
  void Advance(float dt);

 protected:
  void OnEnable() override;

 private:
  void Apply();
  std::string current_;
  float time_ = 0.0f;
};

}  // namespace platform::engine
