#pragma once
// TextureRendererProps: the settings asset of the texture renderer: the shader its blit material uses.
//
// Stored as JSON under the content folder ("Settings/TextureRendererProps.json" by default) and loaded
// by name through the engine's resources; `BlitTexture` is the shader's name, made known to the
// renderer when the asset is read (Shader()). The authoring menu entry kMenuPath writes a new asset
// (WriteNewAsset).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform::engine {
class Shader;
}
namespace platform::json {
template <class T>
class Members;
}

namespace game::techart::rendering {

struct TextureRendererProps {
  static constexpr const char* kMenuPath = "Quellon/Tech Art/Texture Renderer Props";
  static constexpr const char* kAssetName = "TextureRendererProps";
  static constexpr const char* kDefaultShader = "TechArt/BlitTexture";

  std::string BlitTexture = kDefaultShader;

  // The blit shader, registered with the current world's shader globals (nullptr for an empty name).
  std::shared_ptr<platform::engine::Shader> Shader() const;

  static void Describe(platform::json::Members<TextureRendererProps>& m);

  // Writes a new asset with the defaults into `folder` as "TextureRendererProps.json", or
  // "TextureRendererProps 1.json", ... when that name is taken; the path written, or nullopt (logged).
  static std::optional<std::filesystem::path> WriteNewAsset(const std::filesystem::path& folder);
};

}  // namespace game::techart::rendering
