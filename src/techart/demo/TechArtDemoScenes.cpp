// Sections: the stage (camera, sun, sky, materials, caption) · batching · geometry · generators ·
// Bezier · render to texture · shader settings · eyes · the list.
#include "techart/demo/TechArtDemoScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Editor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "techart/TechArtCommands.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/bezier/BezierData.h"
#include "techart/demo/DemoBehaviours.h"
#include "techart/demo/DemoMeshes.h"
#include "techart/demo/FinishedModel.h"
#include "techart/demo/GizmoLines.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/eyes/EyesMovementSettings.h"
#include "techart/eyes/EyesMovementTest.h"
#include "techart/eyes/EyesRandomMovement.h"
#include "techart/eyes/EyesStraightMovement.h"
#include "techart/generators/GasFireGenerator.h"
#include "techart/generators/PlaneGenerator.h"
#include "techart/geometry/ConvexerTest.h"
#include "techart/geometry/DepthIntersectionTest.h"
#include "techart/geometry/DistributionTest.h"
#include "techart/geometry/TriangulationTest.h"
#include "techart/rendering/TextureRendererProps.h"
#include "techart/rendering/TextureRendererTest.h"
#include "techart/rendering/UIGradient.h"
#include "techart/shaders/LightSettings.h"
#include "techart/shaders/QuellonShaderColors.h"
#include "techart/shaders/VertexAnimationShifter.h"
#include "techart/shaders/VignetteRenderer.h"

namespace game::techart::demo {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {

// ---- the stage

struct Sky {
  Color top;
  Color bottom;
};
// The top colour comes first. Stage also uses the bottom colour as the camera's background.
constexpr Sky kDaySky{{0.36f, 0.62f, 0.93f}, {0.86f, 0.93f, 0.99f}};
constexpr Sky kNightSky{{0.04f, 0.06f, 0.14f}, {0.16f, 0.17f, 0.28f}};

// Each call makes a new material, so a scene that needs a second sky of the same colours gets its
// own copy.
std::shared_ptr<engine::Material> SkyMaterial(const Sky& sky) {
  auto material =
      std::make_shared<engine::Material>(engine::World::Current().GetShaderGlobals().RegisterShader("Skybox"), "Sky");
  material->SetColor("_TopColor", sky.top);
  material->SetColor("_BottomColor", sky.bottom);
  return material;
}

// Every scene builder calls this first: it registers the tech-art commands with the world, which
// must happen before the start actions run commands by name, and sets up camera, sun, ambient
// light and sky. The camera is returned for scenes that move it later or add components to it.
engine::Camera& Stage(glm::vec3 eye, glm::vec3 lookAt, const Sky& sky, float farPlane = 200.0f) {
  engine::World& world = engine::World::Current();
  RegisterTechArtCommands(world.GetCommands(), platform::core::ContentFolder());
  GameObject& camera = GameObject::Create("Main Camera");
  camera.GetTransform().SetPosition(eye);
  // Comes after SetPosition, because the direction to the target depends on where the camera
  // stands.
  camera.GetTransform().LookAt(lookAt);
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.farClipPlane = farPlane;
  cam.backgroundColor = sky.bottom;

  GameObject& sun = GameObject::Create("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<engine::Light>().intensity = 1.0f;
  world.GetRenderSettings().ambientLight = Color(0.45f, 0.47f, 0.52f);
  world.GetRenderSettings().skybox = SkyMaterial(sky);
  return cam;
}

// The shader's name also becomes the material's name. Each call returns a separate material, so
// extra settings on one, such as the flame's blend mode, leave the others alone.
std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, const Color& color) {
  auto material =
      std::make_shared<engine::Material>(engine::World::Current().GetShaderGlobals().RegisterShader(shader), shader);
  material->SetColor("_Color", color);
  return material;
}

// `position` is local to `parent` when there is one and a world position otherwise. The mesh may
// be null for an object whose mesh is made later, as the hull does. Callers use the returned
// renderer to reach the new object and scale or turn it.
engine::MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, glm::vec3 position,
                              engine::Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name, parent);
  if (parent)
    go.GetTransform().SetLocalPosition(position);
  else
    go.GetTransform().SetPosition(position);
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// The lines get an object of their own that is never moved or scaled, so that world positions in
// the recorded shapes are drawn where they are.
GizmoLines& Gizmos(std::vector<Ref<GameObject>> sources, float width = 0.03f) {
  auto& lines = GameObject::Create("Gizmos").AddComponent<GizmoLines>();
  lines.sources = std::move(sources);
  lines.lineWidth = width;
  return lines;
}

// The same values as the default colour of GizmoLines, so captions and uncoloured gizmos match.
constexpr Color kInk{0.2f, 0.22f, 0.25f, 1.0f};

widgets::RectTransform& Canvas() { return widgets::build::RootCanvas("Canvas", 0, 0.5f).GetRectTransform(); }

// Offsets are given as in an edge layout: `offsetMin` is the lower left corner measured from
// `anchorMin`, `offsetMax` the upper right one from `anchorMax`.
widgets::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, float size,
                     const Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
                     glm::vec2 offsetMax) {
  widgets::RectTransform& rect = widgets::CreateUiObject(name, &parent);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot({0.5f, 0.5f});
  // With the pivot in the middle, the size is the difference of the offsets and the position their
  // midpoint. The caption's title, from (32, -100) to (-32, -24), gets the size delta (-64, 76)
  // and the position (0, -62): 64 units narrower than its panel and 76 high.
  rect.SetSizeDelta(offsetMax - offsetMin);
  rect.SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
  return widgets::build::AddText(rect, text, size, color);
}

