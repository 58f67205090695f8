/*
 * Resolves the stored shader name on each call of Shader and writes new asset files as hand-built
 * JSON. The key in that text must match the name given in Describe, or the written value would not
 * reach the field.
 */
#include "techart/rendering/TextureRendererProps.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Material.h"
#include "platform/json/Members.h"

namespace game::techart::rendering {

std::shared_ptr<platform::engine::Shader> TextureRendererProps::Shader() const {
  if (BlitTexture.empty()) return nullptr;
  return platform::engine::GetShaderGlobals().RegisterShader(BlitTexture);
}

void TextureRendererProps::Describe(platform::json::Members<TextureRendererProps>& m) {
  m.Field("BlitTexture", &TextureRendererProps::BlitTexture);
}

std::optional<std::filesystem::path> TextureRendererProps::WriteNewAsset(const std::filesystem::path& folder) {
  // The error_code overload reports a failure to create the folder through ec instead of throwing.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder / (std::string(kAssetName) + ".json");
  // Tries the plain name, then the suffixes 1 to 999; the check after the loop tells a free name
  // from running out of them.
  for (int n = 1; std::filesystem::exists(file) && n < 1000; ++n)
    file = folder / (std::string(kAssetName) + " " + std::to_string(n) + ".json");
  if (std::filesystem::exists(file)) {
    platform::log::Error("No free name for a new {} in {}", kAssetName, folder.string());
    return std::nullopt;
  }
  const std::string text = "{\n  \"BlitTexture\": \"" + std::string(kDefaultShader) + "\"\n}\n";
  if (auto written = platform::core::WriteTextFile(file, text); !written) {
    platform::log::Error("Cannot write {}: {}", file.string(), written.error);
    return std::nullopt;
  }
  return file;
}

}  // namespace game::techart::rendering
