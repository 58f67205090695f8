#pragma once
// A loaded model: its file, the shared detail meshes and the merged meshes of its ranges, and the
// builder of its object tree (the template).
//
// Loading is split by thread: ReadModelAssetData (any thread, touches no engine state) reads and checks
// the file and computes every vertex array; ModelAsset (main thread) turns them into engine meshes and
// builds object trees from them.
//
// What a caller may rely on:
//   - ReadModelAssetData never throws; a file that cannot be read, is not a model file or breaks
//     ValidateModelStructure gives null with the reason in `error`.
//   - Details of block types that share a shape and a colour share one Mesh, so the renderer can draw
//     them with one instanced call; each merge range has a mesh of its own (the union of its details'
//     shapes, in the block type's space).
//   - Build(root) makes the tree under `root`:
//       root (ModelView)
//         <block id> (OneTypeBlockView; parent = itself)
//           "x,y,z" ...       details in build order, inactive (DetailView, MeshFilter, MeshRenderer)
//         "Merged"
//           <block id>
//             "Merged_s-f"    one inactive object per merge range, holding its merged mesh
//     with stages and merge ranges wired to the objects of this tree only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ModelFile.h"
#include "platform/engine/Color.h"

namespace platform::engine {
class GameObject;
class Material;
class Mesh;
}  // namespace platform::engine

namespace game::gameplay {

struct MeshData {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<platform::engine::Color> colors;
  std::vector<std::uint32_t> triangles;
};

struct ModelAssetData {
  ModelFile file;
  std::vector<MeshData> detailMeshes;              // one per distinct (shape, colour)
  std::vector<int> blockMesh;                      // per block type: its entry of detailMeshes
  std::vector<std::vector<MeshData>> mergeMeshes;  // per block type, per merge range
};

std::shared_ptr<ModelAssetData> ReadModelAssetData(const std::filesystem::path& file, std::string& error);
// The same from text already read (`name` is used in the error), or from a file already parsed.
std::shared_ptr<ModelAssetData> MakeModelAssetData(std::string_view text, const std::string& name, std::string& error);
std::shared_ptr<ModelAssetData> MakeModelAssetData(ModelFile file, const std::string& name, std::string& error);

class ModelAsset {
 public:
  ModelAsset(std::shared_ptr<const ModelAssetData> data, std::shared_ptr<platform::engine::Material> material);

  const ModelFile& File() const { return data_->file; }
  const std::shared_ptr<const ModelAssetData>& Data() const { return data_; }
  const std::vector<std::shared_ptr<platform::engine::Mesh>>& DetailMeshes() const { return detailMeshes_; }
  const std::vector<std::vector<std::shared_ptr<platform::engine::Mesh>>>& MergeMeshes() const { return mergeMeshes_; }

  void Build(platform::engine::GameObject& root) const;

 private:
  std::shared_ptr<const ModelAssetData> data_;
  std::shared_ptr<platform::engine::Material> material_;
  std::vector<std::shared_ptr<platform::engine::Mesh>> detailMeshes_;
  std::vector<std::vector<std::shared_ptr<platform::engine::Mesh>>> mergeMeshes_;
};

}  // namespace game::gameplay
