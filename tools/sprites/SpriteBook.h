#pragma once
// The game's named UI sprites as vector descriptions: currencies, panels, buttons, bars, the wheel,
// toggles and icons, in one bright palette. Each entry draws itself onto a canvas of its size; a
// sliced entry (panels, buttons, bars) gives the borders that stay unscaled when it stretches.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Raster.h"

namespace tools::sprites {

// Pixels from each edge that a 9-slice keeps unscaled.
struct Border {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct SpriteDef {
  std::string name;  // also the file name without ".png"
  int width = 0;
  int height = 0;
  std::optional<Border> border;
  std::function<void(Canvas&)> draw;
};

// Every sprite, in the order of the index file.
std::vector<SpriteDef> SpriteBook();

}  // namespace tools::sprites
