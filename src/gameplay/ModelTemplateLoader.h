#pragma once
// The asset loading of model templates by address (the model file's path under the content folder,
// "models/House.json"): load asynchronously with a completion fraction, give the template's root,
// release.
//
//   ModelTemplateHandle handle = ModelTemplateLoader::Current().LoadAsync("models/House.json");
//   while (handle.PercentComplete() < 1.0f) co_await NextFrame();
//   if (co_await handle.Completion()) { ModelView* view = handle.Result()->GetComponent<ModelView>(); }
//   ModelTemplateLoader::Current().Release(handle);
//
// What a caller may rely on:
//   - A load takes at least one frame: the file is read, checked and turned into vertex arrays on a
//     worker thread; the meshes and then the template's object tree are made on the main thread in
//     later frames. PercentComplete rises through 0, 0.5, 0.75 to 1 and is 1 once the load is done,
//     failed or not. Completion() completes (through the main-thread queue) with true on success.
//   - A failed load (missing file, not a model file, a structural problem) completes with false and
//     Error() naming the file and the reason; it is logged as an error.
//   - Loads are shared by address: a second LoadAsync while one runs, or while the template is loaded,
//     gives a handle on the same load (done at once when loaded). Each handle counts until released.
//   - Result() is the template's root: an object tree in the engine's asset scene, never active,
//     never injected; GetTemplate() makes copies of it (each built afresh, so references inside a copy
//     point into that copy). In debug builds the block types of a loaded template are validated and a
//     stage that validation would change is logged as a warning.
//   - Release(handle) makes the handle (and its copies) invalid; releasing twice does nothing. When the
//     last handle of an address is released the template tree is destroyed; the model's meshes stay
//     cached, so a new load skips the file but still takes a frame. Copies made from the template
//     keep working: they hold their meshes.
//   - ReleaseUnused() (the engine's "release unused assets") drops the cached models that no handle
//     holds; a mesh then lives only as long as some copy still draws it.
//   - Current() is the loader of the current World (it lives and dies with that world).
// Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tasks/Task.h"

namespace platform::engine {
class GameObject;
class Material;
class Mesh;
}  // namespace platform::engine

namespace game::gameplay {

class ModelAsset;
struct ModelAssetData;
class ModelTemplateLoader;

class ModelTemplateHandle {
 public:
  ModelTemplateHandle() = default;

  // A load was started through this handle and it was not released.
  bool IsValid() const;
  bool IsDone() const;
  bool Succeeded() const;
  float PercentComplete() const;
  const std::string& Address() const;
  std::string Error() const;
  platform::tasks::Task<bool> Completion() const;
  platform::engine::GameObject* Result() const;
  platform::engine::Template GetTemplate() const;

 private:
  friend class ModelTemplateLoader;
  struct Load;
  struct Ticket {
    bool released = false;
  };
  ModelTemplateHandle(std::shared_ptr<Load> load, std::shared_ptr<Ticket> ticket)
      : load_(std::move(load)), ticket_(std::move(ticket)) {}

  std::shared_ptr<Load> load_;
  std::shared_ptr<Ticket> ticket_;
};

class ModelTemplateLoader {
 public:
  ModelTemplateLoader();
  ~ModelTemplateLoader();
  ModelTemplateLoader(const ModelTemplateLoader&) = delete;
  ModelTemplateLoader& operator=(const ModelTemplateLoader&) = delete;

  static ModelTemplateLoader& Current();

  ModelTemplateHandle LoadAsync(const std::string& address);
  void Release(ModelTemplateHandle& handle);
  // Answers how many cached models were dropped.
  int ReleaseUnused();

  // Where addresses are resolved (default: platform::core::ContentFolder()).
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  std::filesystem::path ContentRoot() const;

  // Addresses whose template is loading or loaded.
  int LoadedCount() const { return static_cast<int>(entries_.size()); }
  // Models kept in memory without a handle (until ReleaseUnused).
  int CachedCount() const { return static_cast<int>(released_.size()); }
  // Meshes made by this loader that are still alive (held by the cache or by copies).
  int LiveMeshCount() const;

 private:
  struct Entry {
    std::shared_ptr<ModelTemplateHandle::Load> load;
    int handles = 0;
    std::shared_ptr<ModelAsset> asset;
  };

  platform::tasks::Task<void> Run(std::shared_ptr<ModelTemplateHandle::Load> load, std::shared_ptr<ModelAsset> asset);
  std::shared_ptr<ModelAsset> MakeAsset(ModelTemplateHandle::Load& load, std::shared_ptr<ModelAssetData> data);
  void Publish(const std::shared_ptr<ModelTemplateHandle::Load>& load, std::shared_ptr<ModelAsset> asset);
  void Finish(ModelTemplateHandle::Load& load, bool ok, std::string error);

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, std::shared_ptr<ModelAsset>> released_;
  mutable std::vector<std::weak_ptr<platform::engine::Mesh>> meshes_;
  std::shared_ptr<platform::engine::Material> material_;
  std::filesystem::path contentRoot_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
