#pragma once
// The program's own demo scenes, which --scene starts instead of the game (AddDemoScenes puts them into
// a catalog; other modules add theirs through SceneCatalog::AddDemoScene):
//   "render-test"   the renderer's test scene: a model of lit details before a sky with fog, confetti,
//                   and a UI of a panel with a coin and a text. The render tests build the same scene
//                   with BuildRenderTestScene.
//   "model:<id>"    one shipped model of the catalogue (content/Location), fully built: every detail
//                   placed and merged, framed by the camera from the front right and above, under the
//                   game's sky and sun. One scene per model ("model:Castle"), so every model can be
//                   looked at. The model loads as the game loads it (on a worker; a model that does not
//                   load is logged and the scene stays empty).
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/engine/Color.h"

namespace platform::engine {
class Camera;
class Mesh;
}  // namespace platform::engine
namespace platform::widgets {
class RectTransform;
}

namespace app {

class SceneCatalog;

void AddDemoScenes(SceneCatalog& catalog);

// The render test scene, built into the current scene, and what its checks look at.
struct RenderTestScene {
  static constexpr platform::engine::Color kSkyTop{0.35f, 0.6f, 0.95f};
  static constexpr platform::engine::Color kSkyBottom{0.95f, 0.95f, 1.0f};
  static constexpr platform::engine::Color kPanel{0.2f, 0.4f, 0.8f};
  static constexpr platform::engine::Color kConfetti{1.0f, 0.0f, 1.0f};
  static constexpr glm::vec3 kConfettiAt{-2.0f, 2.0f, -4.0f};

  platform::engine::Camera* camera = nullptr;
  platform::widgets::RectTransform* panel = nullptr;
  platform::widgets::RectTransform* label = nullptr;
};
RenderTestScene BuildRenderTestScene();

// A unit cube centred on its origin, with normals and white vertex colours.
std::shared_ptr<platform::engine::Mesh> CubeMesh();

}  // namespace app
