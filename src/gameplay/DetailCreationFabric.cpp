/*
 * Awaits a model's template, copies it under this component's transform, and later destroys what
 * lies there. DeleteLevel works on the transform's children rather than on a stored instance, so
 * it needs nothing from CreateLevel.
 */
#include "gameplay/DetailCreationFabric.h"

#include <stdexcept>

#include "gameplay/LevelData.h"
#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/ModelView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::gameplay {

platform::tasks::Task<ModelView*> DetailCreationFabric::CreateLevel(LevelData& levelData) {
  return Create(levelData).BindTo(GetLifetime());
}

platform::tasks::Task<ModelView*> DetailCreationFabric::Create(LevelData& levelData) {
  // levelData is held by reference across this wait, so it must outlive the task.
  ModelView* view = co_await levelData.GetModelView();
  co_return Instantiate(levelData, view);
}

ModelView* DetailCreationFabric::Instantiate(LevelData& levelData, ModelView* view) {
  const platform::engine::Template source = levelData.ModelTemplate();
  if (!view || !source) throw std::runtime_error("the template of model " + levelData.ModelId() + " is not loaded");
  platform::engine::GameObject& copy = source.Instantiate(&GetTransform());
  auto* instance = copy.GetComponent<ModelView>();
  if (!instance) throw std::runtime_error("the copy of model " + levelData.ModelId() + " has no ModelView");
  return instance;
}

void DetailCreationFabric::DeleteLevel() {
  const auto& children = GetTransform().Children();
  // Counting down keeps the remaining indices valid if the list shrinks; with no children the test
  // 0 > 0 ends it at once.
  for (std::size_t i = children.size(); i-- > 0;) platform::engine::Destroy(&children[i]->GetGameObject());
}

void DetailCreationFabric::ClearMemory() { ModelTemplateLoader::Current().ReleaseUnused(); }

}  // namespace game::gameplay
