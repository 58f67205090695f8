#pragma once
// Named sprites as the UI draws them, from the content folder's "sprites/".
//
//   - The index "sprites/sprites.json" names the game's sprites:
//       {"<name>": {"file": "<name>.png", "size": [w, h], "border": {"left", "top", "right", "bottom"}}}
//     ("border", in sprite pixels, marks a 9-slice sprite). PackIntoAtlas puts every indexed picture of
//     at most kMaxAtlasSide pixels a side into the Dear ImGui font atlas, so the UI's sprites, plain
//     quads and text share one texture and ImGui merges them into few draw calls.
//   - A name that is not in the index (or too large for the atlas) is "sprites/<name>.png", loaded into
//     a texture of its own on first use.
//   - A sprite found nowhere, or a file that cannot be read, is missing: reported once (name and file)
//     and drawn by the UI as a placeholder.
// A bad index entry is reported (naming the entry and field) and skipped; the rest of the index stands.
// Lookups after the first are answered from memory. Needs the GL context current (and, for
// PackIntoAtlas, the ImGui context before its backend makes the font texture).
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/TextureCache.h"

struct ImFontAtlas;

namespace platform::render {

struct SpriteLook {
  enum class Kind { Picture, Missing };
  Kind kind = Kind::Missing;
  bool inAtlas = false;  // in the ImGui font atlas (its texture id is the atlas's)
  GLuint texture = 0;    // else its own texture
  // Texture coordinates of the picture's bottom-left and top-right corners.
  glm::vec2 uvBottomLeft{0.0f};
  glm::vec2 uvTopRight{1.0f};
  glm::vec2 size{0.0f};    // pixels
  glm::vec4 border{0.0f};  // left, bottom, right, top, in sprite pixels
  bool Sliced() const { return border != glm::vec4(0.0f); }
};

struct SpriteIndexEntry {
  std::string file;
  glm::ivec2 size{0};
  glm::vec4 border{0.0f};  // left, bottom, right, top
};

class SpriteStore {
 public:
  static constexpr int kMaxAtlasSide = 256;

  SpriteStore(TextureCache& textures, std::filesystem::path contentRoot);

  // Reads the index and packs its pictures into `atlas`, rebuilding it.
  void PackIntoAtlas(ImFontAtlas& atlas);
  const SpriteLook& Find(std::string_view name);

  // The entries of an index text; bad entries are left out with a line in `problems`.
  static std::map<std::string, SpriteIndexEntry> ParseIndex(std::string_view json, std::vector<std::string>& problems);

 private:
  void ReadIndex();

  TextureCache& textures_;
  std::filesystem::path contentRoot_;
  bool indexRead_ = false;
  std::map<std::string, SpriteIndexEntry> index_;
  std::unordered_map<std::string, SpriteLook> looks_;
};

}  // namespace platform::render
