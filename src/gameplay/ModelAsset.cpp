/*
 * Turns a model's JSON text into plain vertex arrays, then into engine meshes, then into object
 * trees. The read functions lead through the structure check to one MakeModelAssetData that
 * computes the arrays; the ModelAsset constructor makes one engine mesh per array, and the trees
 * Build makes share those meshes and the material. The steps are tied by position: index b means
 * the same block type in file.blocks, blockMesh and mergeMeshes, so these lists must keep equal
 * length and order.
 */
#include "gameplay/ModelAsset.h"

#include <spdlog/fmt/fmt.h>

#include <map>
#include <utility>

#include "gameplay/DetailView.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"

namespace game::gameplay {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Mesh;

namespace {

// Sprites of block types are square pictures of one detail.
constexpr float kViewSpriteSize = 128.0f;

// Adds one copy of the shape, moved by offset, behind whatever out already holds. Normals go in
// unchanged because a pure translation does not turn them. The arrays are read without bounds
// checks, so the shape must have passed ValidateModelStructure.
void AppendShape(MeshData& out, const ModelShapeData& shape, glm::vec3 offset, const Color& color) {
  // Taken before a vertex is added, since the shape's indices count from 0: with 24 vertices
  // already in out, index 2 becomes 26.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  const int n = shape.VertexCount();
  for (int v = 0; v < n; ++v) {
    out.vertices.push_back(glm::vec3(shape.positions[3 * v], shape.positions[3 * v + 1], shape.positions[3 * v + 2]) +
                           offset);
    out.normals.emplace_back(shape.normals[3 * v], shape.normals[3 * v + 1], shape.normals[3 * v + 2]);
    out.colors.push_back(color);
  }
  for (std::uint32_t i : shape.triangles) out.triangles.push_back(base + i);
}

std::shared_ptr<Mesh> MakeMesh(const MeshData& data) {
  auto mesh = std::make_shared<Mesh>(data.name);
  mesh->SetVertices(data.vertices);
  mesh->SetNormals(data.normals);
  mesh->SetColors(data.colors);
  mesh->SetTriangles(data.triangles);
  return mesh;
}

void AddRenderer(GameObject& go, std::shared_ptr<Mesh> mesh, const std::shared_ptr<platform::engine::Material>& m) {
  go.AddComponent<platform::engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<platform::engine::MeshRenderer>().SetSharedMaterial(m);
}

}  // namespace

std::shared_ptr<ModelAssetData> MakeModelAssetData(std::string_view text, const std::string& name, std::string& error) {
  ModelFile file;
  const platform::json::Status status = ReadModelFile(text, file);
  if (!status) {
    error = name + ": " + status.Error().ToString();
    return nullptr;
  }
  return MakeModelAssetData(std::move(file), name, error);
}

std::shared_ptr<ModelAssetData> MakeModelAssetData(ModelFile parsed, const std::string& name, std::string& error) {
  auto data = std::make_shared<ModelAssetData>();
  data->file = std::move(parsed);
  const std::vector<std::string> problems = ValidateModelStructure(data->file);
  // The code below indexes without checks, so a single problem stops the model here. With three
  // problems the error holds the first, followed by "(and 2 more problems)".
  if (!problems.empty()) {
    error = name + ": " + problems.front();
    if (problems.size() > 1) error += fmt::format(" (and {} more problems)", problems.size() - 1);
    return nullptr;
  }

  const ModelFile& file = data->file;
  std::map<std::pair<int, std::string>, int> shared;
  for (const ModelBlockData& block : file.blocks) {
    const Color color = *ParseHexColor(block.color);
    const ModelShapeData& shape = file.shapes[block.shape];
    // A new entry gets the list's size before its mesh is added. Block types with (0, "#FF0000"),
    // (0, "#00FF00") and (0, "#FF0000") get blockMesh 0, 1, 0 and two meshes. The key is the
    // colour's text, so "#ff0000" would count as a different colour.
    auto [it, added] = shared.try_emplace({block.shape, block.color}, static_cast<int>(data->detailMeshes.size()));
    if (added) {
      MeshData mesh;
      mesh.name = fmt::format("{}/{}{}", file.id, shape.name, block.color);
      AppendShape(mesh, shape, glm::vec3(0.0f), color);
      data->detailMeshes.push_back(std::move(mesh));
    }
    data->blockMesh.push_back(it->second);

    // Added even for a block type without ranges, otherwise the lists of later types would slip by
    // one.
    std::vector<MeshData>& merged = data->mergeMeshes.emplace_back();
    for (const ModelMergeData& range : block.merges) {
      MeshData mesh;
      mesh.name = fmt::format("{}/{}/Merged_{}-{}", file.id, block.id, range.start, range.finish);
      // Finish is included: range 2..4 of a 24-vertex shape joins three copies, 72 vertices in
      // all, with the cell positions baked in.
      for (int i = range.start; i <= range.finish; ++i)
        AppendShape(mesh, shape, DetailLocalPosition(file, block.details[i]), color);
      merged.push_back(std::move(mesh));
    }
  }
  return data;
}

std::shared_ptr<ModelAssetData> ReadModelAssetData(const std::filesystem::path& file, std::string& error) {
  std::string why;
  const std::optional<std::string> text = platform::core::ReadTextFile(file, &why);
  if (!text) {
    error = file.string() + ": " + why;
    return nullptr;
  }
  return MakeModelAssetData(*text, file.string(), error);
}

// Needs non-null data. The body reads data_ because the parameter has been moved from.
ModelAsset::ModelAsset(std::shared_ptr<const ModelAssetData> data, std::shared_ptr<platform::engine::Material> material)
    : data_(std::move(data)), material_(std::move(material)) {
  for (const MeshData& mesh : data_->detailMeshes) detailMeshes_.push_back(MakeMesh(mesh));
  for (const std::vector<MeshData>& ranges : data_->mergeMeshes) {
    auto& meshes = mergeMeshes_.emplace_back();
    for (const MeshData& mesh : ranges) meshes.push_back(MakeMesh(mesh));
  }
}

void ModelAsset::Build(GameObject& root) const {
  const ModelFile& file = data_->file;
  auto& model = root.AddComponent<ModelView>();
  // Filled in block order so that the second pass finds a view by its block type's index. A stage
  // may name a type that comes later in the file, so all views must exist before stages are wired.
  std::vector<OneTypeBlockView*> views;
  views.reserve(file.blocks.size());
  GameObject* mergedRoot = nullptr;

  for (std::size_t b = 0; b < file.blocks.size(); ++b) {
    const ModelBlockData& block = file.blocks[b];
    GameObject& blockObject = GameObject::Create(block.id, &root.GetTransform());
    auto& view = blockObject.AddComponent<OneTypeBlockView>();
    view.id = block.id;
    view.parent = &blockObject.GetTransform();
    view.viewSprite = platform::engine::Sprite{block.viewSprite, glm::vec2(kViewSpriteSize), 100.0f};
    view.details.reserve(block.details.size());
    const std::shared_ptr<Mesh>& mesh = detailMeshes_[data_->blockMesh[b]];
    for (const GridCell& cell : block.details) {
      GameObject& detail = GameObject::Create(DetailName(cell), &blockObject.GetTransform());
      detail.SetActive(false);
      detail.GetTransform().SetLocalPosition(DetailLocalPosition(file, cell));
      // Same order as block.details, so the positions in a merge range index this list too.
      view.details.push_back(&detail.AddComponent<DetailView>());
      AddRenderer(detail, mesh, material_);
    }
    if (!block.merges.empty()) {
      // Made on first need, so a model without merge ranges has no "Merged" object.
      if (!mergedRoot) mergedRoot = &GameObject::Create("Merged", &root.GetTransform());
      GameObject& group = GameObject::Create(block.id, &mergedRoot->GetTransform());
      auto& ranges = view.optimizationDataList.emplace();
      for (std::size_t r = 0; r < block.merges.size(); ++r) {
        const ModelMergeData& merge = block.merges[r];
        GameObject& merged =
            GameObject::Create(fmt::format("Merged_{}-{}", merge.start, merge.finish), &group.GetTransform());
        merged.SetActive(false);
        AddRenderer(merged, mergeMeshes_[b][r], material_);
        OptimizationData& range = ranges.emplace_back();
        range.startOptimizationDetail = view.details[merge.start];
        range.finishOptimizationDetail = view.details[merge.finish];
        range.optimizedObject = &merged;
      }
    }
    views.push_back(&view);
  }

  // Stages name block types of this model; the file check guarantees each one exists.
  for (std::size_t b = 0; b < file.blocks.size(); ++b) {
    for (const ModelStageData& stage : file.blocks[b].stages) {
      RequiredData& data = views[b]->requiredDataList.emplace_back();
      // An empty requiredBlock ends the loop before its first step and leaves data.requiredBlock
      // as it was created. Ids are unique after the check, so the first match is the right one.
      for (std::size_t other = 0; other < file.blocks.size() && !stage.requiredBlock.empty(); ++other) {
        if (file.blocks[other].id == stage.requiredBlock) {
          data.requiredBlock = views[other];
          break;
        }
      }
      data.RequiredCount = stage.requiredCount;
      data.TotalAvailableBlocksCount = stage.totalAvailable;
    }
  }
  model.blockDatas = std::move(views);
}

}  // namespace game::gameplay