// A white panel at the top of the screen (inside the safe band) with a title and a line under it.
widgets::Text& Caption(widgets::RectTransform& canvas, const std::string& title, const std::string& detail) {
  widgets::RectTransform& panel = widgets::CreateUiObject("Caption", &canvas);
  panel.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  panel.SetPivot({0.5f, 1.0f});
  // The anchors stretch the panel across the canvas, so -48 leaves a margin of 24 on each side,
  // while 190 is the real height. With the pivot on the top edge, that edge lies 72 units below
  // the top of the canvas.
  panel.SetSizeDelta({-48.0f, 190.0f});
  panel.SetAnchoredPosition({0.0f, -72.0f});
  widgets::build::AddImage(panel, "panel");
  Label("Title", panel, title, 56.0f, kInk, {0, 1}, {1, 1}, {32, -100}, {-32, -24});
  // Returned so that a scene can replace the line later. It covers 20 to 84 units above the
  // panel's lower edge; the title begins at 190 - 100 = 90, so the two do not overlap.
  return Label("Detail", panel, detail, 32.0f, kInk, {0, 0}, {1, 0}, {32, 20}, {-32, 84});
}

// `name` is both the object's name and the text on the button.
widgets::Button& AddButton(widgets::RectTransform& canvas, const std::string& name, const std::string& sprite,
                           glm::vec2 anchor, glm::vec2 offset) {
  widgets::RectTransform& rect = widgets::CreateUiObject(name, &canvas);
  // Both anchors are the same point, so the size delta below is the full size. The pivot at the
  // bottom centre makes `offset.y` the gap between the anchor and the lower edge.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({380.0f, 150.0f});
  rect.SetAnchoredPosition(offset);
  rect.GetGameObject().AddComponent<widgets::Image>().SetSprite(sprite);
  auto& button = rect.GetGameObject().AddComponent<widgets::Button>();
  Label("Label", rect, name, 44.0f, Color::White(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  return button;
}

// Registers the JSON file under `name` on first use only, so building a scene again, or a second
// scene with the same settings, finds the existing entry. `T` has to be the same type for a name
// each time, as it is part of the lookup.
template <class T>
std::shared_ptr<T> LoadSettings(const char* name, const char* path) {
  auto& resources = engine::GetResources();
  if (!resources.Contains<T>(name)) resources.AddJson<T>(name, path);
  return resources.Load<T>(name);
}

std::shared_ptr<engine::Texture> ContentTexture(const std::string& name, int width, int height) {
  return std::make_shared<engine::Texture>(name, width, height);
}

// ---- batching: the largest shipped model, every detail placed, batched once the scene runs

void BuildBatching(engine::SceneSetup&) {
  // The far plane is larger than in the other scenes because the start action moves the camera
  // back by a distance that depends on the model's size. This first position only holds until
  // then.
  engine::Camera& camera = Stage({14.0f, 13.0f, -14.0f}, {0.0f, 4.0f, 0.0f}, kDaySky, 1000.0f);
  widgets::RectTransform& canvas = Canvas();
  widgets::Text& detail = Caption(canvas, "Batching", "Castle, batched when the scene starts");

  std::string error;
  GameObject* built = BuildModel(platform::core::ContentFolder() / "models/Castle.json", error);
  // Without a model the scene still opens, with its sky and the reason for the empty view in the
  // caption; the full error goes to the log. Nothing below may run, since it all hangs on the
  // model's root.
  if (!built) {
    platform::log::Error("techart-batching: the Castle model cannot be read: {}", error);
    detail.SetText("The Castle model cannot be read");
    return;
  }
  GameObject& root = *built;
  // The batcher sits on the model's root and gets no batching root here, so FitArea can measure
  // its centre from this object.
  auto& batcher = root.AddComponent<batching::AreaBatcher>();
  batcher.segmentCounts = {2, 1, 2};
  batcher.settings.Colors = true;
  Gizmos({&root}, 0.06f);

  // The action runs after this function has returned, so it holds Refs and tests them instead of
  // keeping plain references to objects that may be gone by then.
  Ref<GameObject> model = &root;
  Ref<batching::AreaBatcher> area = &batcher;
  Ref<engine::Camera> view = &camera;
  Ref<widgets::Text> text = &detail;
  // Delayed until the scene runs, because the details can only be shown once the model's block
  // views are awake.
  root.AddComponent<RunOnStart>().actions.push_back([model, area, view, text] {
    if (!model || !area) return;
    // The finished model as a player sees it: every detail placed.
    const int details = ShowFinished(*model);
    // Measured after the details are placed, so the box includes them, and before Batch, which
    // needs the area that FitArea sets.
    const engine::Bounds bounds = RendererBounds(*model);
    FitArea(*area, bounds);
    area->Batch();
    if (view) {
      // 1.3 times the largest half size leaves room around the model. The largest axis alone
      // decides, so a flat, wide model is framed by its width.
      const float radius = 1.3f * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
      const glm::vec3 direction = glm::normalize(glm::vec3(0.55f, 0.62f, -1.0f));
      // At this distance `radius` spans 17 degrees from the view axis. A largest half size of 10
      // gives a radius of 13 and a distance of 13 / 0.306, about 42.5.
      view->GetTransform().SetPosition(bounds.center + direction * (radius / std::tan(glm::radians(17.0f))));
      view->GetTransform().LookAt(bounds.center);
    }
    // `Patches()` and `patches` are two different lists: the first fills the patch count in the
    // text, the second the cell count.
    if (text)
      text->SetText(platform::core::FormatText("Castle: {0} details in {1} patches of {2} cells", details,
                                               static_cast<int>(area->Patches().size()),
                                               static_cast<int>(area->patches.size())));
  });
}

// ---- geometry: hull, triangulation, sphere points, depth test

void RegisterHullCube() {
  auto& templates = engine::GetTemplates();
  // Templates outlive one build of the scene, so a second build must not register the name again.
  if (templates.Contains(kHullCubeTemplate)) return;
  auto mesh = CubeMesh();
  auto material = MakeMaterial("Standard", Color(0.8f, 0.8f, 0.8f));
  // The lambda shares ownership of the mesh and the material, which keeps both alive while the
  // template exists; every cube made from it uses the same pair.
  templates.Register(kHullCubeTemplate, [mesh, material](GameObject& root) {
    root.GetTransform().SetLocalScale(glm::vec3(0.45f));
    GameObject& shape = GameObject::Create("Shape", &root.GetTransform());
    // The scales multiply: 0.45 x 0.6 makes the visible cube 0.27 wide, while the template's root
    // keeps its own scale of 0.45.
    shape.GetTransform().SetLocalScale(glm::vec3(0.6f));
    shape.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    shape.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  });
}

void BuildGeometry(engine::SceneSetup&) {
  Stage({0.0f, 0.0f, -11.0f}, {0.0f, 0.0f, 0.0f}, kDaySky);
  Caption(Canvas(), "Geometry", "hull \xC2\xB7 triangulation \xC2\xB7 sphere points \xC2\xB7 depth test");
  std::vector<Ref<GameObject>> gizmoSources;

  // Convex hull of scattered cubes, turning slowly.
  RegisterHullCube();
  // Starts without a mesh; the \"Generate\" command in the start action below is run to make it.
  engine::MeshRenderer& hull =
      AddMesh("Hull", nullptr, MakeMaterial("Standard", Color(0.98f, 0.62f, 0.2f)), {1.55f, 2.7f, 0.0f});
  auto& hullTest = hull.GetGameObject().AddComponent<geometry::ConvexerTest>();
  hullTest.filter = hull.GetComponent<engine::MeshFilter>();
  hullTest.count = 10;
  // The lookup works only after RegisterHullCube has run.
  hullTest.cube = engine::GetTemplates().Find(kHullCubeTemplate);
  hull.GetGameObject().AddComponent<Spin>().degreesPerSecond = 20.0f;

  // A clockwise star, triangulated; its corners joined by gizmo lines.
  GameObject& polygon = GameObject::Create("Polygon");
  auto& triangulation = polygon.AddComponent<geometry::TriangulationTest>();
  triangulation.filter = &polygon.AddComponent<engine::MeshFilter>();
  polygon.AddComponent<engine::MeshRenderer>().SetSharedMaterial(MakeMaterial("Unlit", Color(0.25f, 0.55f, 0.95f)));
  const glm::vec3 starCentre(-1.55f, 2.7f, 0.0f);
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees, the top, and goes back 36 degrees a step, which gives the clockwise
    // order: corner 0 is a tip at 90 degrees, corner 1 an inner corner at 54.
    const float angle = std::numbers::pi_v<float> * 0.5f - static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    const float radius = i % 2 == 0 ? 1.25f : 0.55f;
    GameObject& corner = GameObject::Create(platform::core::FormatText("Corner{0}", i), &polygon.GetTransform());
    // The radius scales the depth as well, so the tips lie at z = -0.0625 and the inner corners at
    // -0.0275, both a little towards the camera.
    corner.GetTransform().SetPosition(starCentre + radius * glm::vec3(std::cos(angle), std::sin(angle), -0.05f));
    // The order of this list is the order of the outline, so the corners must be added in turn.
    triangulation.transforms.emplace_back(&corner.GetTransform());
  }
  gizmoSources.emplace_back(&polygon);

  // Even points on a sphere.
  GameObject& sphere = GameObject::Create("Sphere points");
  auto& distribution = sphere.AddComponent<geometry::DistributionTest>();
  distribution.count = 80;
  distribution.radius = 1.5f;
  gizmoSources.emplace_back(&sphere);

  // Two depth tests: a block through its knife (red) and one beside it (green).
  auto knifeMaterial = MakeMaterial("Standard", Color(0.55f, 0.58f, 0.62f));
  auto blockMaterial = MakeMaterial("Standard", Color(0.45f, 0.75f, 0.4f));
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 place(side == 0 ? -1.5f : 1.3f, -3.0f, 0.0f);
    // The knife's plane is x = 0 of an unscaled object; its blade is a thin plate under it.
    GameObject& knife = GameObject::Create(side == 0 ? "Knife A" : "Knife B");
    knife.GetTransform().SetPosition(place);
    AddMesh("Blade", CubeMesh(), knifeMaterial, {}, &knife.GetTransform())
        .GetTransform()
        .SetLocalScale({0.06f, 1.8f, 1.8f});
    // Block A shares its centre with the knife, so the plane cuts it. Block B is 0.95 to the side;
    // turned by 20 degrees it reaches 0.5 cos 20 + 0.35 sin 20, about 0.59, towards the plane and
    // stays clear of it by about 0.36.
    const glm::vec3 at = place + glm::vec3(side == 0 ? 0.0f : 0.95f, 0.0f, 0.0f);
    engine::MeshRenderer& block = AddMesh(side == 0 ? "Block A" : "Block B", CubeMesh(), blockMaterial, at);
    block.GetTransform().SetLocalScale({1.0f, 0.7f, 0.7f});
    block.GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
    auto& test = block.GetGameObject().AddComponent<geometry::DepthIntersectionTest>();
    test.knife = &knife.GetTransform();
    test.model = &block.GetTransform();
    test.renderer = &block;
    test.filter = block.GetComponent<engine::MeshFilter>();
    test.depth = 0.2f;
    test.maxDepth = 2.0f;
    gizmoSources.emplace_back(&block.GetGameObject());
  }
  // The list is moved away here, so every source has to be added before this call.
  Gizmos(std::move(gizmoSources), 0.035f);

  Ref<geometry::ConvexerTest> hullRef = &hullTest;
  Ref<geometry::TriangulationTest> starRef = &triangulation;
  // One action on the polygon's object serves both samples. Each Ref is tested by itself, so the
  // loss of one object does not stop the other's command.
  polygon.AddComponent<RunOnStart>().actions.push_back([hullRef, starRef] {
    if (hullRef) engine::GetCommands().Run("Generate", *hullRef);
    if (starRef) engine::GetCommands().Run("Execute", *starRef);
  });
}

