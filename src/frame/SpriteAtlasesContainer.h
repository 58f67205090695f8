#pragma once
// The settings asset that holds the game's sprite atlases (the resource "SpriteAtlasesContainer",
// content/Settings/SpriteAtlasesContainer.json): the atlas index files under the content folder. The
// project context binds it; nothing in the game asks for it (the renderer reads the atlases itself).
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::frame {

struct SpriteAtlasesContainer {
  static constexpr const char* kResourceName = "SpriteAtlasesContainer";
  static constexpr const char* kContentPath = "Settings/SpriteAtlasesContainer.json";

  std::vector<std::string> atlases;

  static void Describe(platform::json::Members<SpriteAtlasesContainer>& m) {
    m.Field("atlases", &SpriteAtlasesContainer::atlases);
  }
};

}  // namespace game::frame
