#pragma once
// Shared set-up of the tech-art tests: a fresh world with an open scene (new roots are active), a
// captured log, and builders for plain meshes and mesh objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace techarttest {

using namespace platform::engine;

// A strip of `vertices` vertices along +x (every vertex its own normal, up), with triangles over
// consecutive triples.
inline std::shared_ptr<Mesh> StripMesh(int vertices, const std::string& name = "Strip") {
  auto mesh = std::make_shared<Mesh>(name);
  std::vector<glm::vec3> positions(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) positions[static_cast<std::size_t>(i)] = {0.001f * i, (i % 3) * 0.01f, 0.0f};
  std::vector<std::uint32_t> triangles;
  for (int i = 0; i + 2 < vertices; i += 3)
    triangles.insert(triangles.end(), {std::uint32_t(i), std::uint32_t(i + 1), std::uint32_t(i + 2)});
  mesh->SetVertices(positions);
  mesh->SetNormals(std::vector<glm::vec3>(positions.size(), glm::vec3(0, 1, 0)));
  mesh->SetTriangles(triangles);
  return mesh;
}

class TechArtTest : public ::testing::Test {
 protected:
  TechArtTest() {
    world.Scenes().Register("Test", [](SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", LoadSceneMode::Additive);
    runtime.RunFrame();
  }

  std::shared_ptr<Material> MakeMaterial(const std::string& name) {
    return std::make_shared<Material>(world.GetShaderGlobals().RegisterShader("Standard"), name);
  }
  // An object with a MeshFilter (the mesh) and a MeshRenderer (the materials; none: no renderer).
  GameObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 position,
                         std::vector<std::shared_ptr<Material>> materials, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.GetTransform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    if (!materials.empty()) go.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
    return go;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }

  platform::log::LogCapture log;
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime{world};
};

}  // namespace techarttest
