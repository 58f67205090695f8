#pragma once
// Shared set-up of the tests that open a window (run under a display: xvfb-run in CI): a world with a
// scene, the desktop window on it, builders for cameras, meshes and materials, and screenshots (pixel
// checks: RenderSupport.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "RenderSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/DesktopWindow.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/EventSystem.h"
#include "support/TestEnvironment.h"

namespace game::gameplay {
class LocationData;
class ModelView;
}  // namespace game::gameplay

namespace rendertest {

using namespace platform::engine;
using platform::render::DesktopWindow;
using platform::render::Image;

// A unit cube centred on its origin, with normals, white vertex colours.
std::shared_ptr<Mesh> CubeMesh();
// A quad in the XY plane, facing -Z (towards a camera on -Z looking along +Z), with UV0.
std::shared_ptr<Mesh> QuadMesh(float size = 1.0f);

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  void SetUp() override;
  void TearDown() override;
  // Runs after the window opened and before it is attached to the runtime (hooks that must come
  // first, such as the UI layout's, are added here).
  virtual void BeforeAttach() {}

  // A camera at `position` looking along +Z (unless `lookAt` is given), dark-grey background.
  Camera& AddCamera(glm::vec3 position = {0, 0, -10}, const glm::vec3* lookAt = nullptr);
  Light& AddSun(glm::vec3 eulerDegrees = {50, -30, 0});
  std::shared_ptr<Material> MakeMaterial(const std::string& shader, const Color& color);
  MeshRenderer& AddMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                        glm::vec3 position, Transform* parent = nullptr);
  // A screenshot of the next frame, written as <name>.png into $MORVELL_SHOTS (when set) or the content
  // folder, and read back.
  Image Shot(const std::string& name);
  // The screen point of a world point.
  glm::ivec2 ScreenOf(glm::vec3 world) const;
  // An instance of the shipped model `id`, its template read from the content (frames run while it
  // loads), none of its details shown yet; null when it does not load. The shipped catalogue stays
  // loaded with the test.
  game::gameplay::ModelView* InstantiateShippedModel(const std::string& id);

  glm::ivec2 windowSize{kWidth, kHeight};  // a test may set another in its constructor
  testsupport::TempDir content;            // content folder of the window (textures/, sprites/) ...
  std::filesystem::path contentRoot;       // ... unless this is set
  platform::render::WindowOptions options;
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime{world};
  std::unique_ptr<DesktopWindow> window;
  Camera* camera = nullptr;
  std::shared_ptr<game::gameplay::LocationData> shippedLocation;
};

// A render test of the game's screens: the shipped content and the UI's event system (made before the
// window attaches, gone once it has detached).
class UiRenderTest : public RenderTest {
 protected:
  UiRenderTest() { contentRoot = testsupport::ContentDir(); }
  void BeforeAttach() override { events = std::make_unique<platform::widgets::EventSystem>(&runtime); }
  void TearDown() override {
    RenderTest::TearDown();
    events.reset();
  }

  std::unique_ptr<platform::widgets::EventSystem> events;
};

// A render test of the game's screens with their tweens playing: a tween manager of the test's own,
// stepped by the runtime.
class TweenedUiRenderTest : public UiRenderTest {
 protected:
  void BeforeAttach() override {
    UiRenderTest::BeforeAttach();
    platform::tween::Install(runtime);
  }

  platform::tween::ScopedTweenManager tweens;
};

}  // namespace rendertest
