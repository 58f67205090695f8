#pragma once
// AreaBatcher: merges the meshes under a root into a few patch objects, per cell of a box grid and per
// material, so the scene draws a handful of meshes instead of many.
//
// The area is a box of size `boundingBox` around the batching root's position + `center` (only the
// root's position counts, not its rotation or scale), split into segmentCounts.x * y * z cells. Cell
// (i, j, k) has flat index i + j*x + k*x*y. A source (a MeshFilter on the root or an active descendant,
// except the patch objects) belongs to the first cell, in index order, whose box holds its position;
// a source in no cell is not merged and stays active.
//
// What a caller may rely on:
//   - Batch(): refuses (logged, nothing changed) settings whose UV channels cannot be made in order
//     (BatchSettings::IsValidChannelOrder); otherwise Dispose(), rebuilds the cells, merges every cell
//     (PatchBatcher, PatchMaterialBatcher) and lists the patch objects' MeshFilters in patchesFilters.
//     Merged sources are deactivated. Batch and Dispose work before any validation: unset roots get
//     their defaults first.
//   - Sources skipped with a log line, left active: no MeshRenderer beside the MeshFilter, no mesh, a
//     normal list that is not one per vertex, or an object above the patches root (deactivating it
//     would hide the patches).
//   - Dispose(): forgets patchesFilters, removes every patch object under patchesRoot and activates
//     every object with a MeshFilter under the batching root, inactive ones included.
//   - Validate() (authoring tools only, not while the application plays): segmentCounts (0, 0, 0)
//     becomes (1, 1, 1), unset roots get their defaults (batchingRoot: the component's own transform;
//     patchesRoot: a new child "PatchesRoot" at the origin with unit scale), then the cells are built.
//   - A segmentCounts component of 0 or less gives no cells; more than kMaxCells cells are refused
//     (logged, no cells).
//   - DrawGizmos: a blue wire box per cell, then a white wire box around the whole area.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "techart/batching/BatchSettings.h"
#include "techart/batching/PatchBatcher.h"

namespace platform::engine {
class MeshFilter;
class Transform;
}  // namespace platform::engine

namespace game::techart::batching {

class AreaBatcher : public platform::engine::Component {
 public:
  static constexpr long long kMaxCells = 65536;

  glm::vec3 center{0.0f};
  glm::vec3 boundingBox{0.0f};
  glm::ivec3 segmentCounts{0};
  BatchSettings settings;
  platform::engine::Ref<platform::engine::Transform> batchingRoot;
  platform::engine::Ref<platform::engine::Transform> patchesRoot;
  std::vector<platform::engine::Ref<platform::engine::MeshFilter>> patchesFilters;
  std::vector<std::unique_ptr<PatchBatcher>> patches;

  const std::vector<platform::engine::Ref<platform::engine::MeshFilter>>& Patches() const { return patchesFilters; }
  bool Batched() const { return !patchesFilters.empty(); }

  void Batch();
  void Dispose();

  void Validate() override;
  void DrawGizmos(platform::engine::GizmoSink& sink) override;

 private:
  void EnsureRoots();
  void Init();
  void ManualDispose();
  glm::vec3 CellSize() const;
};

}  // namespace game::techart::batching
