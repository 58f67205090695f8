/*
 * Decides by a run-time cast whether a component takes injection, so callers may pass any
 * component.
 */
#include "platform/engine/ContainerInjector.h"

#include "platform/engine/Component.h"

namespace platform::engine {

void ContainerInjector::InjectComponent(Component& component) {
  if (auto* injectable = dynamic_cast<di::IInjectable*>(&component)) container_.Inject(*injectable);
}

}  // namespace platform::engine
