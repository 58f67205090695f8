/*
 * Loads a model file into an object tree, brings it to its finished look and measures it for an
 * area batcher. The tree comes from BuildModel, is changed in place by ShowFinished and then
 * measured by RendererBounds, whose box FitArea copies into the batcher. ShowFinished has to run
 * before the measuring, since it adds details and removes merged parts.
 */
#include "techart/demo/FinishedModel.h"

#include "gameplay/ModelAsset.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/batching/AreaBatcher.h"

namespace game::techart::demo {

namespace engine = platform::engine;

engine::GameObject* BuildModel(const std::filesystem::path& file, std::string& error) {
  auto data = gameplay::ReadModelAssetData(file, error);
  if (!data) return nullptr;
  // One material for every detail, as the game's model templates have.
  gameplay::ModelAsset asset(data, std::make_shared<engine::Material>(nullptr, "ModelDetail"));
  engine::GameObject& root = engine::GameObject::Create(data->file.id);
  asset.Build(root);
  return &root;
}

int ShowFinished(engine::GameObject& root) {
  int details = 0;
  if (auto* view = root.GetComponent<gameplay::ModelView>())
    for (auto* block : view->BlockDatas()) {
      const int n = static_cast<int>(block->Details().size());
      for (int i = 0; i < n; ++i) block->ShowDetail(i);
      details += n;
    }
  if (engine::Transform* merged = root.GetTransform().Find("Merged"))
    engine::DestroyImmediate(&merged->GetGameObject());
  return details;
}

engine::Bounds RendererBounds(engine::GameObject& root) {
  engine::Bounds bounds;
  // The first box replaces the default one, so the default's own position never enters the result;
  // without renderers the default box is returned.
  bool first = true;
  for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (first)
      bounds = r->WorldBounds();
    else
      bounds.Encapsulate(r->WorldBounds());
    first = false;
  }
  return bounds;
}

void FitArea(batching::AreaBatcher& area, const engine::Bounds& bounds) {
  const engine::Transform* root = area.batchingRoot ? area.batchingRoot.Get() : &area.GetTransform();
  // The centre is an offset from the root: a box at (5, 4, 0) and a root at (2, 0, 0) give (3, 4,
  // 0).
  area.center = bounds.center - root->Position();
  area.boundingBox = bounds.Size() + glm::vec3(0.5f);
}

}  // namespace game::techart::demo
