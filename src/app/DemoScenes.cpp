/*
 * Builds the demo scenes and registers them by name in a catalog, as callbacks that run when a
 * scene is started. A callback fills the current World with objects through AddCamera, AddSun and
 * MakeMaterial, so a world has to be current by then. The render test scene is complete when its
 * builder returns. A model scene is finished later: its builder sets up camera, light and sky, and
 * a ModelShowcase component then loads the model, instantiates it and moves that same camera to
 * fit.
 */
#include "app/DemoScenes.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "app/SceneCatalog.h"
#include "gameplay/LevelData.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

// Sections: shared pieces · the render test scene · one model fully built · AddDemoScenes

namespace app {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using engine::Color;

// ---- shared pieces

std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, const Color& color) {
  // The shader is registered with the current world's globals, and the material gets both the
  // result and the shader's name.
  auto material =
      std::make_shared<engine::Material>(engine::World::Current().GetShaderGlobals().RegisterShader(shader), shader);
  material->SetColor("_Color", color);
  return material;
}

engine::Camera& AddCamera(glm::vec3 position, glm::vec3 target) {
  engine::GameObject& go = engine::GameObject::Create("Main Camera");
  go.GetTransform().SetPosition(position);
  go.GetTransform().LookAt(target);
  auto& camera = go.AddComponent<engine::Camera>();
  camera.backgroundColor = Color(0.1f, 0.1f, 0.1f);
  camera.farClipPlane = 100.0f;
  return camera;
}

void AddSun() {
  engine::GameObject& go = engine::GameObject::Create("Sun");
  go.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  go.AddComponent<engine::Light>();
}

}  // namespace

// Six faces with four vertices each, 24 vertices and 36 indices in all. The faces share no
// corners, because a corner needs a different normal on each of the three faces that meet there.
std::shared_ptr<engine::Mesh> CubeMesh() {
  auto mesh = std::make_shared<engine::Mesh>("Cube");
  std::vector<glm::vec3> vertices, normals;
  std::vector<std::uint32_t> triangles;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[a] * sign;
      const glm::vec3 u = axes[(a + 1) % 3] * 0.5f;
      // The sign goes into v as well as n, so u x v points along n on both sides of an axis and
      // one corner order serves all six faces. For a = 0 and sign = -1, u is (0, 0.5, 0) and v is
      // (0, 0, -0.5), whose cross product points to -x, as n does.
      const glm::vec3 v = axes[(a + 2) % 3] * 0.5f * sign;
      // Taken before the face's corners are added, so it is the index of the first of them. The
      // third face starts at 8 and gets the triangles 8, 9, 10 and 8, 10, 11.
      const auto base = static_cast<std::uint32_t>(vertices.size());
      const glm::vec3 c = n * 0.5f;
      for (const glm::vec3 p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
        vertices.push_back(p);
        normals.push_back(n);
      }
      // Clockwise seen from outside (the engine's front faces).
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetColors(std::vector<Color>(vertices.size(), Color::White()));
  mesh->SetTriangles(triangles);
  return mesh;
}

// ---- the render test scene