// ---- generators: a gas-fire ring and a jittered plane

void BuildGenerators(engine::SceneSetup&) {
  Stage({0.0f, 3.4f, -5.2f}, {0.0f, 0.5f, 0.5f}, kNightSky);
  Caption(Canvas(), "Mesh generators", "a gas-fire ring on a jittered grid plane");

  GameObject& plane = GameObject::Create("Plane");
  plane.AddComponent<engine::MeshFilter>();
  plane.AddComponent<engine::MeshRenderer>().SetSharedMaterial(MakeMaterial("Standard", Color(0.42f, 0.5f, 0.46f)));
  auto& grid = plane.AddComponent<generators::PlaneGenerator>();
  // All settings are made before Generate, which builds the mesh from them at once. A side of 6
  // with segments of 0.5 gives 12 segments each way.
  grid.size = {6.0f, 6.0f};
  grid.segmentSize = {0.5f, 0.5f};
  grid.randomizeVertices = true;
  grid.flatEdge = true;
  grid.value = 0.45f;
  grid.usePerlinNoise = true;
  grid.perlinNoiseScale = 0.9f;
  grid.perlinNoiseOffset = 3.1f;
  grid.Generate();
  plane.AddComponent<MeshWire>().color = Color(0.16f, 0.2f, 0.22f);

  // The sphere of radius 0.5 becomes a flat disc of radius 0.85 that rises 0.06 above its centre.
  AddMesh("Burner", SphereMesh(), MakeMaterial("Standard", Color(0.18f, 0.18f, 0.2f)), {0.0f, 0.0f, 0.3f})
      .GetTransform()
      .SetLocalScale({1.7f, 0.12f, 1.7f});
  GameObject& fire = GameObject::Create("Gas fire");
  // Uses the burner's x and z, so the ring is centred on it. At the ring's radius of 0.62 the disc
  // is about 0.041 high, so flames starting at 0.05 stand just above its surface.
  fire.GetTransform().SetPosition({0.0f, 0.05f, 0.3f});
  auto& filter = fire.AddComponent<engine::MeshFilter>();
  auto fireMaterial = MakeMaterial("TechArt/GasFire", Color(0.25f, 0.45f, 1.0f, 0.95f));
  fireMaterial->SetInt("_BlendDst", 1);  // additive: the flames glow over what is behind
  fireMaterial->SetFloat("_Flicker", 0.2f);
  auto& fireRenderer = fire.AddComponent<engine::MeshRenderer>();
  fireRenderer.SetSharedMaterial(fireMaterial);
  auto& ring = fire.AddComponent<generators::GasFireGenerator>();
  ring.meshFilter = &filter;
  ring.meshRenderer = &fireRenderer;
  ring.segments = 10;
  ring.radius = 0.62f;
  ring.size = {0.42f, 0.95f};
  // Called last, once the filter, renderer and sizes are set.
  ring.UpdateMesh();
  Gizmos({&plane}, 0.015f);
}

