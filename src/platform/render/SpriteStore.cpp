/*
 * Resolves sprite names to textures, coordinates and borders, and remembers each answer in looks_.
 * The index is read once, by whichever of PackIntoAtlas and Find runs first. PackIntoAtlas fills
 * looks_ with the pictures that fit the font atlas and with those it could not load; Find answers
 * from looks_ and otherwise loads a file into a texture of its own. A picture the atlas pass
 * leaves out without a look therefore still reaches the screen through Find.
 */
#include "platform/render/SpriteStore.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform::render {

SpriteStore::SpriteStore(TextureCache& textures, std::filesystem::path contentRoot)
    : textures_(textures), contentRoot_(std::move(contentRoot)) {}

// Works on text alone, without touching files. A faulty entry adds a line to `problems` at its
// first fault and is dropped; keys it does not know are ignored.
std::map<std::string, SpriteIndexEntry> SpriteStore::ParseIndex(std::string_view text,
                                                                std::vector<std::string>& problems) {
  std::map<std::string, SpriteIndexEntry> entries;
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problems.push_back("not a JSON object");
    return entries;
  }
  // Accepts whole numbers written as decimals too: 64 and 64.0 pass, 64.5 does not.
  const auto whole = [](const nlohmann::json& v) {
    return v.is_number_integer() ||
           (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() == std::floor(v.get<double>()));
  };
  for (const auto& [name, value] : doc.items()) {
    auto bad = [&](const std::string& field, const char* why) { problems.push_back(name + "." + field + ": " + why); };
    if (!value.is_object()) {
      problems.push_back(name + ": an object is needed");
      continue;
    }
    SpriteIndexEntry entry;
    const auto file = value.find("file");
    if (file == value.end() || !file->is_string() || file->get<std::string>().empty()) {
      bad("file", "a file name is needed");
      continue;
    }
    entry.file = file->get<std::string>();
    // The file is a name inside the sprites folder, never a path out of it.
    if (entry.file.find('/') != std::string::npos || entry.file.find('\\') != std::string::npos || entry.file == "." ||
        entry.file == "..") {
      bad("file", "a plain file name is needed");
      continue;
    }
    if (const auto size = value.find("size"); size != value.end()) {
      if (!size->is_array() || size->size() != 2 || !whole((*size)[0]) || !whole((*size)[1])) {
        bad("size", "[width, height] in whole pixels is needed");
        continue;
      }
      entry.size = {(*size)[0].get<int>(), (*size)[1].get<int>()};
    }
    if (const auto border = value.find("border"); border != value.end()) {
      if (!border->is_object()) {
        bad("border", "an object {left, top, right, bottom} is needed");
        continue;
      }
      // The order follows the components of the border vector, not the order in the file: {"left":
      // 4, "top": 6} becomes (4, 0, 0, 6). A side left out stays 0.
      const char* sides[] = {"left", "bottom", "right", "top"};
      bool ok = true;
      for (int i = 0; i < 4 && ok; ++i) {
        const auto side = border->find(sides[i]);
        if (side == border->end()) continue;
        if (!side->is_number() || !std::isfinite(side->get<double>()) || side->get<double>() < 0) {
          bad(std::string("border.") + sides[i], "a number of pixels, 0 or more, is needed");
          ok = false;
          break;
        }
        entry.border[i] = static_cast<float>(side->get<double>());
      }
      // The break above leaves only the loop over the sides; this drops the entry itself.
      if (!ok) continue;
    }
    entries.emplace(name, std::move(entry));
  }
  return entries;
}

// The flag is set before the attempt, so a missing or unreadable index is neither retried nor
// reported again. A missing one is no error: the index stays empty and names lead straight to
// their .png files.
void SpriteStore::ReadIndex() {
  if (indexRead_) return;
  indexRead_ = true;
  const std::filesystem::path file = contentRoot_ / "sprites" / "sprites.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::string error;
  const auto text = core::ReadTextFile(file, &error);
  if (!text) {
    log::Error("render: the sprite index {} cannot be read: {}", file.string(), error);
    return;
  }
  std::vector<std::string> problems;
  index_ = ParseIndex(*text, problems);
  for (const std::string& p : problems) log::Error("render: the sprite index {}: {}", file.string(), p);
}

