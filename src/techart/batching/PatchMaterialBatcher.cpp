/*
 * Merges the sources of one material in one cell into as few patch objects as the vertex limit and
 * the order of arrival allow. `filters` and `simpleMeshes` run parallel: entry i of one is the
 * scene object, entry i of the other the geometry collected for it. Batch opens patches as needed,
 * fills them, drops the empty ones and finally hands the finished meshes to the engine. Dispose
 * destroys the objects, while activating the sources again is left to PatchBatcher.
 */
#include "techart/batching/PatchMaterialBatcher.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/batching/MeshBatcher.h"

namespace game::techart::batching {

namespace engine = platform::engine;

PatchMaterialBatcher::PatchMaterialBatcher(engine::Transform* parent, std::shared_ptr<engine::Material> material) {
  Init(parent, std::move(material));
}

// Forgets the listed objects without destroying them, and clears the flag so that Dispose works
// again.
void PatchMaterialBatcher::Init(engine::Transform* newParent, std::shared_ptr<engine::Material> newMaterial) {
  filters.clear();
  simpleMeshes.clear();
  disposed_ = false;
  parent = newParent;
  material = std::move(newMaterial);
}

// Postfix "26", a material named "Stone" and index 0 give "patch-26-Stone-0".
std::string PatchMaterialBatcher::PatchName(int index, const std::string& postfix) const {
  return platform::core::FormatText("patch-{0}-{1}-{2}", postfix, material ? material->name : std::string(), index);
}

// The transform must be final before merging, because vertices are converted into this object's
// local space. The pivot therefore moves the object's origin, not the place where the merged shape
// appears.
void PatchMaterialBatcher::AddObject(int index, glm::vec3 pivot, const std::string& postfix) {
  engine::GameObject& go = engine::GameObject::Create(PatchName(index, postfix));
  if (engine::Transform* p = parent.Get()) go.GetTransform().SetParent(p, true);
  go.GetTransform().SetLocalPosition(pivot);
  filters.emplace_back(&go.AddComponent<engine::MeshFilter>());
  go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

void PatchMaterialBatcher::AddCustomMesh(int index, const std::string& postfix) {
  simpleMeshes.emplace_back(PatchName(index, postfix));
}

void PatchMaterialBatcher::Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas,
                                 glm::vec3 pivot, const std::string& postfix) {
  AddObject(0, pivot, postfix);
  AddCustomMesh(0, postfix);
  // Index of the patch that ordinary sources fill. Splitting a large source leaves it alone, so
  // later small sources go on filling the same patch.
  std::size_t current = 0;
  // Adds to both lists together to keep them parallel, and returns the new index.
  auto open = [&] {
    const auto index = static_cast<int>(filters.size());
    AddObject(index, pivot, postfix);
    AddCustomMesh(index, postfix);
    return filters.size() - 1;
  };
  for (const MeshFilterData& entry : meshFilterDatas) {
    engine::MeshFilter* filter = entry.Filter.Get();
    if (filter == nullptr) continue;
    const engine::Mesh* mesh = filter->SharedMesh().get();
    if (mesh == nullptr) {
      platform::log::Warning("Object {} has no mesh; it is not batched", filter->GetName());
      continue;
    }
    bool merged = false;
    if (mesh->VertexCount() > kMaxPatchVertices) {
      const int pieces = MeshBatcher::BatchSplit(settings, *filter, entry.SubmeshIndex, [&] {
        const std::size_t i = open();
        // The pointer serves one piece: BatchSplit writes through it before asking for the next,
        // which may move the list's elements.
        return std::pair<geometry::SimpleMesh*, const engine::Transform*>(&simpleMeshes[i],
                                                                          &filters[i]->GetTransform());
      });
      platform::log::Info("Object {} has {} vertices, more than a patch holds: split into {} patches",
                          filter->GetName(), mesh->VertexCount(), pieces);
      merged = true;
    } else {
      merged = MeshBatcher::Batch(settings, simpleMeshes[current], *filter, entry.SubmeshIndex,
                                  filters[current]->GetTransform());
      // The source itself is within the limit, so a full patch is solved by opening an empty one.
      // Patches left behind this way are not tried again, even if a later, smaller source would
      // fit.
      if (!merged) {
        current = open();
        merged = MeshBatcher::Batch(settings, simpleMeshes[current], *filter, entry.SubmeshIndex,
                                    filters[current]->GetTransform());
      }
    }
    // The source is hidden after its merge has succeeded, so a refused one remains visible in the
    // scene.
    if (merged)
      filter->GetGameObject().SetActive(false);
    else
      platform::log::Warning("Object {} could not be batched; it stays as it is", filter->GetName());
  }
  // Patches that received nothing are not kept.
  for (std::size_t i = filters.size(); i-- > 0;) {
    // Goes from back to front so that erasing does not shift entries still to be visited. Patch 0
    // is opened before any source is seen and stays empty if, for instance, the sole source was
    // split; the others keep the numbers in their names.
    if (simpleMeshes[i].VCount() > 0) continue;
    if (engine::MeshFilter* f = filters[i].Get()) engine::DestroyImmediate(&f->GetGameObject());
    filters.erase(filters.begin() + static_cast<std::ptrdiff_t>(i));
    simpleMeshes.erase(simpleMeshes.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Engine meshes are made here, once per patch, after all sources have been added.
  for (std::size_t i = 0; i < filters.size(); ++i)
    if (engine::MeshFilter* f = filters[i].Get()) f->SetSharedMesh(simpleMeshes[i].ToMesh());
}

// Objects that are already gone are skipped through their handles. The flag makes further calls do
// nothing until Init runs again.
void PatchMaterialBatcher::Dispose() {
  if (disposed_) return;
  for (auto& f : filters)
    if (engine::MeshFilter* filter = f.Get()) engine::DestroyImmediate(&filter->GetGameObject());
  filters.clear();
  simpleMeshes.clear();
  disposed_ = true;
}

}  // namespace game::techart::batching