// ---- Bezier: a rotated path with a cube moving along it

void BuildBezier(engine::SceneSetup&) {
  Stage({-5.0f, 11.0f, -6.5f}, {1.8f, 0.3f, 4.2f}, kDaySky);
  Caption(Canvas(), "Bezier path", "the cube takes its turn and size from the anchors");

  GameObject& pathObject = GameObject::Create("Path");
  pathObject.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  auto& path = pathObject.AddComponent<bezier::BezierData>();
  // Comes before the edits below: `points` is then replaced as a whole, but `rotations` and
  // `scales` are only changed at one index each and must already hold those entries.
  path.Reset();
  // Seven points make two cubic pieces that share point 3: the anchors are points 0, 3 and 6, the
  // others are handles. Points 2 and 4 lie mirrored about point 3, so the path passes it without a
  // kink. Another piece would take three more points.
  path.points = {{-2.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.5f}, {0.5f, 1.5f, 2.0f}, {2.0f, 1.5f, 4.0f},
                 {3.5f, 1.5f, 6.0f},   {0.0f, 0.0f, 7.0f},  {-1.5f, 0.5f, 9.0f}};
  path.rotations[1] = engine::math::Euler({0.0f, 0.0f, 90.0f});
  path.scales[2] = glm::vec3(1.8f);
  path.Butify(3);

  engine::MeshRenderer& cube =
      AddMesh("Traveller", CubeMesh(), MakeMaterial("Standard", Color(0.95f, 0.35f, 0.3f)), path.Start());
  cube.GetTransform().SetLocalScale(glm::vec3(0.6f));
  auto& follower = pathObject.AddComponent<PathFollower>();
  follower.path = &path;
  follower.target = &cube.GetTransform();
  follower.secondsPerSegment = 2.5f;
  follower.time = 1.2f;
  // Repeats the scale given to the cube above; the two values have to be changed together.
  follower.baseScale = glm::vec3(0.6f);
  AddMesh("Ground", GroundMesh(30.0f), MakeMaterial("Standard", Color(0.45f, 0.56f, 0.42f)), {0.0f, -0.6f, 4.0f});
  Gizmos({&pathObject}, 0.05f);
}

