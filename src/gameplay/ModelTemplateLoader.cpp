/*
 * Loads model templates by address and shares one load among all handles to it, counted in
 * entries_. LoadAsync starts Run, which reads the file on a worker, makes the meshes in MakeAsset
 * and registers the template in Publish; success and failure both end in Finish, which completes
 * the waiting tasks. When the last handle is released, the asset moves to released_, from where a
 * later LoadAsync takes it back without reading the file, until ReleaseUnused drops it. After each
 * suspension Run has to look at unloaded again, because a release may have come in between.
 */
#include "gameplay/ModelTemplateLoader.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/ModelAsset.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/World.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/RunOnWorker.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::gameplay {

using platform::engine::GameObject;

// State of one load, held jointly by its handles, its entry and the running coroutine, so a handle
// can still ask for the error after the entry is gone.
struct ModelTemplateHandle::Load {
  std::string address;
  // Goes 0, 0.5 once the file is read, 0.75 once the meshes exist, 1 at the end, on failure too. A
  // load from released_ starts at 0.75.
  float progress = 0.0f;
  bool done = false;
  bool ok = false;
  bool unloaded = false;  // every handle was released
  std::string error;
  platform::tasks::TaskCompletionSource<bool> completion;
  platform::engine::Template tmpl;
  platform::engine::Ref<GameObject> root;
};

// ---- handle ----------------------------------------------------------------------------------------

bool ModelTemplateHandle::IsValid() const { return load_ && ticket_ && !ticket_->released; }
bool ModelTemplateHandle::IsDone() const { return load_ && load_->done; }
// Release leaves ok set, so unloaded has to be tested as well. It turns true with the last handle:
// releasing one of two leaves both answering true here.
bool ModelTemplateHandle::Succeeded() const { return load_ && load_->ok && !load_->unloaded; }
float ModelTemplateHandle::PercentComplete() const { return load_ ? load_->progress : 0.0f; }

const std::string& ModelTemplateHandle::Address() const {
  // Static because the function returns a reference, which must stay valid when there is no load.
  static const std::string none;
  return load_ ? load_->address : none;
}

std::string ModelTemplateHandle::Error() const { return load_ ? load_->error : "no load was started"; }

platform::tasks::Task<bool> ModelTemplateHandle::Completion() const {
  if (!load_) return platform::tasks::FromResult(false);
  return load_->completion.GetTask();
}

GameObject* ModelTemplateHandle::Result() const { return Succeeded() ? load_->root.Get() : nullptr; }

platform::engine::Template ModelTemplateHandle::GetTemplate() const {
  return Succeeded() ? load_->tmpl : platform::engine::Template();
}

namespace {
struct ReadResult {
  std::shared_ptr<ModelAssetData> data;
  std::string error;
};
}  // namespace

// ---- the loader of the current world ---------------------------------------------------------------

namespace {

// Holds the loader inside the world's asset scene, so it ends with the world.
class ModelTemplateLoaderHost final : public platform::engine::Component {
 public:
  ModelTemplateLoader loader;
};

#ifndef NDEBUG
// Runs the block types' validation on the loaded template and reports a stage it had to change: the
// file should hold templates in validated form.
void ValidateLoadedTemplate(GameObject& root, const std::string& address) {
  auto* model = root.GetComponent<ModelView>();
  if (!model) return;
  for (OneTypeBlockView* block : model->BlockDatas()) {
    // Copied first because Validate changes the stages in place; the comparison afterwards goes by
    // position.
    std::vector<std::pair<int, int>> before;
    for (const RequiredData& stage : block->RequiredDataList())
      before.emplace_back(stage.RequiredCount, stage.TotalAvailableBlocksCount);
    block->Validate();
    for (std::size_t i = 0; i < before.size(); ++i) {
      const RequiredData& stage = block->RequiredDataList()[i];
      if (before[i] != std::pair(stage.RequiredCount, stage.TotalAvailableBlocksCount))
        platform::log::Warning("Model template {}: stage {} of block type {} is not in validated form", address, i,
                               block->id);
    }
  }
}
#endif

}  // namespace

