/*
 * Checks mesh data, the copies that a mesh filter and a renderer make on access, and material and
 * shader state. The plain mesh tests need no world, while the renderer tests use the engine
 * fixture because they need game objects and the world's shader globals. A common thread is
 * isolation: a refused change leaves the mesh as it was, and editing an own copy leaves the shared
 * original alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"

namespace enginetest {
namespace {

// A unit square in the XY plane, split along the edge between vertices 1 and 2. The vertices must
// be set first, because SetTriangles checks its indices against them.
std::shared_ptr<Mesh> Quad() {
  auto mesh = std::make_shared<Mesh>("Quad");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 2, 1, 3}));
  return mesh;
}

TEST(Mesh, RefusesTrianglesThatPointOutsideTheVertices) {
  platform::log::LogCapture capture;
  auto mesh = Quad();
  const std::uint64_t revision = mesh->Revision();
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 4}));     // past the vertices
  EXPECT_FALSE(mesh->SetTriangles({0, 1}));        // not whole triangles
  // The mesh has submesh 0 only, so the next free index is 1. Index 3 would leave a gap and is
  // refused, while index 1 is accepted below.
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 3));  // no such submesh
  // Refused calls must not count as changes: the revision and the six old indices stay.
  EXPECT_EQ(mesh->Revision(), revision);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
  EXPECT_TRUE(capture.Contains("Quad"));
  EXPECT_TRUE(mesh->SetTriangles({3, 2, 1}, 1));  // appends submesh 1
  EXPECT_EQ(mesh->SubMeshCount(), 2);
  // Reading a submesh that does not exist gives an empty list instead of an exception.
  EXPECT_TRUE(mesh->GetTriangles(5).empty());
}

TEST(Mesh, UvChannelsBoundsAndNormals) {
  auto mesh = Quad();
  mesh->SetUVs(0, std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  mesh->SetUVs(3, std::vector<glm::vec4>{{0, 0, 5, 1}, {0, 0, 5, 1}, {0, 0, 5, 1}, {0, 0, 5, 1}});
  EXPECT_EQ(mesh->UvDimension(0), 2);
  EXPECT_EQ(mesh->UvDimension(1), 0);
  EXPECT_EQ(mesh->UvDimension(3), 4);
  // A channel can be read in the other width: (1, 1) is filled up with zeros to (1, 1, 0, 0), and
  // a four-part value is cut to its first two.
  EXPECT_EQ(mesh->GetUVs4(0)[3], glm::vec4(1, 1, 0, 0));
  EXPECT_EQ(mesh->GetUVs2(3)[0], glm::vec2(0, 0));
  EXPECT_THROW(mesh->SetUVs(4, std::vector<glm::vec2>{}), std::out_of_range);
  EXPECT_EQ(mesh->GetBounds().Min(), glm::vec3(0, 0, 0));
  EXPECT_EQ(mesh->GetBounds().Max(), glm::vec3(1, 1, 0));
  // For the triangle 0, 1, 2 the edges from vertex 0 are (0, 1, 0) and (1, 0, 0); their cross
  // product is (0, 0, -1).
  mesh->RecalculateNormals();
  // Clockwise seen from -Z: the quad faces -Z.
  EXPECT_EQ(mesh->Normals()[0], glm::vec3(0, 0, -1));
  mesh->Clear();
  EXPECT_EQ(mesh->VertexCount(), 0);
  EXPECT_EQ(mesh->SubMeshCount(), 0);
  // Clear drops the geometry and the submeshes but keeps the name.
  EXPECT_EQ(mesh->name, "Quad");
}

class MeshRendererTest : public EngineTest {};

TEST_F(MeshRendererTest, OwnCopiesOnFirstAccessAndWorldBounds) {
  OpenScene();
  GameObject& go = GameObject::Create("Box");
  auto& filter = go.AddComponent<MeshFilter>();
  auto& renderer = go.AddComponent<MeshRenderer>();
  auto shared = Quad();
  filter.SetSharedMesh(shared);
  // The first access makes the filter's own copy; later calls return that same copy.
  Mesh* own = filter.GetMesh();
  ASSERT_NE(own, shared.get());
  own->SetVertices({{0, 0, 0}});
  EXPECT_EQ(shared->VertexCount(), 4);  // the shared mesh is untouched
  EXPECT_EQ(filter.GetMesh(), own);     // one copy only

  auto shader = world.GetShaderGlobals().RegisterShader("Lit");
  auto material = std::make_shared<Material>(shader, "Shared");
  material->SetColor("_Color", Color::Red());
  // Both slots start with the same material, so a change to slot 0 that leaked into the original
  // would also show in slot 1.
  renderer.SetSharedMaterials({material, material});
  Material* mine = renderer.GetMaterial();
  mine->SetColor("_Color", Color::Blue());
  EXPECT_EQ(material->GetColor("_Color"), Color::Red());
  EXPECT_EQ(renderer.DrawnMaterial(0)->GetColor("_Color"), Color::Blue());
  EXPECT_EQ(renderer.DrawnMaterial(1)->GetColor("_Color"), Color::Red());  // slot 1 copied but unchanged
  EXPECT_EQ(renderer.DrawnMaterial(2), nullptr);

  // Replaces the own copy, which was cut down to one vertex above, so the bounds are again those
  // of a full quad.
  filter.SetSharedMesh(Quad());
  go.GetTransform().SetPosition({10, 0, 0});
  go.GetTransform().SetLocalScale({2, 2, 2});
  // Scale comes before position: the corner (1, 1, 0) becomes (2, 2, 0) and then (12, 2, 0).
  const Bounds b = renderer.WorldBounds();
  EXPECT_EQ(b.Min(), glm::vec3(10, 0, 0));
  EXPECT_EQ(b.Max(), glm::vec3(12, 2, 0));
  EXPECT_FALSE(renderer.IsVisible());
  EXPECT_EQ(MeshRenderer::All(), (std::vector<MeshRenderer*>{&renderer}));
  DestroyImmediate(&go);
  // Destroying the object must take its renderer off this list, or the list would keep a dangling
  // pointer.
  EXPECT_TRUE(MeshRenderer::All().empty());
}

TEST_F(MeshRendererTest, MaterialsAndGlobalShaderState) {
  platform::log::LogCapture capture;
  EXPECT_EQ(Shader::Find("Missing/Shader"), nullptr);
  EXPECT_TRUE(capture.Contains("Missing/Shader"));
  Material m(world.GetShaderGlobals().RegisterShader("Vignette"));
  m.SetInt("_SrcBlend", 5);
  m.SetFloat("_Power", 1.5f);
  m.renderQueue = 4000;
  EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
  EXPECT_EQ(m.GetFloat("_SrcBlend"), 0.0f);  // another kind: the default
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  // Copying a material copies its values, so the change to the copy does not reach m.
  Material copy = m;
  copy.SetFloat("_Power", 3.0f);
  EXPECT_EQ(m.GetFloat("_Power"), 1.5f);

  // The static Shader calls act on the globals of the fixture's world, which is why the colour can
  // be read back through the world.
  Shader::EnableKeyword("SCREENSPACE_FOG");
  Shader::SetGlobalColor("_FogColor", Color::Green());
  EXPECT_TRUE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(world.GetShaderGlobals().GetColor("_FogColor"), Color::Green());
  Shader::DisableKeyword("SCREENSPACE_FOG");
  EXPECT_FALSE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
}

}  // namespace
}  // namespace enginetest
