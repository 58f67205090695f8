#pragma once
// The "input-demo" and "input-demo-mouse" scenes: the library's generic input and the eight-direction
// movement model drive a body across a checkered ground; the camera follows it. The touch scene
// attaches PlayerInputInstaller and PlayerMovementInstaller; the mouse scene binds EditorPlayerInput
// in the input's place, as a desktop host does. The body is "Body" (a Rigidbody), driven by the sample
// component on "Driver".
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
struct SceneSetup;
}

namespace game::common_modules::demo {

// Keeps the camera behind and above its target, easing after it.
class FollowCamera : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Transform> target;
  glm::vec3 offset{0.0f, 9.0f, -10.0f};
  float rate = 4.0f;  // per second: the share of the way covered

 protected:
  void LateUpdate() override;
};

// Moves a repeating ground under its target in steps of one pattern period, so it never ends.
class EndlessGround : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Transform> target;
  float period = 4.0f;

 protected:
  void LateUpdate() override;
};

struct InputDemo {
  static constexpr const char* kTouchScene = "input-demo";
  static constexpr const char* kMouseScene = "input-demo-mouse";
  static void Build(platform::engine::SceneSetup& setup, bool mouse);
};

}  // namespace game::common_modules::demo
