#pragma once
// The UI font: DejaVu Sans and DejaVu Sans Bold in the current Dear ImGui context's font atlas, and the
// text metrics the widget layout uses while the renderer runs.
//
// Sizes are em sizes in pixels (a 40 px text has a 40 px em square, as the engine the game was designed
// for measures font sizes); ImGui sizes fonts by ascent to descent, so a font of em size s is drawn at
// ImGui size s * EmToImGui(). Each face is baked at a few sizes (kBakedSizes); Pick returns the
// smallest baked face at least as large as wanted (the largest otherwise), which ImGui scales.
// Metrics measure with the largest bake, so widths are linear in size as the layout requires, and
// match what is drawn (ImGui's advances are unrounded and scale exactly).
// Load builds the atlas at once (so metrics work before the first frame); it must run before the
// ImGui OpenGL backend makes its font texture. When a font file cannot be
// read, ImGui's built-in font stands in for it (logged) and drawing still works.
#include <array>
#include <filesystem>
#include <memory>

#include "platform/widgets/TextMetrics.h"

struct ImFont;

namespace platform::render {

class Fonts {
 public:
  static constexpr std::array<float, 6> kBakedSizes = {14.0f, 20.0f, 28.0f, 40.0f, 54.0f, 72.0f};
  static std::filesystem::path DefaultFolder() { return "/usr/share/fonts/truetype/dejavu"; }

  bool Load(const std::filesystem::path& folder = DefaultFolder());
  // The face to draw an em size `emPixels` with, and the size to pass to ImGui.
  ImFont* Pick(float emPixels, bool bold, float& imguiSize) const;
  float EmToImGui() const { return emToImGui_; }
  std::shared_ptr<const widgets::TextMetrics> Metrics() const;

 private:
  std::array<ImFont*, kBakedSizes.size()> regular_{};
  std::array<ImFont*, kBakedSizes.size()> bold_{};
  float emToImGui_ = 1.0f;
};

}  // namespace platform::render
