/*
 * Builds small scenes of mesh objects under an area root, batches them and compares the merged
 * patch meshes with their sources. A test makes the area through the fixture, hangs sources under
 * its transform, may change its settings and then calls Batch, which merges by cell and material
 * and switches merged sources off; Dispose undoes this. Validate acts only while the application
 * is not playing, so tests that look at cells before batching stop play first. Sums of the strips'
 * vertex counts show which sources ended up in which patch.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "../TechArtFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Editor.h"
#include "techart/TechArtCommands.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/batching/MeshBatcher.h"
#include "techart/geometry/SimpleMesh.h"

namespace techarttest {
namespace {

using game::techart::batching::AreaBatcher;
using game::techart::batching::BatchSettings;
using game::techart::batching::kMaxPatchVertices;
using game::techart::batching::MeshBatcher;

// The base class is built first, so the world is there, its scene is open and one frame has run
// before the brick material below is made.
class AreaBatcherTest : public TechArtTest {
 protected:
  // The batcher on a root at `rootAt`, its area `size` around it, `cells` cells.
  AreaBatcher& Area(glm::vec3 size, glm::ivec3 cells, glm::vec3 rootAt = {}) {
    // The area box is centred on the root's place: a size of 4 along x with the root at x = 10
    // covers 8 to 12.
    GameObject& root = GameObject::Create("Area");
    root.GetTransform().SetPosition(rootAt);
    auto& area = root.AddComponent<AreaBatcher>();
    area.boundingBox = size;
    area.segmentCounts = cells;
    return area;
  }
  // Empty patch handles are left out, so an index into this result can differ from the index in
  // Patches().
  static std::vector<MeshFilter*> PatchFilters(const AreaBatcher& area) {
    std::vector<MeshFilter*> out;
    for (const auto& f : area.Patches())
      if (f) out.push_back(f.Get());
    return out;
  }
  // A name reads patch, cell, material, number. The number counts up when one cell and material
  // need more than one patch, so patch-0-Brick-1 is the second brick patch of cell 0.
  static std::vector<std::string> PatchNames(const AreaBatcher& area) {
    std::vector<std::string> names;
    for (MeshFilter* f : PatchFilters(area)) names.push_back(f->GetName());
    return names;
  }
  std::shared_ptr<Material> material = MakeMaterial("Brick");
};

// Validate runs in both states on one area: during play the counts and roots stay as they are, and
// once play is stopped they are filled in. A later Validate makes the cell list anew from the
// counts, so the single cell of (1, 1, 1) is gone after a count that gives none.
TEST_F(AreaBatcherTest, ValidationDefaultsTheCountsAndRootsOnlyInTheTools) {
  AreaBatcher& area = Area({4, 4, 4}, {0, 0, 0});
  area.Validate();  // the game is running: nothing happens
  EXPECT_EQ(area.segmentCounts, glm::ivec3(0));
  EXPECT_FALSE(area.patchesRoot);

  world.GetApplication().SetPlaying(false);
  area.Validate();
  EXPECT_EQ(area.segmentCounts, glm::ivec3(1));
  ASSERT_TRUE(area.batchingRoot && area.patchesRoot);
  EXPECT_EQ(area.batchingRoot.Get(), &area.GetTransform());
  EXPECT_EQ(area.patchesRoot->GetName(), "PatchesRoot");
  EXPECT_EQ(area.patchesRoot->Parent(), &area.GetTransform());
  EXPECT_EQ(area.patchesRoot->LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(area.patches.size(), 1u);

  // Only an exact (0, 0, 0) is replaced; a count of 0 on one axis (or below) gives no cells.
  for (const glm::ivec3 counts : {glm::ivec3(2, 0, 1), glm::ivec3(2, -1, 1)}) {
    area.segmentCounts = counts;
    area.Validate();
    EXPECT_EQ(area.segmentCounts, counts);
    EXPECT_TRUE(area.patches.empty());
  }
  // 1000 on each axis asks for 1,000,000,000 cells; the request ends in a logged error and an
  // empty list.
  area.segmentCounts = {1000, 1000, 1000};
  area.Validate();
  EXPECT_TRUE(area.patches.empty());
  EXPECT_TRUE(log.Contains("no cells are made", platform::log::Level::Error));
}

// The box runs from x = 8 to 12 and is cut at x = 10, which gives cells centred on 9 and 11.
// OnFace sits exactly on the cut and so touches both cells. The counts of 3 + 3 = 6 and 3 vertices
// show that it went into the first cell and was merged once.
TEST_F(AreaBatcherTest, CellsSplitTheAreaAndAPointOnASharedFaceJoinsTheFirstCell) {
  world.GetApplication().SetPlaying(false);
  AreaBatcher& area = Area({4, 2, 2}, {2, 1, 1}, {10, 0, 0});
  auto mesh = StripMesh(3);
  GameObject& left = MeshObject("Left", mesh, {9, 0, 0}, {material}, &area.GetTransform());
  GameObject& right = MeshObject("Right", mesh, {11, 0, 0}, {material}, &area.GetTransform());
  GameObject& onFace = MeshObject("OnFace", mesh, {10, 0, 0}, {material}, &area.GetTransform());
  GameObject& outside = MeshObject("Outside", mesh, {20, 0, 0}, {material}, &area.GetTransform());
  area.Validate();
  ASSERT_EQ(area.patches.size(), 2u);
  EXPECT_EQ(area.patches[0]->name, "0");
  EXPECT_EQ(area.patches[0]->Bounds().center, glm::vec3(9, 0, 0));
  EXPECT_EQ(area.patches[1]->Bounds().center, glm::vec3(11, 0, 0));

  area.Batch();
  EXPECT_TRUE(area.Batched());
  EXPECT_EQ(PatchNames(area), (std::vector<std::string>{"patch-0-Brick-0", "patch-1-Brick-0"}));
  ASSERT_EQ(PatchFilters(area).size(), 2u);
  EXPECT_EQ(PatchFilters(area)[0]->SharedMesh()->VertexCount(), 6);  // Left and OnFace
  EXPECT_EQ(PatchFilters(area)[1]->SharedMesh()->VertexCount(), 3);  // Right
  EXPECT_FALSE(left.ActiveSelf());
  EXPECT_FALSE(right.ActiveSelf());
  EXPECT_FALSE(onFace.ActiveSelf());
  EXPECT_TRUE(outside.ActiveSelf()) << "a source in no cell is not merged";

  // The cells are drawn first and the whole area last, hence index 2 for two cells. In a shape, a
  // is the centre of the box and b its full size.
  GizmoRecorder gizmos;
  area.DrawGizmos(gizmos);
  ASSERT_EQ(gizmos.shapes.size(), 3u);
  EXPECT_EQ(gizmos.shapes[0].color, Color::Blue());
  EXPECT_EQ(gizmos.shapes[2].color, Color::White());
  EXPECT_EQ(gizmos.shapes[2].a, glm::vec3(10, 0, 0));
  EXPECT_EQ(gizmos.shapes[2].b, glm::vec3(4, 2, 2));
}

// 30000 + 35000 vertices fill the first patch exactly to kMaxPatchVertices, so a sum equal to the
// limit still fits, and the one vertex of C opens the next patch. A strip of one vertex has no
// triangle, yet it is merged and switched off like the others.
TEST_F(AreaBatcherTest, ASourceThatDoesNotFitOpensTheNextPatchOfTheSameCellAndMaterial) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  GameObject& a = MeshObject("A", StripMesh(30000), {}, {material}, &area.GetTransform());
  GameObject& b = MeshObject("B", StripMesh(35000), {}, {material}, &area.GetTransform());
  GameObject& c = MeshObject("C", StripMesh(1), {}, {material}, &area.GetTransform());
  area.Batch();  // before any validation: the roots get their defaults
  EXPECT_EQ(PatchNames(area), (std::vector<std::string>{"patch-0-Brick-0", "patch-0-Brick-1"}));
  ASSERT_EQ(PatchFilters(area).size(), 2u);
  EXPECT_EQ(PatchFilters(area)[0]->SharedMesh()->VertexCount(), kMaxPatchVertices);
  EXPECT_EQ(PatchFilters(area)[1]->SharedMesh()->VertexCount(), 1);
  for (GameObject* go : {&a, &b, &c}) EXPECT_FALSE(go->ActiveSelf()) << go->GetName();
}

// 70002 vertices are more than one patch holds, so Huge is cut into two pieces with patches of
// their own. It stands between Small and After, yet After still joins the patch of Small: 300 + 30
// = 330. That makes three filters, index 0 for the small sources and 1 and 2 for the pieces.
TEST_F(AreaBatcherTest, ASourceLargerThanAPatchIsSplitByWholeTrianglesIntoPatchesOfItsOwn) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  MeshObject("Small", StripMesh(300), {}, {material}, &area.GetTransform());
  auto big = StripMesh(70002);
  GameObject& huge = MeshObject("Huge", big, {1, 2, 3}, {material}, &area.GetTransform());
  MeshObject("After", StripMesh(30), {}, {material}, &area.GetTransform());
  area.Batch();

  const auto filters = PatchFilters(area);
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0]->SharedMesh()->VertexCount(), 330) << "the small sources share patch 0";
  // The strip has 70002 / 3 = 23334 triangles. The loop starts at 1 to pass over the small
  // sources, and the sum of the pieces' index counts would show a lost or doubled triangle.
  std::size_t indices = 0;
  for (std::size_t i = 1; i < filters.size(); ++i) {
    const Mesh& piece = *filters[i]->SharedMesh();
    EXPECT_LE(piece.VertexCount(), kMaxPatchVertices);
    EXPECT_EQ(piece.GetTriangles(0).size() % 3, 0u);
    indices += piece.GetTriangles(0).size();
  }
  EXPECT_EQ(indices, big->GetTriangles(0).size()) << "every triangle comes along once";
  // The pieces keep the source's world positions.
  const Mesh& first = *filters[1]->SharedMesh();
  // Vertex 4 of the first piece is also vertex 4 of the source, as the split begins at the front
  // and keeps the order. Both are taken to world space, because patch and source have different
  // transforms.
  EXPECT_NEAR(glm::distance(filters[1]->GetTransform().TransformPoint(first.Vertices()[4]),
                            huge.GetTransform().TransformPoint(big->Vertices()[4])),
              0.0f, 1e-4f);
  EXPECT_FALSE(huge.ActiveSelf());
}

// The area's scale of 2 and turn of 30 degrees keep local and world coordinates apart, so a merge
// that just copied local vertices would fail. A brings vertices 0 to 2 of the merged mesh and B
// brings 3 to 8, so the indexes 5, 7 and 8 used below are B's.
TEST_F(AreaBatcherTest, MergedVerticesKeepTheirWorldPlaceAndChannelsStayOnePerVertex) {
  AreaBatcher& area = Area({20, 20, 20}, {1, 1, 1});
  area.GetTransform().SetLocalScale(glm::vec3(2.0f));
  area.GetTransform().SetEulerAngles({0, 30, 0});
  area.settings.UV0 = true;
  area.settings.UV1 = true;
  area.settings.Colors = true;
  // Channel 2 is the first free one after UV0 and UV1; another number would make Batch refuse the
  // settings.
  area.settings.Pivots = {true, 2};
  auto withUv = StripMesh(3);
  withUv->SetUVs(0, std::vector<glm::vec2>{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}});
  withUv->SetUVs(1, std::vector<glm::vec2>{{1, 1}, {2, 2}, {3, 3}});
  withUv->SetColors(std::vector<Color>(3, Color::Red()));
  auto plain = StripMesh(6);  // no UV1, no colours
  GameObject& a = MeshObject("A", withUv, {1, 2, 3}, {material}, &area.GetTransform());
  a.GetTransform().SetEulerAngles({10, 20, 30});
  GameObject& b = MeshObject("B", plain, {-2, 0, 1}, {material}, &area.GetTransform());
  area.Batch();

  ASSERT_EQ(PatchFilters(area).size(), 1u);
  MeshFilter& patch = *PatchFilters(area)[0];
  const Mesh& merged = *patch.SharedMesh();
  ASSERT_EQ(merged.VertexCount(), 9);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(glm::distance(patch.GetTransform().TransformPoint(merged.Vertices()[i]),
                              a.GetTransform().TransformPoint(withUv->Vertices()[i])),
                0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(patch.GetTransform().TransformDirection(merged.Normals()[0]),
                            a.GetTransform().TransformDirection(glm::vec3(0, 1, 0))),
              0.0f, 1e-5f);
  // Two-component UVs fill x and y when read back as four components, and z and w are zero.
  EXPECT_EQ(merged.GetUVs4(0)[1], glm::vec4(0.3f, 0.4f, 0, 0));
  ASSERT_EQ(merged.GetUVs4(1).size(), 9u) << "a source without UV1 pads the channel with zeros";
  EXPECT_EQ(merged.GetUVs4(1)[2], glm::vec4(3, 3, 0, 0));
  EXPECT_EQ(merged.GetUVs4(1)[5], glm::vec4(0.0f));
  ASSERT_EQ(merged.Colors().size(), 9u) << "uncoloured sources among coloured ones are white";
  EXPECT_EQ(merged.Colors()[0], Color::Red());
  EXPECT_EQ(merged.Colors()[8], Color::White());
  ASSERT_EQ(merged.GetUVs4(2).size(), 9u);
  // The stored pivot is the source's position in the local space of the patch, so the expected
  // value is converted the same way.
  const glm::vec3 pivotB = patch.GetTransform().InverseTransformPoint(b.GetTransform().Position());
  EXPECT_NEAR(glm::distance(glm::vec3(merged.GetUVs4(2)[7]), pivotB), 0.0f, 1e-4f);
  EXPECT_EQ(merged.GetUVs4(2)[7].w, 0.0f);
}

TEST_F(AreaBatcherTest, AMirroredSourceKeepsItsFacing) {
  // One triangle facing +z (clockwise seen from +z... the engine's front faces), mirrored along x.
  auto triangle = std::make_shared<Mesh>("Tri");
  triangle->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  triangle->SetNormals(std::vector<glm::vec3>(3, glm::vec3(0, 0, -1)));
  triangle->SetTriangles({0, 1, 2});
  // The direction of this cross product follows the index order. For the source triangle it is (0,
  // 1, 0) x (1, 0, 0) = (0, 0, -1), the same as the stored normal.
  const auto winding = [](const Mesh& m) {
    const auto& v = m.Vertices();
    const auto& t = m.GetTriangles(0);
    return glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
  };
  // At scale x -1 the corner (1, 0, 0) moves to (-1, 0, 0) and the product turns to (0, 0, 1),
  // while the normal along z stays (0, 0, -1). The two agree again only when the merge reverses
  // the index order of a mirrored source.
  for (const float sx : {1.0f, -1.0f}) {
    AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
    GameObject& source = MeshObject("Tri", triangle, {}, {material}, &area.GetTransform());
    source.GetTransform().SetLocalScale({sx, 1, 1});
    area.Batch();
    ASSERT_EQ(PatchFilters(area).size(), 1u);
    const Mesh& merged = *PatchFilters(area)[0]->SharedMesh();
    // The normal the winding gives and the stored normal agree, as they do in the source.
    EXPECT_GT(glm::dot(glm::normalize(winding(merged)), merged.Normals()[0]), 0.99f) << "scale x " << sx;
    Destroy(&area.GetGameObject());
    Frames(1);
  }
}

// Each source fails for a reason of its own. A refused source has to stay on, or it would vanish
// from view without being part of a patch. As nothing was merged, Batched stays false although the
// cell itself was made.
TEST_F(AreaBatcherTest, SourcesThatCannotBeMergedAreSkippedAndStayActive) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  auto badNormals = StripMesh(6);
  badNormals->SetNormals({glm::vec3(0, 1, 0)});
  // An empty material list makes MeshObject leave the renderer out, while the {nullptr} below
  // gives a renderer with one empty slot; the two cases log different messages.
  GameObject& noRenderer = MeshObject("NoRenderer", StripMesh(3), {}, {}, &area.GetTransform());
  GameObject& wrongNormals = MeshObject("WrongNormals", badNormals, {}, {material}, &area.GetTransform());
  GameObject& noMaterial = MeshObject("NoMaterial", StripMesh(3), {}, {nullptr}, &area.GetTransform());
  area.Batch();
  EXPECT_FALSE(area.Batched());
  ASSERT_EQ(area.patches.size(), 1u);
  EXPECT_FALSE(area.patches[0]->materialPatches.has_value()) << "a cell without a material gets no patches";
  for (GameObject* go : {&noRenderer, &wrongNormals, &noMaterial}) EXPECT_TRUE(go->ActiveSelf()) << go->GetName();
  EXPECT_TRUE(log.Contains("Object NoRenderer has no renderer"));
  EXPECT_TRUE(log.Contains("Object WrongNormals has 1 normals for 6 vertices"));
  EXPECT_TRUE(log.Contains("Object NoMaterial has no material!", platform::log::Level::Error));
}

// The window goes into both the Brick and the Glass patch, each time with all six vertices but
// only the triangles of that slot. Brick gets 6 + 3 = 9 vertices and 3 + 3 = 6 indices. In Glass
// the window starts at vertex 0, so its indices 3, 4, 5 need no shift.
TEST_F(AreaBatcherTest, ASourceWithSeveralMaterialsIsMergedOncePerSlot) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  auto twoParts = StripMesh(6);
  twoParts->SetSubMeshCount(2);
  twoParts->SetTriangles({0, 1, 2}, 0);
  twoParts->SetTriangles({3, 4, 5}, 1);
  auto glass = MakeMaterial("Glass");
  MeshObject("Window", twoParts, {}, {material, glass}, &area.GetTransform());
  MeshObject("Wall", StripMesh(3), {}, {material}, &area.GetTransform());
  area.Batch();
  EXPECT_EQ(PatchNames(area), (std::vector<std::string>{"patch-0-Brick-0", "patch-0-Glass-0"}));
  const auto filters = PatchFilters(area);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0]->SharedMesh()->VertexCount(), 9) << "all vertices of the window, then the wall's";
  EXPECT_EQ(filters[0]->SharedMesh()->GetTriangles(0).size(), 6u);
  EXPECT_EQ(filters[1]->SharedMesh()->VertexCount(), 6);
  EXPECT_EQ(filters[1]->SharedMesh()->GetTriangles(0), (std::vector<std::uint32_t>{3, 4, 5}));
  EXPECT_EQ(filters[1]->GetComponent<MeshRenderer>()->SharedMaterial(), glass);
}

TEST_F(AreaBatcherTest, DisposeRemovesThePatchesAndActivatesEveryMeshObjectAgain) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  GameObject& a = MeshObject("A", StripMesh(3), {}, {material}, &area.GetTransform());
  GameObject& hidden = MeshObject("Hidden", StripMesh(3), {}, {material}, &area.GetTransform());
  // Dispose does not bring back earlier active states: this object is off before the batch and on
  // afterwards, so a caller who wants it hidden has to hide it again.
  hidden.SetActive(false);
  area.Batch();
  ASSERT_TRUE(area.Batched());
  EXPECT_FALSE(a.ActiveSelf());
  area.Batch();  // again: the first batch is undone before, nothing doubles
  EXPECT_EQ(area.patchesRoot->ChildCount(), 1);

  area.Dispose();
  EXPECT_FALSE(area.Batched());
  EXPECT_EQ(area.patchesRoot->ChildCount(), 0);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_TRUE(hidden.ActiveSelf()) << "every mesh object under the root, inactive ones included";
}

TEST_F(AreaBatcherTest, SettingsThatBreakTheChannelOrderAreRefusedBeforeAnythingChanges) {
  struct Case {
    BatchSettings settings;
    const char* why;
  };
  // The pivot channel must be the first one the UVs leave free: 0 without UVs, 1 after UV0, 2
  // after UV0 and UV1. The last case asks for 3 with both present and is told that it must be 2.
  const Case cases[] = {
      {{false, false, true, {}}, "UV1 needs UV0"},
      {{false, true, false, {true, 0}}, "must be 1"},
      {{false, false, false, {true, 1}}, "must be 0"},
      {{false, true, true, {true, 3}}, "must be 2"},
  };
  for (const Case& c : cases) {
    AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
    GameObject& source = MeshObject("Source", StripMesh(3), {}, {material}, &area.GetTransform());
    area.settings = c.settings;
    // Cleared for each case, so that a message found below comes from this Batch and not from an
    // earlier one.
    log.Clear();
    area.Batch();
    EXPECT_TRUE(log.Contains(c.why, platform::log::Level::Error)) << c.why;
    EXPECT_FALSE(area.Batched());
    // The settings are checked before the default roots are filled in, so a refused call leaves
    // this handle empty.
    EXPECT_FALSE(area.patchesRoot) << "nothing was made";
    EXPECT_TRUE(source.ActiveSelf());
    // The merge itself refuses them too, changing nothing.
    game::techart::geometry::SimpleMesh into;
    // The merge can be called without an area, so it applies the same rules itself; it reports a
    // refusal by returning false and leaves the target mesh empty.
    EXPECT_FALSE(MeshBatcher::Batch(c.settings, into, *source.GetComponent<MeshFilter>(), 0, area.GetTransform()));
    EXPECT_EQ(into.VCount(), 0);
    Destroy(&area.GetGameObject());
    Frames(1);
  }
}

// Commands are run by name on the component passed in, after they have been registered. The
// source's active state shows that the two names did the work of Batch and Dispose.
TEST_F(AreaBatcherTest, TheBatchCommandsRunThroughTheRegistry) {
  AreaBatcher& area = Area({10, 10, 10}, {1, 1, 1});
  GameObject& source = MeshObject("Source", StripMesh(3), {}, {material}, &area.GetTransform());
  game::techart::RegisterTechArtCommands(world.GetCommands(), "unused");
  EXPECT_TRUE(world.GetCommands().Run("Batch", area));
  EXPECT_FALSE(source.ActiveSelf());
  EXPECT_TRUE(world.GetCommands().Run("Dispose", area));
  EXPECT_TRUE(source.ActiveSelf());
}

}  // namespace
}  // namespace techarttest