RenderTestScene BuildRenderTestScene() {
  using S = RenderTestScene;
  RenderTestScene built;
  // The result holds plain pointers to objects of the current world and owns none of them, so they
  // are good only while that scene's objects live.
  built.camera = &AddCamera({0, 4, -12}, {0, 0, 0});
  AddSun();
  engine::World& world = engine::World::Current();
  auto sky = MakeMaterial("Skybox", Color::White());
  sky->SetColor("_TopColor", S::kSkyTop);
  sky->SetColor("_BottomColor", S::kSkyBottom);
  world.GetRenderSettings().skybox = sky;
  auto& globals = world.GetShaderGlobals();
  // The fog is given the same two colours as the sky, so a change to one has to be made to the
  // other too; both read them from RenderTestScene.
  globals.SetColor("_FogTopColor", S::kSkyTop);
  globals.SetColor("_FogBottomColor", S::kSkyBottom);
  globals.SetFloat("_FogStart", 0.1f);
  globals.SetFloat("_FogLength", 0.5f);
  globals.EnableKeyword("SCREENSPACE_FOG");

  // One mesh and one material are shared by all 100 cubes.
  auto cube = CubeMesh();
  auto brick = MakeMaterial("Lit", Color(0.9f, 0.45f, 0.1f));
  engine::GameObject& model = engine::GameObject::Create("Model");
  for (int i = 0; i < 100; ++i) {
    engine::GameObject& detail = engine::GameObject::Create("Cube", &model.GetTransform());
    // Column i % 10 and row i / 10 (an integer division) make a 10 by 10 grid, and 4.5 centres it
    // on the origin: cube 0 is at (-2.25, -2.25), cube 99 at (2.25, 2.25). With 0.5 between
    // centres and a size of 0.45, gaps of 0.05 remain.
    detail.GetTransform().SetPosition({(i % 10 - 4.5f) * 0.5f, (i / 10 - 4.5f) * 0.5f, 0});
    detail.GetTransform().SetLocalScale(glm::vec3(0.45f));
    detail.AddComponent<engine::MeshFilter>().SetSharedMesh(cube);
    detail.AddComponent<engine::MeshRenderer>().SetSharedMaterial(brick);
  }

  engine::GameObject& confetti = engine::GameObject::Create("Confetti");
  confetti.GetTransform().SetPosition(S::kConfettiAt);
  auto& particles = confetti.AddComponent<engine::ParticleSystem>();
  // Zero shape and speed, and equal ends for each range, take the random spread out of the start
  // values: particles begin at one point, at one size and in one colour.
  particles.shapeRadius = particles.shapeAngle = 0.0f;
  particles.startSpeedMin = particles.startSpeedMax = 0.0f;
  particles.startSizeMin = particles.startSizeMax = 0.5f;
  particles.startColorA = particles.startColorB = S::kConfetti;
  particles.rateOverTime = 60.0f;

  widgets::RectTransform& canvas = widgets::build::RootCanvas("Canvas").GetRectTransform();
  built.panel = &widgets::CreateUiObject("Panel", &canvas);
  // Stretched along the canvas's bottom edge: the size delta of -80 leaves 40 units free at either
  // side, and the pivot at the bottom centre puts the lower edge 40 units up.
  built.panel->SetAnchors({0, 0}, {1, 0});
  built.panel->SetPivot({0.5f, 0});
  built.panel->SetSizeDelta({-80, 360});
  built.panel->SetAnchoredPosition({0, 40});
  built.panel->GetGameObject().AddComponent<widgets::Image>().SetColor(S::kPanel);
  widgets::RectTransform& coin = widgets::CreateUiObject("Coin", built.panel);
  coin.SetSizeDelta({160, 160});
  coin.GetGameObject().AddComponent<widgets::Image>().SetSprite("coin");
  built.label = &widgets::CreateUiObject("Label", &canvas);
  // The same stretch along the top edge, with the pivot at the top centre, so the label's upper
  // edge hangs 60 units below the canvas's.
  built.label->SetAnchors({0, 1}, {1, 1});
  built.label->SetPivot({0.5f, 1});
  built.label->SetSizeDelta({-80, 200});
  built.label->SetAnchoredPosition({0, -60});
  auto& text = built.label->GetGameObject().AddComponent<widgets::Text>();
  text.SetText("MORVELL <b>1234</b>");
  text.SetFontSize(96);
  text.SetColor(Color::White());
  return built;
}

// ---- one model fully built

namespace {

// Loads one model of the catalogue when the scene starts, places every detail, merges every range and
// frames it with the scene's camera.
class ModelShowcase final : public engine::Component {
 public:
  // The camera is kept by reference and is used only after the load, so it has to outlive this
  // component.
  ModelShowcase(std::string modelId, engine::Camera& camera) : modelId_(std::move(modelId)), camera_(camera) {}

 protected:
  // Start does not wait for the load: the task is tied to this component's lifetime and runs on by
  // itself.
  void Start() override { Show().BindTo(GetLifetime()).Forget(); }

 private:
  platform::tasks::Task<void> Show() {
    game::gameplay::LevelData* level = nullptr;
    game::gameplay::ModelView* view = nullptr;
    // Stored in the member before the search, because level points into this catalogue and is
    // still used after the wait below.
    location_ = game::gameplay::LocationData::Load(platform::core::ContentFolder() /
                                                   game::gameplay::LocationData::kContentPath);
    // The search does not stop at a hit, so among equal ids the last one wins. A catalogue that
    // did not load leaves level null and ends in the error below.
    if (location_)
      for (const auto& floor : location_->FloorData())
        for (const auto& entry : floor.LevelDatas())
          if (entry->ModelId() == modelId_) level = entry.get();
    if (!level) {
      platform::log::Error("Demo scene: the model {} is not in the catalogue", modelId_);
      co_return;
    }
    // The view is only tested for null here. Build makes its own instance from the level's
    // template, so this wait has to come first.
    view = co_await level->GetModelView();
    if (!view) co_return;  // logged by the load
    Build(*level);
  }