ModelTemplateLoader& ModelTemplateLoader::Current() {
  using platform::engine::World;
  static platform::engine::Ref<ModelTemplateLoaderHost> cached;
  World& world = World::Current();
  // The cache outlives a change of world, so a live host counts only if it sits in the current
  // world's asset scene. Otherwise the scan below looks for that world's own host before a new one
  // is made.
  if (ModelTemplateLoaderHost* host = cached.Get(); host && &host->GetGameObject().GetScene() == &world.AssetScene())
    return host->loader;
  for (GameObject* root : world.AssetScene().RootObjects()) {
    if (auto* host = root->GetComponent<ModelTemplateLoaderHost>()) {
      cached = host;
      return host->loader;
    }
  }
  GameObject& object = world.CreateObject("ModelTemplateLoader", nullptr, &world.AssetScene(), false, {});
  auto& host = object.AddComponent<ModelTemplateLoaderHost>();
  cached = &host;
  return host.loader;
}

ModelTemplateLoader::ModelTemplateLoader()
    : material_(std::make_shared<platform::engine::Material>(nullptr, "ModelDetail")) {}

// Run is bound to this lifetime and uses the maps after its suspensions, so the lifetime ends
// here, before the members are destroyed.
ModelTemplateLoader::~ModelTemplateLoader() { lifetime_.End(); }

std::filesystem::path ModelTemplateLoader::ContentRoot() const {
  return contentRoot_.empty() ? platform::core::ContentFolder() : contentRoot_;
}

// Drops expired entries, then counts the rest, which includes meshes of assets waiting in
// released_.
int ModelTemplateLoader::LiveMeshCount() const {
  std::erase_if(meshes_, [](const auto& m) { return m.expired(); });
  return static_cast<int>(meshes_.size());
}

ModelTemplateHandle ModelTemplateLoader::LoadAsync(const std::string& address) {
  auto ticket = std::make_shared<ModelTemplateHandle::Ticket>();
  if (auto it = entries_.find(address); it != entries_.end()) {
    ++it->second.handles;
    return ModelTemplateHandle(it->second.load, std::move(ticket));
  }
  auto load = std::make_shared<ModelTemplateHandle::Load>();
  load->address = address;
  // Entered before Run starts, because Publish and Finish look the load up in entries_.
  Entry& entry = entries_[address];
  entry.load = load;
  entry.handles = 1;
  std::shared_ptr<ModelAsset> cached;
  if (auto c = released_.find(address); c != released_.end()) {
    cached = std::move(c->second);
    released_.erase(c);
    load->progress = 0.75f;
  }
  // Run gets its own copy of the pointer; the next line moves this one into the handle.
  Run(load, std::move(cached)).BindTo(lifetime_.Ref()).Forget();
  return ModelTemplateHandle(std::move(load), std::move(ticket));
}

void ModelTemplateLoader::Release(ModelTemplateHandle& handle) {
  // The ticket makes a second Release of the same handle do nothing, so it cannot take away
  // another holder's count.
  if (!handle.IsValid()) return;
  handle.ticket_->released = true;
  auto it = entries_.find(handle.load_->address);
  // Comparing the load matters as well as the address: after a failure a new LoadAsync may have
  // made a fresh entry, and an old handle must not lower its count.
  if (it == entries_.end() || it->second.load != handle.load_) return;  // a failed load: nothing is held
  if (--it->second.handles > 0) return;
  Entry entry = std::move(it->second);
  entries_.erase(it);
  // A Run still under way sees this flag after its next suspension and stops before publishing.
  entry.load->unloaded = true;
  if (entry.load->tmpl) entry.load->tmpl.ReleaseAsset();
  entry.load->root.Reset();
  // Empty while the load is still running; in that case Run itself stores the finished asset in
  // released_.
  if (entry.asset) released_[entry.load->address] = std::move(entry.asset);
}

int ModelTemplateLoader::ReleaseUnused() {
  const int dropped = static_cast<int>(released_.size());
  released_.clear();
  // Called for its clean-up of meshes_, not its count; the result returned is the number of assets
  // dropped, not of meshes.
  LiveMeshCount();
  return dropped;
}