// ---- render to texture: stamps on the ground, a UI gradient

void BuildTexture(engine::SceneSetup&) {
  Stage({0.0f, 7.5f, -5.5f}, {0.0f, 0.0f, 0.4f}, kDaySky);
  widgets::RectTransform& canvas = Canvas();
  Caption(canvas, "Render to texture", "stamps drawn into the ground's texture");

  engine::MeshRenderer& ground =
      AddMesh("Ground", GroundMesh(6.0f), MakeMaterial("Standard", Color(0.72f, 0.72f, 0.7f)), {});
  auto& sample = ground.GetGameObject().AddComponent<rendering::TextureRendererTest>();
  sample.rendererProps = LoadSettings<rendering::TextureRendererProps>(rendering::TextureRendererProps::kAssetName,
                                                                       "Settings/TextureRendererProps.json");
  sample.resolution = 512;
  sample.backgroundColor = Color(0.96f, 0.94f, 0.89f);
  // The same square as the ground: 6 units wide and centred on the origin. A change to the size
  // given to GroundMesh needs the same change here. At 512 pixels, one unit gets about 85 of them.
  sample.rect = engine::Rect{-3.0f, -3.0f, 6.0f, 6.0f};
  sample.renderer = &ground;
  sample.filter = ground.GetComponent<engine::MeshFilter>();

  // The gradient: a bar across the bottom, orange to purple from left to right.
  widgets::RectTransform& bar = widgets::CreateUiObject("Gradient", &canvas);
  bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.SetPivot({0.5f, 0.0f});
  // Laid out like the caption, but at the bottom: 24 units of margin on each side, 200 high, with
  // its lower edge 96 above the canvas edge.
  bar.SetSizeDelta({-48.0f, 200.0f});
  bar.SetAnchoredPosition({0.0f, 96.0f});
  auto& gradient = bar.GetGameObject().AddComponent<rendering::UIGradient>();
  gradient.gradient.SetKeys({{Color(1.0f, 0.6f, 0.15f), 0.0f}, {Color(0.55f, 0.25f, 0.85f), 1.0f}}, {{1.0f, 0.0f}});
  gradient.direction = std::numbers::pi_v<float> * 0.5f;
  // The bar is only shown, so it should not catch pointer input.
  gradient.SetRaycastTarget(false);
  Label("Label", bar, "UI gradient", 44.0f, Color::White(), {0, 0}, {1, 1}, {0, 0}, {0, 0});

  struct Stamp {
    // An index into kStampTextures, so it must stay within that array.
    int texture;
    glm::vec2 pos;
    float scale;
    Color color;
  };
  // Static, because the start action reads the table after this function has returned; for the
  // same reason the lambda need not capture it.
  static const Stamp kStamps[] = {{0, {-1.6f, 1.5f}, 1.6f, Color(0.95f, 0.7f, 0.1f)},
                                  {1, {1.5f, 1.4f}, 1.8f, Color(0.2f, 0.55f, 0.95f)},
                                  {2, {0.0f, 0.0f}, 1.5f, Color(0.9f, 0.25f, 0.35f)},
                                  {0, {-1.2f, -1.6f}, 1.0f, Color(0.3f, 0.75f, 0.35f)},
                                  {1, {1.6f, -1.5f}, 1.2f, Color(0.6f, 0.3f, 0.85f)}};
  Ref<rendering::TextureRendererTest> stamps = &sample;
  ground.GetGameObject().AddComponent<RunOnStart>().actions.push_back([stamps] {
    if (!stamps) return;
    for (const Stamp& s : kStamps) {
      // One component serves all the stamps: its fields are overwritten for each entry, so the
      // command has to run inside the loop, before the next entry replaces them. Where stamps
      // overlap, table order matters.
      stamps->tex = ContentTexture(kStampTextures[s.texture], 128, 128);
      stamps->pos = s.pos;
      stamps->scale = s.scale;
      stamps->color = s.color;
      engine::GetCommands().Run("Render", *stamps);
    }
  });
}

