#pragma once
// Text: a label drawn in its rectangle, with the rich-text markup of RichText.h.
//
//   label.SetText("LEVEL <b>3</b>");
//   label.SetFontSize(48);                       // canvas units
//   label.SetAlignment(Alignment::MiddleCenter);
//   if (auto link = label.FindLinkAt(touchPosition)) Application::OpenURL(*link);
//
// What a caller may rely on:
//   - The colour is the text's base colour; <color> replaces its RGB and keeps its alpha. Canvas
//     groups multiply the alpha as for every graphic. Local scale scales the drawn text.
//   - Layout is LayoutText over the rectangle's size with the text's settings, so what the layout
//     reports is what the renderer draws (both use the installed TextMetrics).
//   - PreferredSize: the width of the longest line without wrapping, and the height of the text
//     wrapped at its current width (unwrapped when wrapping is off or a fitter sizes its width); a
//     content-size fitter uses it.
//   - FindLinkAt: the id of the link whose run contains the screen point, or nothing; a run's box is
//     its advance by its line height.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/RichText.h"

namespace platform::widgets {

class Text : public Graphic, public ILayoutElement {
 public:
  static constexpr float kDefaultFontSize = 36.0f;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  bool RichText() const { return richText_; }
  void SetRichText(bool rich) { richText_ = rich; }
  // Wrap at the rectangle's width (default), or let lines run past it.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // The whole label in the bold face (markup may still make parts bold when this is off).
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

  // The text laid out in the current rectangle (offsets from the rectangle's top-left, y down).
  // The reference stays valid until the text, its settings, its size or the metrics change.
  const TextLayout& Layout() const;
  glm::vec2 PreferredSize() const override;
  std::optional<std::string> FindLinkAt(glm::vec2 screenPoint) const;

 protected:
  void OnPopulateMesh(UiMesh& mesh) const override { mesh.Clear(); }

 private:
  TextLayoutSettings Settings(glm::vec2 box) const;

  struct Cache {
    std::string text;
    TextLayoutSettings settings;
    std::uint64_t metricsGeneration = 0;
    TextLayout layout;
    bool valid = false;
  };
  mutable Cache cache_;

  std::string text_;
  float fontSize_ = kDefaultFontSize;
  Alignment alignment_ = Alignment::UpperLeft;
  bool richText_ = true;
  bool wrap_ = true;
  bool bold_ = false;
};

}  // namespace platform::widgets