// Works in two passes, because the atlas assigns positions only in Build: the first reserves a
// rectangle per picture and keeps its pixels in memory, the second copies them in.
void SpriteStore::PackIntoAtlas(ImFontAtlas& atlas) {
  ReadIndex();
  struct Packed {
    std::string name;
    Image image;
    int rect;
  };
  std::vector<Packed> packed;
  for (const auto& [name, entry] : index_) {
    const std::filesystem::path file = contentRoot_ / "sprites" / entry.file;
    std::string error;
    std::optional<Image> image = LoadPng(file, &error);
    // The empty look is stored as Missing, so a later Find returns it without trying the file or
    // warning again.
    if (!image || image->Empty()) {
      log::Warning("render: sprite \"{}\" cannot be drawn ({}: {})", name, file.string(), error);
      looks_.emplace(name, SpriteLook{});
      continue;
    }
    // No look is stored here, which is what sends a later Find to the file: a side of 256 is still
    // packed, 257 is not.
    if (image->width > kMaxAtlasSide || image->height > kMaxAtlasSide) continue;  // a texture of its own
    // One pixel of padding around, a copy of the edge, so filtering at the picture's edge reads what a
    // clamped texture of its own would.
    const int rect = atlas.AddCustomRectRegular(image->width + 2, image->height + 2);
    packed.push_back({name, std::move(*image), rect});
  }
  if (packed.empty()) return;
  atlas.Build();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  for (const Packed& p : packed) {
    const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(p.rect);
    // A picture that found no room gets no look either, so Find loads it separately.
    if (rect == nullptr || !rect->IsPacked()) continue;
    const int w = p.image.width, h = p.image.height;
    // Runs one pixel past each side and clamps the source: for a rectangle at X 10 and a width of
    // 32, column 10 repeats source column 0, columns 11 to 42 hold the picture and column 43
    // repeats source column 31.
    for (int y = -1; y <= h; ++y) {
      for (int x = -1; x <= w; ++x) {
        const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
        std::memcpy(pixels + (static_cast<std::size_t>(rect->Y + 1 + y) * width + rect->X + 1 + x) * 4,
                    p.image.pixels.data() + (static_cast<std::size_t>(sy) * w + sx) * 4, 4);
      }
    }
    SpriteLook look;
    look.kind = SpriteLook::Kind::Picture;
    look.inAtlas = true;
    // Atlas rows go down: the picture's top row is at the smaller v.
    const float x0 = rect->X + 1.0f, x1 = x0 + w, y0 = rect->Y + 1.0f, y1 = y0 + h;
    // The padding stays outside the coordinates: in that example, with an atlas 512 wide, u runs
    // from 11/512 to 43/512.
    look.uvBottomLeft = {x0 / width, y1 / height};
    look.uvTopRight = {x1 / width, y0 / height};
    look.size = {p.image.width, p.image.height};
    look.border = index_[p.name].border;
    looks_[p.name] = look;
  }
}

// The returned reference stays valid as more sprites are added, since unordered_map does not move
// its elements; a later PackIntoAtlas may overwrite the look behind it.
const SpriteLook& SpriteStore::Find(std::string_view name) {
  auto it = looks_.find(std::string(name));
  if (it != looks_.end()) return it->second;
  ReadIndex();
  SpriteLook look;
  const auto entry = index_.find(std::string(name));
  const std::filesystem::path file =
      contentRoot_ / "sprites" / (entry != index_.end() ? entry->second.file : std::string(name) + ".png");
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    log::Warning("render: sprite \"{}\" not found (no {})", name, file.string());
  } else if (const auto loaded = textures_.File(file)) {  // reports a file it cannot read
    // inAtlas stays false and the coordinates keep their defaults, 0 to 1, the whole texture.
    look.kind = SpriteLook::Kind::Picture;
    look.texture = loaded->texture;
    look.size = {loaded->width, loaded->height};
    if (entry != index_.end()) look.border = entry->second.border;
  }
  // Failures are stored as well, so a missing sprite costs one file check and one warning, not one
  // per lookup.
  return looks_.emplace(std::string(name), look).first->second;
}

}  // namespace platform::render