// ---- shader settings: light settings, vignette, vertex animation, two-sided tint

void BuildShaders(engine::SceneSetup&) {
  // The far plane of 40 is close behind the content: the last sphere is at z = 26.6, which is 34.6
  // from the camera along z.
  engine::Camera& camera = Stage({0.0f, 2.4f, -8.0f}, {0.0f, 1.0f, 4.0f}, kDaySky, 40.0f);
  Caption(Canvas(), "Shader settings",
          "fog \xC2\xB7 grading \xC2\xB7 highlight \xC2\xB7 vignette \xC2\xB7 sway \xC2\xB7 two sides");

  auto& vignette = camera.GetGameObject().AddComponent<shaders::VignetteRenderer>();
  vignette.texture = ContentTexture(kFrameTexture, 256, 4);
  vignette.shader = engine::World::Current().GetShaderGlobals().RegisterShader("TechArt/Vignette");
  vignette.tint = Color(0.05f, 0.08f, 0.22f, 0.8f);
  vignette.width = 0.11f;

  GameObject& lightObject = GameObject::Create("Light Settings");
  lightObject.GetTransform().SetForward(glm::normalize(glm::vec3(0.45f, -0.55f, 0.7f)));
  auto& light = lightObject.AddComponent<shaders::LightSettings>();
  light.useCustomSpecDir = true;
  light.screenSpaceFog = true;
  light.fogTopColor = Color(0.72f, 0.82f, 0.96f);
  light.fogBottomColor = Color(0.92f, 0.9f, 0.86f);
  light.fogStart = 0.15f;
  light.fogLength = 0.6f;
  // A second material with the same colours as the stage's sky, so the light settings have a sky
  // of their own that looks no different.
  light.skybox = SkyMaterial(kDaySky);
  // Size and `lutColors` belong together: 32 levels give 32 tiles of 32 x 32 pixels side by side,
  // 1024 by 32 in all.
  light.lut = ContentTexture(kLutTexture, 1024, 32);
  light.lutIntensity = 0.75f;
  light.lutColors = 32;

  // Spheres going into the distance: the fog grows over them; the highlight sits on each.
  const Color colours[] = {
      {0.9f, 0.3f, 0.3f}, {0.3f, 0.7f, 0.4f}, {0.3f, 0.5f, 0.9f}, {0.95f, 0.75f, 0.2f}, {0.7f, 0.4f, 0.85f}};
  auto sphere = SphereMesh();
  for (int i = 0; i < 5; ++i) {
    // The square widens the gaps with distance: z is 1, 2.6, 7.4, 15.4 and 26.6. A near group and
    // a far one therefore show quite different amounts of fog.
    const float z = 1.0f + static_cast<float>(i * i) * 1.6f;
    // The spheres share one mesh but have a material each for their colours. They alternate left
    // and right and rise by 0.35 a step, so the near ones do not hide the far ones.
    AddMesh(platform::core::FormatText("Sphere{0}", i), sphere, MakeMaterial("Standard", colours[i]),
            {i % 2 == 0 ? -1.6f : 1.6f, 0.9f + 0.35f * static_cast<float>(i), z})
        .GetTransform()
        .SetLocalScale(glm::vec3(1.4f));
  }
  // Cubes swaying out of phase (each object's phase in UV3.z).
  auto animated = CubeMesh(true);
  // The four cubes start with the same mesh and material, so only the shifter's offset sets them
  // apart. The mesh is made with UV3 because the phase is kept there.
  auto sway = MakeMaterial("TechArt/VertexAnimation", Color(0.95f, 0.6f, 0.25f));
  sway->SetVector("_WaveAmplitude", glm::vec4(0.0f, 0.45f, 0.0f, 0.0f));
  sway->SetFloat("_WaveSpeed", 2.5f);
  for (int i = 0; i < 4; ++i) {
    engine::MeshRenderer& cube = AddMesh(platform::core::FormatText("Sway{0}", i), animated, sway,
                                         {-1.8f + 1.2f * static_cast<float>(i), -0.1f, 0.0f});
    cube.GetTransform().SetLocalScale(glm::vec3(0.6f));
    auto& shifter = cube.GetGameObject().AddComponent<shaders::VertexAnimationShifter>();
    shifter.filter = cube.GetComponent<engine::MeshFilter>();
    // Gives the offsets 1, 3, 5 and 7, a different one for each cube.
    shifter.offset = 1 + i * 2;
  }
  // A turning card, orange in front and purple behind.
  auto card = MakeMaterial("Standard", Color::White());
  // Halfway between the two pairs: the front becomes about (1.0, 0.625, 0.15) and the back (0.55,
  // 0.25, 0.85).
  shaders::QuellonShaderExtensions::SetColors(
      *card, shaders::QuellonShaderColors::Lerp({Color(1.0f, 0.55f, 0.1f), Color(0.5f, 0.2f, 0.8f)},
                                                {Color(1.0f, 0.7f, 0.2f), Color(0.6f, 0.3f, 0.9f)}, 0.5f));
  engine::MeshRenderer& cardRenderer = AddMesh("Card", GroundMesh(1.3f), card, {0.0f, 3.5f, 0.0f});
  // The quad faces up as made; this turn stands it upright with its front towards the camera at
  // negative z.
  cardRenderer.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& spin = cardRenderer.GetGameObject().AddComponent<Spin>();
  spin.axis = {0.0f, 1.0f, 0.0f};
  spin.degreesPerSecond = 45.0f;
  // Centred at z = 12, the ground runs from -8, under the camera, to 32, which is 40 away and so
  // as far as the far plane reaches.
  AddMesh("Ground", GroundMesh(40.0f), MakeMaterial("Standard", Color(0.8f, 0.78f, 0.7f)), {0.0f, -0.6f, 12.0f});
}

