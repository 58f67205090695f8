/*
 * Builds a small car on a checkered ground and keeps the view on it. Build makes the stage, the
 * car, the driver object and the hint card, then adds one input installer and the movement
 * installer to the scene's context. Both LateUpdate methods read the car's position through their
 * target: one eases the camera after it, the other shifts the ground by whole pattern periods.
 * With no target set, neither moves anything.
 */
#include "common_modules/demo/InputDemo.h"

#include <cmath>
#include <memory>

#include "common_modules/demo/DemoUi.h"
#include "common_modules/input/EditorPlayerInput.h"
#include "common_modules/input/PlayerInputInstaller.h"
#include "common_modules/movement/PlayerMovementExample.h"
#include "common_modules/movement/PlayerMovementInstaller.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::demo {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::widgets::Alignment;
using platform::widgets::RectTransform;

void FollowCamera::LateUpdate() {
  platform::engine::Transform* followed = target.Get();
  if (!followed) return;
  const float dt = platform::core::GetClock().DeltaTime();
  // Exponential easing, which keeps the speed independent of the frame rate: at rate 4 a frame of
  // 1/60 s covers 1 - exp(-0.067), about 6.5% of the remaining way, and two half frames cover the
  // same share of the way to a resting goal.
  const float share = 1.0f - std::exp(-rate * dt);
  const glm::vec3 goal = followed->Position() + offset;
  GetTransform().SetPosition(GetTransform().Position() + (goal - GetTransform().Position()) * share);
  // Looks along a fixed direction, (0, -8.5, 10) with the default offset, and not at the target
  // itself, so the view does not turn while the camera lags behind.
  GetTransform().LookAt(GetTransform().Position() - offset + glm::vec3(0.0f, 0.5f, 0.0f));
}

void EndlessGround::LateUpdate() {
  platform::engine::Transform* followed = target.Get();
  if (!followed || !(period > 0.0f)) return;
  const glm::vec3 p = followed->Position();
  if (!std::isfinite(p.x) || !std::isfinite(p.z)) return;
  // Snaps to the nearest multiple of the period: with period 4, x = 5 gives 4 and x = 6.5 gives 8.
  // The target stays within half a period of the ground's centre on each axis.
  GetTransform().SetPosition({std::round(p.x / period) * period, 0.0f, std::round(p.z / period) * period});
}

namespace {

class MouseInputInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& c) override {
    input::PlayerInputInstaller::BindSettings(c);
    c.BindInterfacesAndSelfTo<input::EditorPlayerInput>().AsSingle();
  }
};

}  // namespace

void InputDemo::Build(platform::engine::SceneSetup& setup, bool mouse) {
  platform::engine::Camera& camera = stage::MakeStage({0.0f, 9.0f, -10.0f}, {0.0f, 0.5f, 0.0f});
  camera.fieldOfView = 50.0f;

  constexpr float kTile = 2.0f;
  GameObject& ground = GameObject::Create("Ground");
  stage::MeshObject("Tiles", &ground.GetTransform(),
                    stage::CheckerMesh(40, kTile, Color(0.55f, 0.82f, 0.49f), Color(0.45f, 0.76f, 0.4f)), stage::Lit());

  // A little car: a body, a cabin toward the back and headlights in front, so its heading reads.
  GameObject& body = GameObject::Create("Body");
  auto& rigidbody = body.AddComponent<platform::engine::Rigidbody>();
  const auto part = [&body](const char* name, glm::vec3 size, glm::vec3 at, Color color) {
    stage::MeshObject(name, &body.GetTransform(), stage::BoxMesh(size), stage::Lit(color)).SetLocalPosition(at);
  };
  part("Shell", {1.3f, 0.6f, 1.9f}, {0.0f, 0.45f, 0.0f}, Color(1.0f, 0.58f, 0.0f));
  part("Cabin", {1.0f, 0.5f, 0.9f}, {0.0f, 1.0f, -0.25f}, Color(0.55f, 0.8f, 1.0f));
  part("LightLeft", {0.3f, 0.2f, 0.1f}, {-0.4f, 0.5f, 0.98f}, Color(1.0f, 0.95f, 0.6f));
  part("LightRight", {0.3f, 0.2f, 0.1f}, {0.4f, 0.5f, 0.98f}, Color(1.0f, 0.95f, 0.6f));
  for (float x : {-0.72f, 0.72f})
    for (float z : {-0.6f, 0.6f}) part("Wheel", {0.22f, 0.44f, 0.44f}, {x, 0.22f, z}, Color(0.2f, 0.22f, 0.28f));

  // The default offset equals the stage's camera position above, and the body starts at the
  // origin, so there is no opening glide.
  camera.GetGameObject().AddComponent<FollowCamera>().target = &body.GetTransform();
  ground.AddComponent<EndlessGround>().target = &body.GetTransform();
  // The two colours repeat every second tile; a step of one tile would swap them at each jump.
  ground.GetComponent<EndlessGround>()->period = 2.0f * kTile;

  GameObject& driver = GameObject::Create("Driver");
  driver.AddComponent<movement::PlayerMovementExample>().playerRigidbody = &rigidbody;

  RectTransform& canvas = ui::MakeCanvas("InputCanvas");
  RectTransform& card = ui::Place("Card", canvas, {0.5f, 1.0f}, {0.0f, -48.0f}, {1032.0f, 220.0f});
  ui::Sprite(card, "panel");
  RectTransform& title = ui::Inset("Title", card, 40.0f, 40.0f, 96.0f, 30.0f);
  ui::Label(title, "MOVEMENT", 60.0f, colors::kInk);
  RectTransform& hint = ui::Inset("Hint", card, 40.0f, 40.0f, 30.0f, 130.0f);
  ui::Label(hint, mouse ? "Drag with the mouse to steer, let go to coast" : "Drag to steer, lift your finger to coast",
            34.0f, colors::kMuted);

  // One of the two input installers is added, never both, since each supplies the player's input.
  if (mouse)
    setup.context.AddInstaller(std::make_unique<MouseInputInstaller>());
  else
    setup.context.AddInstaller(std::make_unique<input::PlayerInputInstaller>());
  setup.context.AddInstaller(std::make_unique<movement::PlayerMovementInstaller>());
}

}  // namespace game::common_modules::demo
