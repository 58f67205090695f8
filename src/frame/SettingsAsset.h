#pragma once
// Reads a designer settings asset once, as the engine resource of its own name over its JSON file under
// the content folder. A file that is missing or does not fit is logged (Resources names the file and
// the field) and the asset keeps its defaults, so start-up goes on. The resource owns the asset for
// the world's life.
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace game::frame {

template <class T>
T& LoadSettingsAsset(const std::string& name, const char* contentPath) {
  auto& resources = platform::engine::GetResources();
  if (!resources.Contains<T>(name)) resources.AddJson<T>(name, contentPath);
  std::shared_ptr<T> asset = resources.Load<T>(name);
  if (!asset) {
    platform::log::Warning("Settings: {} keeps its defaults", name);
    asset = std::make_shared<T>();
    resources.Add<T>(name, asset);
  }
  return *asset;
}

}  // namespace game::frame
