/*
 * Loads a model's template on demand and caches the view found on it. GetModelView answers from
 * the cache, then from the running load, and only then starts a new one; Load fills the cache, and
 * ClearReference empties it and gives the template back.
 */
#include "gameplay/LevelData.h"

#include "gameplay/ModelView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"

namespace game::gameplay {

// A load still running ends with the catalogue entry; the world releases what it loaded.
LevelData::~LevelData() { lifetime_.End(); }

platform::tasks::Task<ModelView*> LevelData::GetModelView() {
  if (ModelView* view = modelView_.Get()) return platform::tasks::FromResult(view);
  // Only an unfinished task is shared; after a failed load the next call tries again.
  if (running_.Valid() && !running_.IsCompleted()) return running_;
  running_ = Load();
  running_.BindTo(lifetime_.Ref());
  return running_;
}

platform::tasks::Task<ModelView*> LevelData::Load() {
  ModelTemplateHandle handle = ModelTemplateLoader::Current().LoadAsync(reference);
  handler_ = handle;
  while (handle.PercentComplete() < 1.0f) {
    co_await platform::tasks::NextFrame();
    Loading.Raise(levelId, handle.PercentComplete());
  }
  const bool loaded = co_await handle.Completion();
  ModelView* view = nullptr;
  // The checks build on each other: the result is read only once the handle is known to be loaded
  // and still valid.
  if (!loaded)
    platform::log::Error("Level {}: model template {} not loaded: {}", levelId, reference, handle.Error());
  else if (!handle.IsValid())
    platform::log::Error("Level {}: model template {} was released while loading", levelId, reference);
  else if (!(view = handle.Result() ? handle.Result()->GetComponent<ModelView>() : nullptr))
    platform::log::Error("Level {}: model template {} has no ModelView", levelId, reference);
  else
    modelView_ = view;
  co_return modelView_.Get();
}

void LevelData::ClearReference() {
  modelView_.Reset();
  running_ = {};
  if (handler_.IsValid()) ModelTemplateLoader::Current().Release(handler_);
}

platform::engine::Template LevelData::ModelTemplate() const {
  return modelView_ ? handler_.GetTemplate() : platform::engine::Template();
}

}  // namespace game::gameplay