// ---- eyes: a head that looks at a target, one whose eyes wander

GameObject& Head(const std::string& name, glm::vec3 position, const Color& skin) {
  // The head object itself stays unscaled and only the face below it is enlarged; otherwise the
  // positions and sizes of the eyes would be scaled too.
  GameObject& head = GameObject::Create(name);
  head.GetTransform().SetPosition(position);
  // The half turn also mirrors x: the left eye at local x = -0.36 appears at +0.36 in the world.
  head.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera
  auto sphere = SphereMesh();
  AddMesh("Face", sphere, MakeMaterial("Standard", skin), {}, &head.GetTransform())
      .GetTransform()
      .SetLocalScale(glm::vec3(2.0f));
  auto white = MakeMaterial("Standard", Color(0.97f, 0.97f, 0.95f));
  auto dark = MakeMaterial("Standard", Color(0.12f, 0.1f, 0.1f));
  for (const char* eyeName : {"EyeLeft", "EyeRight"}) {
    const float x = std::string(eyeName) == "EyeLeft" ? -0.36f : 0.36f;
    // The eye's centre is about 0.91 from the middle of the face, whose radius is 1. With its own
    // radius of 0.25 the eye stands out by about 0.16.
    engine::MeshRenderer& eye = AddMesh(eyeName, sphere, white, {x, 0.25f, 0.8f}, &head.GetTransform());
    eye.GetTransform().SetLocalScale(glm::vec3(0.5f));
    // A child of the eye, so it moves round when the eye turns. In the eye's half scale it sits
    // 0.19 in front of the centre with a radius of about 0.11, and so shows about 0.05 beyond the
    // white.
    AddMesh("Pupil", sphere, dark, {0.0f, 0.0f, 0.38f}, &eye.GetTransform())
        .GetTransform()
        .SetLocalScale(glm::vec3(0.45f));
  }
  return head;
}

