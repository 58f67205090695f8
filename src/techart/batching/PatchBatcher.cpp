/*
 * Groups a cell's sources by material and runs one PatchMaterialBatcher per group. The constructor
 * fills materialMapping, Batch turns it into materialPatches, and Dispose undoes that using the
 * stored renderers. Sources are deactivated rather than destroyed while merging, so an object with
 * several materials can still be read by the later groups.
 */
#include "techart/batching/PatchBatcher.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"

namespace game::techart::batching {

namespace engine = platform::engine;

PatchBatcher::PatchBatcher(const std::vector<engine::MeshFilter*>& newFilters,
                           const std::vector<engine::MeshRenderer*>& newRenderers, engine::Transform* newTransform,
                           engine::Bounds newBounds, std::string newName)
    : name(std::move(newName)), transform(newTransform), bounds(newBounds) {
  // Pairs beyond the shorter list are dropped. The material slot number doubles as the submesh
  // index: a renderer with materials A and B adds (filter, 0) to A's group and (filter, 1) to B's.
  const std::size_t count = std::min(newFilters.size(), newRenderers.size());
  for (std::size_t r = 0; r < count; ++r) {
    engine::MeshRenderer* renderer = newRenderers[r];
    engine::MeshFilter* filter = newFilters[r];
    renderers.emplace_back(renderer);
    if (renderer == nullptr || filter == nullptr) continue;
    const auto& materials = renderer->SharedMaterials();
    for (std::size_t s = 0; s < materials.size(); ++s) AddFilterData(materials[s], filter, static_cast<int>(s));
  }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshFilter* filter,
                                 int submeshIndex) {
  if (!material) {
    platform::log::Error("Object {} has no material!", filter->GetName());
    return;
  }
  // A filter without a mesh passes this check and is still grouped; PatchMaterialBatcher skips it
  // with a warning when merging.
  const engine::Mesh* mesh = filter->SharedMesh().get();
  if (mesh != nullptr && submeshIndex >= mesh->SubMeshCount()) {
    platform::log::Warning("Object {}: material slot {} has no submesh to draw; it is not batched", filter->GetName(),
                           submeshIndex);
    return;
  }
  // Materials are compared by pointer, so two separate materials with equal contents form two
  // groups.
  auto it = std::find_if(materialMapping.begin(), materialMapping.end(),
                         [&](const auto& entry) { return entry.first == material; });
  if (it == materialMapping.end()) {
    materialMapping.emplace_back(material, std::vector<MeshFilterData>{});
    // Adding an entry can move the vector's storage, so the iterator is taken again.
    it = materialMapping.end() - 1;
  }
  it->second.emplace_back(filter, submeshIndex);
}

void PatchBatcher::Batch(const BatchSettings& settings) {
  if (materialMapping.empty()) return;
  // Starts a new list in place of any earlier one. AreaBatcher disposes the old cells and builds
  // new ones before it gets here.
  materialPatches.emplace();
  materialPatches->reserve(materialMapping.size());
  for (const auto& [material, list] : materialMapping) {
    materialPatches->emplace_back(transform.Get(), material);
    materialPatches->back().Batch(settings, list, bounds.center, name);
  }
}

// May be repeated: patches that are already disposed return at once, and the sources are simply
// set active again.
void PatchBatcher::Dispose() {
  if (!materialPatches) return;
  for (PatchMaterialBatcher& patch : *materialPatches) patch.Dispose();
  for (const auto& r : renderers)
    if (engine::MeshRenderer* renderer = r.Get()) renderer->GetGameObject().SetActive(true);
}

}  // namespace game::techart::batching
