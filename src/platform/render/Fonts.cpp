#include "platform/render/Fonts.h"

#include <imgui.h>
#include <stb_truetype.h>

#include <cfloat>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"

namespace platform::render {

namespace {

// Latin-1, dashes, quotes, bullet, ellipsis, euro, arrows: what game texts use, and no more, since every
// glyph is baked at every size (the atlas is the renderer's largest allocation).
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022, 0x2022,
                                0x2026, 0x2026, 0x20AC, 0x20AC, 0x2190, 0x2193, 0};

// (ascent - descent) / em of a font file, or 0 when it cannot be read.
float AscentDescentPerEm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0.0f;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.empty()) return 0.0f;
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0) return 0.0f;
  stbtt_fontinfo info;
  if (stbtt_InitFont(&info, data.data(), offset) == 0) return 0.0f;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float perUnit = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
  const float ratio = static_cast<float>(ascent - descent) * perUnit;
  return ratio > 0.1f && ratio < 10.0f ? ratio : 0.0f;
}

class ImGuiTextMetrics final : public widgets::TextMetrics {
 public:
  ImGuiTextMetrics(ImFont* regular, ImFont* bold, float emToImGui)
      : regular_(regular), bold_(bold), emToImGui_(emToImGui) {}
  float Width(std::string_view utf8, float size, bool bold) const override {
    const ImFont* font = bold ? bold_ : regular_;
    if (utf8.empty() || size <= 0.0f) return 0.0f;
    return font->CalcTextSizeA(size * emToImGui_, FLT_MAX, 0.0f, utf8.data(), utf8.data() + utf8.size()).x;
  }
  float LineHeight(float size) const override { return size * emToImGui_; }

 private:
  ImFont* regular_;
  ImFont* bold_;
  float emToImGui_;
};

}  // namespace

bool Fonts::Load(const std::filesystem::path& folder) {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // the atlas is large: no padding to 2^n
  const std::filesystem::path regularFile = folder / "DejaVuSans.ttf";
  const std::filesystem::path boldFile = folder / "DejaVuSans-Bold.ttf";
  const float ratio = AscentDescentPerEm(regularFile);
  std::error_code ec;
  // ImGui asserts on a file it cannot open, so both are checked first.
  bool ok = ratio > 0.0f && std::filesystem::is_regular_file(boldFile, ec);
  emToImGui_ = ok ? ratio : 1.0f;
  for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
    const float size = kBakedSizes[i] * emToImGui_;
    ImFontConfig config;
    config.OversampleH = kBakedSizes[i] < 20.0f ? 2 : 1;  // larger glyphs need no sub-pixel copies
    config.OversampleV = 1;
    ImFont* regular = ok ? io.Fonts->AddFontFromFileTTF(regularFile.c_str(), size, &config, kGlyphRanges) : nullptr;
    ImFont* bold = ok ? io.Fonts->AddFontFromFileTTF(boldFile.c_str(), size, &config, kGlyphRanges) : nullptr;
    if (regular == nullptr || bold == nullptr) ok = false;
    regular_[i] = regular;
    bold_[i] = bold ? bold : regular;
  }
  if (!ok) {
    log::Error("render: the UI font cannot be read from {}; using the built-in font", folder.string());
    io.Fonts->Clear();
    ImFont* fallback = io.Fonts->AddFontDefault();
    regular_.fill(fallback);
    bold_.fill(fallback);
    emToImGui_ = 1.0f;
  }
  // Built now, not at the first frame: the layout may measure text before anything is drawn.
  io.Fonts->Build();
  return ok;
}

ImFont* Fonts::Pick(float emPixels, bool bold, float& imguiSize) const {
  std::size_t i = 0;
  while (i + 1 < kBakedSizes.size() && kBakedSizes[i] < emPixels) ++i;
  imguiSize = emPixels * emToImGui_;
  return bold ? bold_[i] : regular_[i];
}

std::shared_ptr<const widgets::TextMetrics> Fonts::Metrics() const {
  return std::make_shared<ImGuiTextMetrics>(regular_.back(), bold_.back(), emToImGui_);
}

}  // namespace platform::render