// The caller must hold the load through its own shared pointer, since erasing the entry may drop
// another one while load is still in use.
void ModelTemplateLoader::Finish(ModelTemplateHandle::Load& load, bool ok, std::string error) {
  load.done = true;
  load.ok = ok;
  load.progress = 1.0f;
  load.error = std::move(error);
  if (!ok) {
    if (load.unloaded)
      platform::log::Debug("Model template {} was released while loading", load.address);
    else
      platform::log::Error("Model template {} failed to load: {}", load.address, load.error);
    // A failed load holds nothing: the next LoadAsync of the address tries again.
    if (auto it = entries_.find(load.address); it != entries_.end() && it->second.load.get() == &load)
      entries_.erase(it);
  }
  // Last, so that code waiting on the task sees the final state, and a retry from there finds no
  // failed entry and starts a new load.
  load.completion.TrySetResult(ok);
}

// The coroutine keeps its locals at its outermost scope and its fallible steps in plain functions
// (MakeAsset, Publish): locals of nested scopes across a suspension are where compilers stumble.
platform::tasks::Task<void> ModelTemplateLoader::Run(std::shared_ptr<ModelTemplateHandle::Load> load,
                                                     std::shared_ptr<ModelAsset> asset) {
  ReadResult read;
  // The path is worked out here and captured by value, so the worker touches neither the loader
  // nor the load.
  auto job = [file = ContentRoot() / load->address] {
    ReadResult r;
    r.data = ReadModelAssetData(file, r.error);
    return r;
  };
  if (!asset) {
    read = co_await platform::tasks::RunOnWorker(job);
    if (!read.data) {
      Finish(*load, false, std::move(read.error));
      co_return;
    }
    load->progress = 0.5f;
    co_await platform::tasks::NextFrame();
    // No meshes exist yet, so the data read is simply dropped.
    if (load->unloaded) {
      Finish(*load, false, "released while loading");
      co_return;
    }
    asset = MakeAsset(*load, std::move(read.data));
    // MakeAsset has already called Finish when it returns null.
    if (!asset) co_return;
    load->progress = 0.75f;
  }
  co_await platform::tasks::NextFrame();
  if (load->unloaded) {
    // The meshes are complete by now, so they are kept for the next LoadAsync. If one has already
    // begun for this address, Finish leaves its entry alone because the load differs.
    released_[load->address] = std::move(asset);
    Finish(*load, false, "released while loading");
    co_return;
  }
  Publish(load, std::move(asset));
}

std::shared_ptr<ModelAsset> ModelTemplateLoader::MakeAsset(ModelTemplateHandle::Load& load,
                                                           std::shared_ptr<ModelAssetData> data) {
  // An exception here would otherwise leave the coroutine without Finish, and the handles would
  // wait forever.
  try {
    auto asset = std::make_shared<ModelAsset>(std::move(data), material_);
    for (const auto& mesh : asset->DetailMeshes()) meshes_.push_back(mesh);
    for (const auto& ranges : asset->MergeMeshes())
      for (const auto& mesh : ranges) meshes_.push_back(mesh);
    return asset;
  } catch (const std::exception& e) {
    Finish(load, false, e.what());
    return nullptr;
  }
}

void ModelTemplateLoader::Publish(const std::shared_ptr<ModelTemplateHandle::Load>& load,
                                  std::shared_ptr<ModelAsset> asset) {
  try {
    // The builder keeps only a weak reference: a released template must not pin the model's memory.
    std::weak_ptr<const ModelAsset> weak = asset;
    platform::engine::Templates& templates = platform::engine::GetTemplates();
    templates.Register(load->address, [weak](GameObject& root) {
      std::shared_ptr<const ModelAsset> model = weak.lock();
      if (!model) throw std::logic_error("copy of a released model template");
      root.SetName(model->File().id);
      model->Build(root);
    });
    load->tmpl = templates.Find(load->address);
    // The asset parameter still holds the model here, so the builder's weak pointer can be locked.
    GameObject& root = load->tmpl.Asset();
    load->root = &root;
#ifndef NDEBUG
    ValidateLoadedTemplate(root, load->address);
#endif
  } catch (const std::exception& e) {
    Finish(*load, false, e.what());
    return;
  }
  // From here the entry's strong pointer keeps the builder usable. It is set before Finish, so a
  // Release made in response to completion finds the asset and can move it to released_.
  if (auto it = entries_.find(load->address); it != entries_.end() && it->second.load == load)
    it->second.asset = std::move(asset);
  Finish(*load, true, {});
}

}  // namespace game::gameplay
