#pragma once
// Binding sources that need the engine, for installers (the container itself knows nothing of scenes).
// Each returns the object for a FromMethod binding, or throws di::Error naming the type when there is
// none, so a missing scene component or resource is reported when the context starts.
//
//   c.Bind<CameraView>().FromMethod([&scene] { return &bind::InScene<CameraView>(scene); }).AsSingle().NonLazy();
//   c.Bind<GameView>().FromMethod([&scene] { ... }) / bind::AllInScene<GameView>(scene) for every one
//   c.Bind<DataContainer>().FromMethod([](di::Container& c) { return &bind::OnNewObject<DataContainer>(c); })
//   c.Bind<GdprRoot>().FromMethod([t](di::Container& c) { return &bind::FromTemplate<GdprRoot>(c, t); })
//   c.Bind<PlayerInputSettings>().FromMethod([] { return
//   bind::FromResource<PlayerInputSettings>("PlayerInputSettings"); })
//
// InScene / AllInScene search the scene's objects in hierarchy order, inactive ones included.
// OnNewObject makes a root object named after the type (or `name`) in the scene new objects go to
// (while a context starts: its scene), adds a T to it and injects it before its Awake.
// FromTemplate makes a copy of the template (under `parent`) injected from the given container, and
// returns its root component T. FromResource gives the shared resource (it stays owned by Resources).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Error.h"
#include "platform/di/TypeId.h"
#include "platform/engine/ContainerInjector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

namespace platform::engine::bind {

template <class T>
std::vector<T*> AllInScene(const Scene& scene) {
  std::vector<T*> out;
  for (GameObject* root : scene.RootObjects()) {
    std::vector<T*> found = root->GetComponentsInChildren<T>(true);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <class T>
T& InScene(const Scene& scene) {
  for (GameObject* root : scene.RootObjects())
    if (T* found = root->GetComponentInChildren<T>(true)) return *found;
  throw di::Error("no " + di::TypeName<T>() + " in scene \"" + scene.Name() + "\"");
}

template <class T>
T& OnNewObject(di::Container& container, std::string name = {}) {
  GameObject& go = GameObject::Create(name.empty() ? di::TypeName<T>() : std::move(name));
  go.SetActive(false);
  T& component = go.AddComponent<T>();
  ContainerInjector(container).InjectComponent(component);
  go.SetActive(true);
  return component;
}

template <class T>
T& FromTemplate(di::Container& container, const Template& source, Transform* parent = nullptr) {
  if (!source) throw di::Error("no template for " + di::TypeName<T>() + " in context \"" + container.Name() + "\"");
  ContainerInjector injector(container);
  GameObject& copy = source.InstantiateInjected(injector, parent);
  T* root = copy.GetComponent<T>();
  if (!root)
    throw di::Error("template \"" + source.Name() + "\" has no root " + di::TypeName<T>() + " (context \"" +
                    container.Name() + "\")");
  return *root;
}

template <class T>
T* FromResource(std::string_view name) {
  std::shared_ptr<T> resource = GetResources().Load<T>(name);
  if (!resource) throw di::Error("resource \"" + std::string(name) + "\" (" + di::TypeName<T>() + ") not found");
  return resource.get();
}

}  // namespace platform::engine::bind
