#pragma once
// Text measurement used by the text layout (line breaks, alignment, preferred sizes, link hit tests).
//
// Headless runs need no font file: the default metrics are fixed and deterministic (every code point
// advances 0.55 x size, lines are 1.2 x size apart). The desktop renderer installs metrics measured with
// its real font (DejaVu Sans) so that what is laid out is what is drawn:
//
//   class ImGuiMetrics : public widgets::TextMetrics { ... };
//   widgets::SetTextMetrics(std::make_shared<ImGuiMetrics>(...));
//
// Sizes are in the caller's units (a text's font size in canvas units); an implementation must be
// linear in `size` (twice the size, twice the width), which holds for a scaled font. Process-wide,
// main thread.
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::widgets {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of `utf8` (one line, no line breaks) at font size `size`.
  virtual float Width(std::string_view utf8, float size, bool bold) const = 0;
  // Distance from one line's top to the next line's top at font size `size`.
  virtual float LineHeight(float size) const = 0;
};

// The default: 0.55 x size per code point, line height 1.2 x size, bold as wide as regular.
class FixedTextMetrics final : public TextMetrics {
 public:
  static constexpr float kAdvance = 0.55f;
  static constexpr float kLineHeight = 1.2f;
  float Width(std::string_view utf8, float size, bool bold) const override;
  float LineHeight(float size) const override { return size * kLineHeight; }
};

// Installs `metrics` (nullptr: back to FixedTextMetrics).
void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);
const TextMetrics& GetTextMetrics();
// Changes with every SetTextMetrics (layout caches compare it).
std::uint64_t TextMetricsGeneration();

}  // namespace platform::widgets
