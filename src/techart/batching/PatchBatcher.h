#pragma once
// PatchBatcher: one cell of an area: its source objects grouped by material, and their merge.
//
// Construction groups every material slot of every renderer, in order, by material (groups in
// first-seen order); a slot without a material is logged ("Object <name> has no material!") and
// skipped, and so is a slot past the mesh's submeshes (logged). Batch merges each group into patch
// objects under `transform` around the cell's centre (PatchMaterialBatcher); a cell without groups
// makes nothing and keeps `materialPatches` empty. Dispose removes the cell's patch objects and
// activates its sources again; before any Batch it does nothing.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "techart/batching/BatchSettings.h"
#include "techart/batching/PatchMaterialBatcher.h"

namespace platform::engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace platform::engine

namespace game::techart::batching {

class PatchBatcher {
 public:
  PatchBatcher(const std::vector<platform::engine::MeshFilter*>& newFilters,
               const std::vector<platform::engine::MeshRenderer*>& newRenderers, platform::engine::Transform* transform,
               platform::engine::Bounds bounds, std::string name = "");

  void Batch(const BatchSettings& settings);
  void Dispose();

  const platform::engine::Bounds& Bounds() const { return bounds; }

  std::string name;
  std::vector<platform::engine::Ref<platform::engine::MeshRenderer>> renderers;
  // Groups in first-seen order.
  std::vector<std::pair<std::shared_ptr<platform::engine::Material>, std::vector<MeshFilterData>>> materialMapping;
  // One per group after Batch; absent before.
  std::optional<std::vector<PatchMaterialBatcher>> materialPatches;
  platform::engine::Ref<platform::engine::Transform> transform;
  platform::engine::Bounds bounds;

 private:
  void AddFilterData(const std::shared_ptr<platform::engine::Material>& material, platform::engine::MeshFilter* filter,
                     int submeshIndex);
};

}  // namespace game::techart::batching
