#pragma once
// PatchMaterialBatcher: the merge of one material group of one cell into patch objects.
//
// Batch opens patch object 0 and merges the group's sources into it in order, each source with all
// of its vertices; a source that does not fit opens the next patch object and goes there. A merged
// source object is deactivated (an object drawn with several materials is merged, and deactivated,
// once per material). A source of more than kMaxPatchVertices vertices can never fit one patch: it is
// split by whole triangles into patch objects of its own, and the following sources go on in the
// current patch. A source without a mesh is skipped and stays active (logged). Patch objects left
// empty are removed. Each patch object is "patch-<postfix>-<material name>-<index>", under `parent`
// with the world rotation and scale of a new object and local position `pivot`, with a MeshFilter
// (its mesh made from the merged SimpleMesh) and a MeshRenderer drawing `material`.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "techart/batching/BatchSettings.h"
#include "techart/geometry/SimpleMesh.h"

namespace platform::engine {
class Material;
class MeshFilter;
class Transform;
}  // namespace platform::engine

namespace game::techart::batching {

class PatchMaterialBatcher {
 public:
  PatchMaterialBatcher(platform::engine::Transform* parent, std::shared_ptr<platform::engine::Material> material);

  void Init(platform::engine::Transform* parent, std::shared_ptr<platform::engine::Material> material);
  void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas, glm::vec3 pivot,
             const std::string& postfix = "");
  // Destroys the patch objects at once and forgets them.
  void Dispose();

  std::vector<platform::engine::Ref<platform::engine::MeshFilter>> filters;
  std::vector<geometry::SimpleMesh> simpleMeshes;
  platform::engine::Ref<platform::engine::Transform> parent;
  std::shared_ptr<platform::engine::Material> material;

 private:
  void AddObject(int index, glm::vec3 pivot, const std::string& postfix);
  void AddCustomMesh(int index, const std::string& postfix);
  std::string PatchName(int index, const std::string& postfix) const;
  bool disposed_ = false;
};

}  // namespace game::techart::batching
