/*
 * Binds command names to component methods through small lambdas, and adds one menu action that
 * writes an asset to disk.
 */
#include "techart/TechArtCommands.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Editor.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/geometry/ConvexerTest.h"
#include "techart/geometry/TriangulationTest.h"
#include "techart/rendering/TextureRendererProps.h"
#include "techart/rendering/TextureRendererTest.h"

namespace game::techart {

void RegisterTechArtCommands(platform::engine::CommandRegistry& commands, std::filesystem::path contentRoot) {
  // The menu path stands for the whole set: when the registry already lists it, the function
  // returns before the component commands, so none is registered twice.
  for (const std::string& path : commands.MenuPaths())
    if (path == rendering::TextureRendererProps::kMenuPath) return;
  commands.Register<geometry::TriangulationTest>("Execute", [](geometry::TriangulationTest& t) { t.Execute(); });
  commands.Register<geometry::ConvexerTest>("Generate", [](geometry::ConvexerTest& t) { t.Generate(); });
  commands.Register<rendering::TextureRendererTest>("Render", [](rendering::TextureRendererTest& t) { t.Render(); });
  commands.Register<rendering::TextureRendererTest>("Clear", [](rendering::TextureRendererTest& t) { t.Clear(); });
  commands.Register<batching::AreaBatcher>("Batch", [](batching::AreaBatcher& a) { a.Batch(); });
  commands.Register<batching::AreaBatcher>("Dispose", [](batching::AreaBatcher& a) { a.Dispose(); });
  // The folder is built once, at registration, and held by value because the action runs after
  // contentRoot has gone out of scope. WriteNewAsset may give no file, and then nothing is logged.
  commands.RegisterMenu(rendering::TextureRendererProps::kMenuPath, [folder = contentRoot / "Settings"] {
    if (auto file = rendering::TextureRendererProps::WriteNewAsset(folder))
      platform::log::Info("Created {}", file->string());
  });
}

}  // namespace game::techart