  void Build(game::gameplay::LevelData& level) {
    auto* view = level.ModelTemplate().Instantiate().GetComponent<game::gameplay::ModelView>();
    if (!view) return;
    for (auto* block : view->BlockDatas()) {
      // Every detail from 0 to n - 1 is shown before the ranges are merged, and the merge is told
      // that all n are in place.
      const int n = static_cast<int>(block->Details().size());
      for (int i = 0; i < n; ++i) block->ShowDetail(i);
      block->MergeCompleteRanges(n);
    }
    engine::Bounds bounds;
    // The first renderer's box starts the union. Growing a default-made box instead could draw in
    // space that the model does not fill.
    bool first = true;
    for (engine::MeshRenderer* r : view->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (first)
        bounds = r->WorldBounds();
      else
        bounds.Encapsulate(r->WorldBounds());
      first = false;
    }
    // Without a renderer there is nothing to frame, and the camera stays where BuildModelScene put
    // it.
    if (first) return;
    // From the front right, above, far enough for the whole model to fit the portrait picture.
    const glm::vec3 centre = bounds.center;
    // The largest half extent plus 30 percent as a margin: extents of (2, 5, 3) give 6.5.
    const float radius = 1.3f * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    const glm::vec3 direction = glm::normalize(glm::vec3(0.55f, 0.62f, -1.0f));
    // The distance at which the radius fills half of a 30 degree angle, about 3.73 radii: 6.5
    // gives roughly 24.3. The direction has length 1, so it does not alter that distance.
    camera_.GetTransform().SetPosition(centre + direction * (radius / std::tan(glm::radians(30.0f) * 0.5f)));
    camera_.GetTransform().LookAt(centre);
    // Replaces the 100 from AddCamera, which the camera's own distance would exceed from a radius
    // of about 27. The value grows with the model once the radius passes 250.
    camera_.farClipPlane = std::max(1000.0f, 4.0f * radius);
    platform::log::Info("Demo scene: the model {} is built ({} block types)", modelId_, view->BlockDatas().size());
  }

  std::string modelId_;
  engine::Camera& camera_;
  std::shared_ptr<game::gameplay::LocationData> location_;  // holds the model's template while shown
};

// The camera comes first because the showcase takes a reference to it. Its position here is
// provisional, and stays if the model does not load.
void BuildModelScene(const std::string& modelId) {
  engine::Camera& camera = AddCamera({14.0f, 13.0f, -14.0f}, {0.0f, 4.0f, 0.0f});
  AddSun();
  engine::World& world = engine::World::Current();
  world.GetRenderSettings().ambientLight = Color(0.45f, 0.47f, 0.52f);
  auto sky = MakeMaterial("Skybox", Color::White());
  sky->SetColor("_TopColor", Color(0.36f, 0.62f, 0.93f));
  sky->SetColor("_BottomColor", Color(0.86f, 0.93f, 0.99f));
  world.GetRenderSettings().skybox = std::move(sky);
  engine::GameObject::Create("Showcase").AddComponent<ModelShowcase>(modelId, camera);
}

}  // namespace

// ---- AddDemoScenes

void AddDemoScenes(SceneCatalog& catalog) {
  // Registered ahead of the catalogue's load, so this scene is there even when the load fails.
  catalog.AddDemoScene("render-test", [](engine::SceneSetup&) { BuildRenderTestScene(); });
  const auto location =
      game::gameplay::LocationData::Load(platform::core::ContentFolder() / game::gameplay::LocationData::kContentPath);
  if (!location) return;  // logged by the load
  for (const auto& floor : location->FloorData())
    for (const auto& level : floor.LevelDatas())
      catalog.AddDemoScene("model:" + level->ModelId(),
                           [id = level->ModelId()](engine::SceneSetup&) { BuildModelScene(id); });
}

}  // namespace app
