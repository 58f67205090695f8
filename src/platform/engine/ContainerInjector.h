#pragma once
// The bridge from the engine to the container: injects a component through a container when the
// component takes injection (derives from di::IInjectable); other components are left alone. Each
// scene's context has one, the persistent scene uses the project context's, and pools and bindings
// use one for the container that builds them.
#include "platform/di/Container.h"
#include "platform/engine/Scene.h"

namespace platform::engine {

class ContainerInjector final : public IComponentInjector {
 public:
  explicit ContainerInjector(di::Container& container) : container_(container) {}
  void InjectComponent(Component& component) override;
  di::Container& GetContainer() const { return container_; }

 private:
  di::Container& container_;
};

}  // namespace platform::engine
