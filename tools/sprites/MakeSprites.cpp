// make_sprites: draws the game's UI sprites from their vector descriptions (SpriteBook) into PNG files
// and writes the index "sprites.json" beside them:
//   { "<name>": { "file": "<name>.png", "size": [w, h], "border": {"left": l, "top": t, "right": r,
//                 "bottom": b} }, ... }
// "border" is present only for 9-slice sprites. Usage: make_sprites [OUTPUT_FOLDER] (default: the
// source tree's content/sprites). The output is deterministic; the files are committed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "SpriteBook.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(MORVELL_SPRITES_DIR);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "make_sprites: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  nlohmann::ordered_json index = nlohmann::ordered_json::object();
  for (const auto& def : tools::sprites::SpriteBook()) {
    tools::sprites::Canvas canvas(def.width, def.height);
    def.draw(canvas);
    const std::string file = def.name + ".png";
    if (!canvas.WritePng((out / file).string())) {
      std::fprintf(stderr, "make_sprites: cannot write %s\n", (out / file).string().c_str());
      return 1;
    }
    nlohmann::ordered_json entry;
    entry["file"] = file;
    entry["size"] = {def.width, def.height};
    if (def.border) {
      entry["border"] = {{"left", def.border->left},
                         {"top", def.border->top},
                         {"right", def.border->right},
                         {"bottom", def.border->bottom}};
    }
    index[def.name] = entry;
  }
  // One sprite per line, so a change reads well in a diff.
  std::ofstream f(out / "sprites.json", std::ios::binary | std::ios::trunc);
  f << "{\n";
  std::size_t i = 0;
  for (const auto& [name, entry] : index.items()) {
    f << "  " << nlohmann::ordered_json(name).dump() << ": " << entry.dump() << (++i < index.size() ? ",\n" : "\n");
  }
  f << "}\n";
  if (!f) {
    std::fprintf(stderr, "make_sprites: cannot write %s\n", (out / "sprites.json").string().c_str());
    return 1;
  }
  std::printf("make_sprites: %zu sprites in %s\n", index.size(), out.string().c_str());
  return 0;
}
