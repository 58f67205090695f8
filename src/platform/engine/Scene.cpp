#include "platform/engine/Scene.h"

namespace platform::engine {

Scene::Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {
  if (kind_ == Kind::Persistent) loaded_ = activated_ = true;
  if (kind_ == Kind::Asset) loaded_ = true;
}

}  // namespace platform::engine
