#pragma once
// LevelData: one model of the catalogue: its id, its two floor pictures, its initial state and the
// address of its template, which it loads on demand.
//
// What a caller may rely on:
//   - GetModelView() answers the template's ModelView, loading the template first when it is not
//     loaded: while the load runs it raises Loading(levelId, fraction) once per frame (none for a load
//     that completes at once). A loaded model answers at once, without an event.
//   - A second GetModelView() while a load runs awaits that load; it starts no other.
//   - A template that cannot be loaded, or whose root has no ModelView, is logged as an error and the
//     answer is the current view (null when none was loaded); the failure does not reach the caller.
//   - ClearReference() forgets the view and releases the template load; the next GetModelView() loads
//     again. On a model never loaded it only clears the view.
//   - ModelTemplate() is the template behind the view (empty while not loaded): copies of it are the
//     model instances in the scene.
// Main thread only.
#include <string>

#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/data/ModelState.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/Task.h"

namespace game::gameplay {

class ModelView;

class LevelData {
 public:
  LevelData() = default;
  LevelData(const LevelData&) = delete;
  LevelData& operator=(const LevelData&) = delete;
  ~LevelData();

  std::string levelId;
  platform::engine::Sprite boxFloorSprite;
  platform::engine::Sprite finishFloorSprite;
  ModelState initialState = ModelState::Locked;
  std::string reference;  // address of the model template ("models/House.json")

  const std::string& ModelId() const { return levelId; }
  const platform::engine::Sprite& BoxFloorSprite() const { return boxFloorSprite; }
  const platform::engine::Sprite& FinishFloorSprite() const { return finishFloorSprite; }
  ModelState InitialState() const { return initialState; }

  platform::tasks::Task<ModelView*> GetModelView();
  void ClearReference();

  platform::engine::Template ModelTemplate() const;
  const ModelTemplateHandle& Handler() const { return handler_; }

  platform::Event<std::string, float> Loading;

 private:
  platform::tasks::Task<ModelView*> Load();

  ModelTemplateHandle handler_;
  platform::engine::Ref<ModelView> modelView_;
  platform::tasks::Task<ModelView*> running_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
