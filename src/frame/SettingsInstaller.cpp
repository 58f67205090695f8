#include "frame/SettingsInstaller.h"

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
#include "services/version/AppVersionComparerSettings.h"

namespace game::frame {
namespace {

// Binds the asset T read from `path` under the resource `name` (defaults when it cannot be read).
template <class T>
void BindAsset(platform::di::Container& c, const std::string& name, const char* path) {
  auto& resources = platform::engine::GetResources();
  if (!resources.Contains<T>(name)) resources.AddJson<T>(name, path);
  std::shared_ptr<T> asset = resources.Load<T>(name);
  if (!asset) {
    platform::log::Warning("Settings: {} keeps its defaults", name);
    asset = std::make_shared<T>();
    resources.Add<T>(name, asset);
  }
  c.Bind<T>().FromInstance(*asset);
}

}  // namespace

void SettingsInstaller::InstallBindings(platform::di::Container& c) {
  BindAsset<services::AppVersionComparerSettings>(c, "AppVersionComparerSettings",
                                                  services::AppVersionComparerSettings::kContentPath);
}

}  // namespace game::frame