void BuildEyes(engine::SceneSetup&) {
  Stage({0.0f, 0.0f, -9.0f}, {0.0f, 0.0f, 0.0f}, kDaySky);
  widgets::RectTransform& canvas = Canvas();
  Caption(canvas, "Eye movement", "top: the eyes turn to the red ball \xC2\xB7 bottom: they wander");
  // One settings object is shared by both heads, so a change to it reaches both movements.
  auto settings = LoadSettings<eyes::EyesMovementSettings>(eyes::EyesMovementSettings::kResourceName,
                                                           eyes::EyesMovementSettings::kContentPath);

  GameObject& looker = Head("Head", {0.0f, 1.7f, 0.0f}, Color(0.98f, 0.8f, 0.66f));
  auto& handler = looker.AddComponent<eyes::EyesHandler>();
  // Called after Head has built the eyes, as Init is handed the finished tree.
  handler.Init(looker.GetTransform());
  auto& straight = looker.AddComponent<eyes::EyesStraightMovement>();
  straight.settings = settings;
  // Used for both the visible ball and the sample's target, so that the eyes turn to the place
  // where the ball is drawn.
  const glm::vec3 ball(1.7f, 0.0f, -3.0f);
  AddMesh("Target", SphereMesh(), MakeMaterial("Standard", Color(0.92f, 0.2f, 0.2f)), ball)
      .GetTransform()
      .SetLocalScale(glm::vec3(0.5f));
  auto& sample = looker.AddComponent<eyes::EyesMovementTest>();
  sample.handler = &handler;
  sample.movement = &straight;
  sample.target = ball;

  GameObject& wanderer = Head("Wanderer", {0.0f, -2.3f, 0.0f}, Color(0.78f, 0.6f, 0.45f));
  auto& wanderHandler = wanderer.AddComponent<eyes::EyesHandler>();
  wanderHandler.Init(wanderer.GetTransform());
  auto& random = wanderer.AddComponent<eyes::EyesRandomMovement>();
  random.settings = settings;

  Ref<eyes::EyesMovementTest> look = &sample;
  Ref<eyes::EyesRandomMovement> wander = &random;
  Ref<eyes::EyesHandler> wanderEyes = &wanderHandler;
  // The first head starts through its test component, which already holds its handler and
  // movement. The wandering one has no such component, so its movement is given the handler here,
  // before it starts.
  looker.AddComponent<RunOnStart>().actions.push_back([look, wander, wanderEyes] {
    if (look) look->StartMovement();
    if (wander && wanderEyes) {
      wander->Init(*wanderEyes);
      wander->StartMovement();
    }
  });
  // Both buttons act on the upper head only; the lower one goes on wandering. The handlers keep a
  // Ref by value, since they are called long after this function has returned.
  AddButton(canvas, "Look", "button_blue", {0.3f, 0.0f}, {0.0f, 96.0f}).onClick.Add([look] {
    if (look) look->StartMovement();
  });
  AddButton(canvas, "Stop", "button_red", {0.7f, 0.0f}, {0.0f, 96.0f}).onClick.Add([look] {
    if (look) look->StopMovement();
  });
}

}  // namespace

// ---- the list

std::vector<DemoScene> DemoScenes() {
  // Only pairs each scene's name with its builder; nothing is built until a builder is called.
  return {
      {"techart-batching", BuildBatching}, {"techart-geometry", BuildGeometry}, {"techart-generators", BuildGenerators},
      {"techart-bezier", BuildBezier},     {"techart-texture", BuildTexture},   {"techart-shaders", BuildShaders},
      {"techart-eyes", BuildEyes}};
}

}  // namespace game::techart::demo
