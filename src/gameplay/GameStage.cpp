/*
 * Puts together the scene objects around the model in code: an orbiting camera, light and sky, two
 * cloud rings, and confetti. Build registers the spark template first, runs the builders one after
 * another and returns plain pointers to four views; the clouds are not among them. The camera rig
 * and the game view are built inactive and woken last, so their components find the fields already
 * set.
 */
#include "gameplay/GameStage.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/camera/CameraView.h"
#include "gameplay/level/BlockPlacingView.h"
#include "gameplay/view/CloudParticle.h"
#include "gameplay/view/GameView.h"
#include "gameplay/view/LightView.h"
#include "gameplay/view/SkyboxColors.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundIds.h"

// Sections: the camera rig · sun and sky · clouds · effects · Build

namespace game::gameplay {
namespace {

namespace engine = platform::engine;
namespace build = platform::widgets::build;
using engine::Color;
using engine::GameObject;

// ---- the camera rig

CameraView& BuildCameraRig() {
  GameObject& viewObject = GameObject::Create("CameraView");
  viewObject.SetActive(false);  // every field is set before it wakes
  auto& view = viewObject.AddComponent<CameraView>();
  GameObject& rig = GameObject::Create("CameraRig", &viewObject.GetTransform());
  rig.GetTransform().SetLocalPosition({0.0f, 1.3f, 0.0f});
  GameObject& cameraObject = GameObject::Create("Main Camera", &rig.GetTransform());
  // In front of the rig (its +Z), above it, looking back down at the model so that the focused height
  // sits in the upper part of the picture, above the build buttons.
  cameraObject.GetTransform().SetLocalPosition({0.0f, 3.5f, 14.0f});
  // The rig is still unturned here, so the target is (0, 1.3 - 3.15, 0) = (0, -1.85, 0) in the
  // world and the camera stands at (0, 4.8, 14), looking down about 25 degrees. The later turn to
  // 145 degrees carries the camera along without changing that tilt.
  cameraObject.GetTransform().LookAt(rig.GetTransform().TransformPoint({0.0f, -3.15f, 0.0f}));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.farClipPlane = 200.0f;
  // The model's front faces -Z: start from the front right.
  rig.GetTransform().SetLocalEulerAngles({0.0f, 145.0f, 0.0f});

  view.mainGameCamera = &camera;
  view.mainCameraParent = &rig.GetTransform();
  // Runs from 0.25 at 0 to 0.9 at 0.5, so a quarter turn (0.25) gets 0.25 + 0.65 / 2 = 0.575
  // seconds.
  view.focusTimeByDeltaAngel = engine::AnimationCurve::Linear(0.0f, 0.25f, 0.5f, 0.9f);
  view.moveSensitivity = {0.3f, 0.012f};
  view.inertiaMultiplier = {9.0f, 6.0f};
  view.minH = 0.0f;
  view.maxH = 6.0f;
  view.heightAcceleration = 3.0f;
  view.rotationAccelerationWhenSpeedDecrease = 1.2f;
  view.rotationAccelerationWhenSpeedIncrease = 0.6f;
  view.targetRotationSpeed = 6.0f;
  viewObject.SetActive(true);
  return view;
}

// ---- sun and sky

LightView& BuildLightAndSky() {
  engine::World& world = engine::World::Current();
  GameObject& sun = GameObject::Create("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<engine::Light>().intensity = 1.0f;

  engine::RenderSettings& settings = world.GetRenderSettings();
  settings.ambientLight = Color(0.45f, 0.47f, 0.52f);
  auto sky = std::make_shared<engine::Material>(world.GetShaderGlobals().RegisterShader("Skybox"), "Sky");
  auto& light = GameObject::Create("Sky").AddComponent<LightView>();
  // LightView and the render settings share this one material, so what the view writes to it shows
  // in the drawn sky.
  light.skyboxMaterial = sky;
  light.SetupSkybox(SkyboxColors{});
  settings.skybox = std::move(sky);
  return light;
}

// ---- clouds

// A puff: a low-poly ball, flattened underneath, white on top fading to a pale blue below.
void AddBall(std::vector<glm::vec3>& vertices, std::vector<Color>& colors, std::vector<std::uint32_t>& triangles,
             glm::vec3 centre, glm::vec3 radius) {
  // Both loops include their end value, so a ball has 7 rows of 11 vertices, 77 in all: the first
  // and last rows collapse to the poles, and the last column repeats the first at a full turn to
  // close the seam.
  constexpr int kRings = 6;
  constexpr int kSegments = 10;
  // Balls are appended to shared arrays, so indices must start after the vertices already there: 0
  // for the first ball, 77 for the second.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (int r = 0; r <= kRings; ++r) {
    const float v = static_cast<float>(r) / kRings;
    const float polar = v * glm::pi<float>();
    for (int s = 0; s <= kSegments; ++s) {
      const float azimuth = static_cast<float>(s) / kSegments * glm::two_pi<float>();
      glm::vec3 unit(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
      if (unit.y < 0.0f) unit.y *= 0.45f;  // flat bottom
      vertices.push_back(centre + unit * radius);
      // Shade follows the flattened height: 1 at the top, 0.5 at the equator, but 0.5 - 0.225 =
      // 0.275 at the bottom, where y is -0.45. The underside never reaches the full pale blue.
      const float shade = 0.5f + 0.5f * unit.y;
      colors.push_back(Color::Lerp(Color(0.84f, 0.89f, 0.97f), Color::White(), shade));
    }
  }
  const auto row = static_cast<std::uint32_t>(kSegments + 1);
  for (std::uint32_t r = 0; r < kRings; ++r)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      // Each grid cell gives two triangles between a, its neighbour a + 1 and the row below: 0, 1,
      // 11 and 1, 12, 11 for the first cell of the first ball. The winding must stay the same
      // throughout, because the recalculated normals depend on it.
      const std::uint32_t a = first + r * row + s;
      const std::uint32_t b = a + row;
      triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
}

std::shared_ptr<engine::Mesh> CloudMesh(int seed) {
  std::vector<glm::vec3> vertices;
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;
  // Consecutive seeds cycle through 3, 4 and 5 puffs. The seed must not be negative, or the
  // remainder could lower the count.
  const int puffs = 3 + seed % 3;
  for (int i = 0; i < puffs; ++i) {
    // Centres the row on x = 0: three puffs sit at -1.5, 0 and 1.5. With radii of 1.15 and 1.6
    // neighbours overlap and read as one cloud.
    const float x = (static_cast<float>(i) - (puffs - 1) * 0.5f) * 1.5f;
    const float lift = (i % 2 == 0 ? 0.35f : 0.0f) + (i == puffs / 2 ? 0.5f : 0.0f);
    const float size = i == puffs / 2 ? 1.6f : 1.15f;
    AddBall(vertices, colors, triangles, {x, lift, 0.0f}, {size, size * 0.85f, size});
  }
  auto mesh = std::make_shared<engine::Mesh>("Cloud" + std::to_string(seed));
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  return mesh;
}

void BuildCloudRing(const char* name, int count, float radius, float height, float speed, float scale,
                    const std::shared_ptr<engine::Material>& material) {
  GameObject& ring = GameObject::Create(name);
  ring.AddComponent<CloudParticle>().rotationSpeed = speed;
  for (int i = 0; i < count; ++i) {
    // Odd clouds are pushed on by 0.37 of a step to break the even spacing: with 8 clouds the
    // first three stand at 0, 1.37 / 8 * 360 = 61.65 and 90 degrees.
    const float angle = (static_cast<float>(i) + 0.37f * static_cast<float>(i % 2)) / count * glm::two_pi<float>();
    GameObject& cloud = GameObject::Create("Cloud", &ring.GetTransform());
    cloud.GetTransform().SetLocalPosition(
        {std::sin(angle) * radius, height + 2.5f * static_cast<float>(i % 3), std::cos(angle) * radius});
    cloud.GetTransform().SetLocalEulerAngles({0.0f, glm::degrees(angle) + 90.0f, 0.0f});
    const float s = scale * (0.8f + 0.2f * static_cast<float>(i % 3));
    cloud.GetTransform().SetLocalScale({s, s, s});
    cloud.AddComponent<engine::MeshFilter>().SetSharedMesh(CloudMesh(i));
    cloud.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  }
}

void BuildClouds() {
  engine::World& world = engine::World::Current();
  auto material = std::make_shared<engine::Material>(world.GetShaderGlobals().RegisterShader("Unlit/Clouds"), "Clouds");
  // Both radii exceed the camera's distance of 14, so it stays inside the rings; even 44 + 14 = 58
  // units across is well within the far plane of 200.
  BuildCloudRing("Clouds", 8, 28.0f, -1.0f, 1.5f, 2.2f, material);
  BuildCloudRing("HighClouds", 6, 44.0f, 12.0f, -1.0f, 3.2f, material);
}

// ---- effects

engine::ParticleSystem& Confetti(GameObject& object, glm::vec3 box, float speedMin, float speedMax, float gravity,
                                 float sizeMin, float sizeMax, float rate) {
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.playOnAwake = false;
  system.looping = true;
  system.duration = 1.0f;
  system.rateOverTime = rate;
  system.shape = engine::ParticleShape::Box;
  system.boxSize = box;
  system.startLifetimeMin = 4.0f;
  system.startLifetimeMax = 6.0f;
  system.startSpeedMin = speedMin;
  system.startSpeedMax = speedMax;
  system.startSizeMin = sizeMin;
  system.startSizeMax = sizeMax;
  system.startRotationMin = 0.0f;
  system.startRotationMax = 360.0f;
  system.angularVelocityMin = -240.0f;
  system.angularVelocityMax = 240.0f;
  system.startColorA = Color(1.0f, 0.32f, 0.45f);
  system.startColorB = Color(0.22f, 0.72f, 1.0f);
  system.gravityModifier = gravity;
  // The cap is above what the rate can keep alive: the denser shower has at most about 110 * 6 =
  // 660 particles at a time.
  system.maxParticles = 900;
  return system;
}

GameView& BuildGameView() {
  GameObject& root = GameObject::Create("GameView");
  root.SetActive(false);  // the view stops its confetti when it wakes, with every field set
  auto& view = root.AddComponent<GameView>();

  // Falling from above the model: +Z of the emitter points down.
  GameObject& shower = GameObject::Create("Confetti", &root.GetTransform());
  shower.GetTransform().SetPosition({0.0f, 13.0f, 0.0f});
  shower.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto& confetti = Confetti(shower, {14.0f, 14.0f, 0.5f}, 1.0f, 2.5f, 0.12f, 0.14f, 0.26f, 110.0f);
  confetti.simulationSpace = engine::SimulationSpace::World;
  view.confetti = &confetti;

  // Over the user interface: from the top edge of the screen, in reference units.
  platform::widgets::RectTransform& canvas = build::RootCanvas("EffectsCanvas", 100).GetRectTransform();
  canvas.GetGameObject().SetActive(false);  // its confetti waits to be played
  platform::widgets::RectTransform& top =
      build::PlaceCentred("UiConfetti", canvas, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 40.0f});
  top.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  // Speeds, sizes and gravity are far larger than for the shower because they count canvas units,
  // not world units.
  view.uiConfetti = &Confetti(top.GetGameObject(), {1200.0f, 1.0f, 1.0f}, 260.0f, 520.0f, 18.0f, 16.0f, 28.0f, 60.0f);

  auto group = services::AudioSetup::Mixer()->FindGroup(services::AudioSetup::SoundsGroup);
  for (const char* clip : services::SoundIds::Confetti) {
    auto& source = GameObject::Create(clip, &root.GetTransform()).AddComponent<engine::AudioSource>();
    source.clip = engine::GetResources().Load<engine::AudioClip>(clip);
    source.output = group;
    view.confettiAudioSources.emplace_back(&source);
  }
  // The canvas is activated before the root, so the user-interface confetti is already active when
  // GameView wakes.
  canvas.GetGameObject().SetActive(true);
  root.SetActive(true);
  return view;
}

void BuildPlacementVfx(GameObject& root) {
  auto& system = root.AddComponent<engine::ParticleSystem>();
  system.looping = false;
  system.duration = 0.6f;
  system.rateOverTime = 0.0f;
  // With no steady rate, the single burst of 14 at time 0 is all a play emits; the limit of 40 has
  // room for two plays at once.
  system.bursts = {{0.0f, 14}};
  system.shape = engine::ParticleShape::Sphere;
  system.shapeRadius = 0.15f;
  system.startLifetimeMin = 0.35f;
  system.startLifetimeMax = 0.7f;
  system.startSpeedMin = 1.2f;
  system.startSpeedMax = 2.4f;
  system.startSizeMin = 0.06f;
  system.startSizeMax = 0.13f;
  system.startColorA = Color(1.0f, 0.85f, 0.3f);
  system.startColorB = Color(1.0f, 1.0f, 0.9f);
  system.gravityModifier = 0.4f;
  system.simulationSpace = engine::SimulationSpace::World;
  system.maxParticles = 40;
}

}  // namespace

// ---- Build

void GameStage::RegisterTemplates() { engine::GetTemplates().Register(kPlacementVfx, BuildPlacementVfx); }

// Each call creates a new set of objects, so a scene should call it once; the returned pointers
// are never null.
GameStage::Objects GameStage::Build() {
  RegisterTemplates();
  Objects objects;
  objects.cameraView = &BuildCameraRig();
  objects.lightView = &BuildLightAndSky();
  BuildClouds();
  objects.blockPlacingView = &GameObject::Create("BlockPlacingView").AddComponent<BlockPlacingView>();
  objects.gameView = &BuildGameView();
  return objects;
}

}  // namespace game::gameplay
