#include "RenderFixture.h"

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "app/DemoScenes.h"
#include "gameplay/LevelData.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/ModelView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace rendertest {

namespace {
// Before any window opens: Mesa's software renderer (the same pixels everywhere) unless the caller
// chose otherwise, and the GL driver libraries kept loaded to the end of the process, so that a
// sanitizer's leak report can name them (a library closed before the report cannot be told apart).
struct PrepareDrivers {
  PrepareDrivers() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (const char* library :
         {"libGLX_mesa.so.0", "libGL.so.1", "libGLdispatch.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
} prepareDrivers;

// After the last test: SDL's remaining state (its D-Bus connection and threads) ends before the
// process does, so nothing of it runs while a sanitizer checks for leaks at exit.
class QuitSdl : public ::testing::Environment {
  void TearDown() override { SDL_Quit(); }
};
const auto* const quitSdl = ::testing::AddGlobalTestEnvironment(new QuitSdl);
}  // namespace

// Leaks inside the system's graphics and desktop libraries (Mesa, LLVM, X11, D-Bus, SDL's driver
// probing), reported when the render tests run under the sanitizers; they are not the renderer's.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb\n"
         "leak:libGLX_mesa.so\n"
         "leak:libGLdispatch.so\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n"
         "leak:libEGL\n"
         "leak:libglapi\n";
}

std::shared_ptr<Mesh> CubeMesh() { return app::CubeMesh(); }

std::shared_ptr<Mesh> QuadMesh(float size) {
  auto mesh = std::make_shared<Mesh>("Quad");
  const float h = size * 0.5f;
  mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
  mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  mesh->SetUVs(0, std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Clockwise seen from -Z.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

void RenderTest::SetUp() {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display: run the render tests under xvfb-run";
  world.Scenes().Register("Render", [](SceneSetup&) {});
  world.Scenes().LoadSceneAsync("Render", LoadSceneMode::Additive);
  runtime.RunFrame();
  options.width = windowSize.x;
  options.height = windowSize.y;
  options.vsync = false;
  options.capFrameRate = false;
  options.contentRoot = contentRoot.empty() ? content.Path() : contentRoot;
  std::string error;
  window = DesktopWindow::Open(options, &error);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(window->DrawableSize(), windowSize) << "the render tests expect no DPI scaling";
  BeforeAttach();
  window->Attach(runtime);
}

void RenderTest::TearDown() {
  if (window) window->Detach();
  window.reset();
}

Camera& RenderTest::AddCamera(glm::vec3 position, const glm::vec3* lookAt) {
  GameObject& go = GameObject::Create("Main Camera");
  go.GetTransform().SetPosition(position);
  if (lookAt) go.GetTransform().LookAt(*lookAt);
  camera = &go.AddComponent<Camera>();
  camera->backgroundColor = Color(0.1f, 0.1f, 0.1f);
  camera->farClipPlane = 100.0f;
  return *camera;
}

Light& RenderTest::AddSun(glm::vec3 eulerDegrees) {
  GameObject& go = GameObject::Create("Sun");
  go.GetTransform().SetEulerAngles(eulerDegrees);
  return go.AddComponent<Light>();
}

std::shared_ptr<Material> RenderTest::MakeMaterial(const std::string& shader, const Color& color) {
  auto material = std::make_shared<Material>(world.GetShaderGlobals().RegisterShader(shader), shader);
  material->SetColor("_Color", color);
  return material;
}

MeshRenderer& RenderTest::AddMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                                  glm::vec3 position, Transform* parent) {
  GameObject& go = GameObject::Create(mesh->name, parent);
  go.GetTransform().SetPosition(position);
  go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  auto& renderer = go.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(material);
  return renderer;
}

Image RenderTest::Shot(const std::string& name) {
  const std::filesystem::path file = ShotFolder(content.Path()) / (name + ".png");
  window->RequestScreenshot(file);
  runtime.RunFrame();
  return LoadShot(file);
}

glm::ivec2 RenderTest::ScreenOf(glm::vec3 point) const {
  const glm::vec3 s = camera->WorldToScreenPoint(point);
  return {static_cast<int>(s.x), static_cast<int>(s.y)};
}

game::gameplay::ModelView* RenderTest::InstantiateShippedModel(const std::string& id) {
  using game::gameplay::LocationData;
  game::gameplay::ModelTemplateLoader::Current().SetContentRoot(testsupport::ContentDir());
  shippedLocation = LocationData::Load(testsupport::ContentDir() / LocationData::kContentPath);
  if (!shippedLocation) return nullptr;
  for (const auto& floor : shippedLocation->FloorData())
    for (const auto& level : floor.LevelDatas()) {
      if (level->ModelId() != id) continue;
      auto task = level->GetModelView();
      for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        runtime.RunFrame();
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (!task.IsCompleted() || !task.Result()) return nullptr;
      return level->ModelTemplate().Instantiate().GetComponent<game::gameplay::ModelView>();
    }
  return nullptr;
}

}  // namespace rendertest
