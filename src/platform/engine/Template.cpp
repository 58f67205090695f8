/*
 * Builds object trees by running registered builders against fresh roots, either as live copies or
 * as one cached asset per record. Both paths create the root, then go through RunBuilder, which
 * directs new objects into the right scene and cleans up when the builder throws. A live copy goes
 * on to posing, injection and release of its hold, while an asset stops after the builder. Copies
 * of a Template share one record, so an asset built through one is seen by the others.
 */
#include "platform/engine/Template.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/World.h"

namespace platform::engine {
namespace {
// Name() returns a reference, so an empty template needs a string that outlives the call.
const std::string kEmpty;
}

const std::string& Template::Name() const { return record_ ? record_->name : kEmpty; }

GameObject& Template::Instantiate(Transform* parent) const { return Make(parent, std::nullopt, nullptr); }

GameObject& Template::Instantiate(Transform* parent, glm::vec3 position, glm::quat rotation) const {
  return Make(parent, std::make_pair(position, rotation), nullptr);
}

GameObject& Template::InstantiateInjected(IComponentInjector& injector, Transform* parent) const {
  return Make(parent, std::nullopt, &injector);
}

GameObject& Template::InstantiateInjected(IComponentInjector& injector, Transform* parent, glm::vec3 position,
                                          glm::quat rotation) const {
  return Make(parent, std::make_pair(position, rotation), &injector);
}

GameObject& Template::Make(Transform* parent, const std::optional<std::pair<glm::vec3, glm::quat>>& pose,
                           IComponentInjector* explicitInjector) const {
  if (!record_) throw std::logic_error("Instantiate of an empty template");
  World& world = World::Current();
  GameObject& root = world.CreateObject(record_->name, parent, nullptr, true, nullptr);
  // A builder can destroy objects, its own root included, so the Ref is tested before root is
  // touched again.
  Ref<GameObject> rootRef(root);
  RunBuilder(world, rootRef, root.GetScene());
  if (!rootRef) throw std::logic_error("template \"" + record_->name + "\" destroyed its own root");
  if (pose) root.GetTransform().SetPositionAndRotation(pose->first, pose->second);
  Scene& scene = root.GetScene();
  IComponentInjector* injector =
      explicitInjector ? explicitInjector : (scene.IsActivated() ? scene.Injector() : nullptr);
  {
    if (injector) {
      // Collected in full before the first injection, so children that an injection adds do not
      // alter the walk.
      std::vector<GameObject*> order;
      std::vector<GameObject*> stack{&root};
      // Hierarchy order: depth-first, children in sibling order.
      while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        order.push_back(go);
        const auto& children = go->GetTransform().Children();
        // Pushed in reverse because the stack pops the last entry first: children A, B go in as B,
        // A, so A and its whole subtree come out before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetGameObject());
      }
      try {
        for (GameObject* go : order)
          for (const auto& c : go->Components()) injector->InjectComponent(*c);
      } catch (...) {
        if (GameObject* r = rootRef.Get()) world.DestroyNow(*r);
        throw;
      }
    }
  }
  world.ReleaseHold(root);
  return root;
}

GameObject& Template::Asset() const {
  if (!record_) throw std::logic_error("Asset of an empty template");
  if (GameObject* built = record_->asset.Get()) return *built;
  World& world = World::Current();
  GameObject& root = world.CreateObject(record_->name, nullptr, &world.AssetScene(), true, nullptr);
  Ref<GameObject> rootRef(root);
  RunBuilder(world, rootRef, world.AssetScene());
  // Stored only after the builder returned, so one that throws leaves no new asset recorded and
  // the next call tries again.
  record_->asset = rootRef;
  return root;
}

void Template::RunBuilder(World& world, const Ref<GameObject>& root, Scene& scene) const {
  try {
    world.PushBuildingScene(&scene);
    record_->builder(*root.Get());
    world.PopBuildingScene();
  } catch (...) {
    world.PopBuildingScene();
    if (GameObject* r = root.Get()) world.DestroyNow(*r);
    throw;
  }
}

bool Template::AssetBuilt() const { return record_ && record_->asset; }

void Template::ReleaseAsset() const {
  if (!record_) return;
  if (GameObject* built = record_->asset.Get()) World::Current().DestroyNow(*built);
  record_->asset.Reset();
}

void Templates::Register(std::string name, TemplateBuilder builder) {
  // A new record replaces the map entry instead of being written into the old one, which templates
  // already given out still share.
  auto record = std::make_shared<Template::Record>();
  record->name = name;
  record->builder = std::move(builder);
  records_[std::move(name)] = std::move(record);
}

bool Templates::Contains(std::string_view name) const { return records_.contains(std::string(name)); }

Template Templates::Find(std::string_view name) const {
  auto it = records_.find(std::string(name));
  if (it == records_.end()) {
    log::Error("template \"{}\" not found", name);
    return Template();
  }
  return Template(it->second);
}

Templates& GetTemplates() { return World::Current().GetTemplates(); }

}  // namespace platform::engine
