#pragma once
// DetailCreationFabric: the game scene's component that makes the instance of the current model under
// its own object, removes it, and frees memory after a model change.
//
// What a caller may rely on:
//   - CreateLevel(levelData) awaits the model's template (LevelData::GetModelView), makes a copy of it
//     as a child of the fabric's object (injected from the scene's context; a fresh copy shows no
//     details) and completes with the copy's ModelView. When the template cannot be loaded no copy is
//     made and the task ends with a std::runtime_error naming the model. The task is tied to the
//     fabric: it ends canceled when the fabric is destroyed first.
//   - DeleteLevel() destroys every child of the fabric's object, last child first; they are gone at the
//     end of the frame. With no child it does nothing.
//   - ClearMemory() releases the cached model templates and meshes that nothing references.
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace game::gameplay {

class LevelData;
class ModelView;

class DetailCreationFabric final : public platform::engine::Component {
 public:
  platform::tasks::Task<ModelView*> CreateLevel(LevelData& levelData);
  void DeleteLevel();
  void ClearMemory();

 private:
  platform::tasks::Task<ModelView*> Create(LevelData& levelData);
  ModelView* Instantiate(LevelData& levelData, ModelView* view);
};

}  // namespace game::gameplay
