#pragma once
// The tech-art library's authoring commands, registered with an engine command registry:
//   component commands  "Execute" (TriangulationTest), "Generate" (ConvexerTest), "Render" and "Clear"
//                       (TextureRendererTest), "Batch" and "Dispose" (AreaBatcher);
//   menu entry          "Quellon/Tech Art/Texture Renderer Props": a new TextureRendererProps asset in
//                       <content>/Settings (TextureRendererProps::WriteNewAsset).
// A registry that already has the menu entry is left as it is, so calling again (each demo scene does)
// adds nothing.
#include <filesystem>

namespace platform::engine {
class CommandRegistry;
}

namespace game::techart {

void RegisterTechArtCommands(platform::engine::CommandRegistry& commands, std::filesystem::path contentRoot);

}  // namespace game::techart
