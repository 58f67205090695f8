#pragma once
// Rich text: the small markup of the game's labels, its escaping, and the line layout of a label.
//
// Markup (tags are case-sensitive, without spaces):
//   <color=#RRGGBB> ... </color>     colour of the enclosed text (alpha from the label's colour)
//   <b> ... </b>                     bold
//   <size=N> ... </size>             font size N in canvas units (N > 0, decimals allowed)
//   <link="id"> ... </link>          a link whose id is reported by a hit test (<link=id> too)
//   a line break character           a new line
// An unclosed tag lasts to the end of the text. Anything else in angle brackets (an unknown or
// malformed tag, a closing tag with nothing open) is shown literally, brackets included. The
// entities &lt; &gt; &amp; &quot; stand for < > & " in text and in link ids: EscapeRichText turns a
// value from outside (remote texts, names, URLs) into text that shows exactly that value and cannot
// open or close a tag, inside a link id as well:
//   label.SetText("<link=\"" + EscapeRichText(url) + "\">" + EscapeRichText(name) + "</link>");
//
// Layout: words wrap at spaces to the box width (when wrapping is on and the width is positive; a
// word wider than the box stays whole on its own line), lines stack from the top, each as tall as
// its largest font size (TextMetrics::LineHeight), and the block is aligned in the box. Runs are
// placed in the box's local units with the origin at its top-left corner and y growing downwards.
// Measurements come from the installed TextMetrics (TextMetrics.h).
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/widgets/Layout.h"

namespace platform::widgets {

struct TextSpan {
  std::string text;  // may hold line breaks
  std::optional<engine::Color32> color;
  std::optional<float> size;
  bool bold = false;
  std::string link;
  bool operator==(const TextSpan&) const = default;
};

// The text split into spans of one style each (adjacent spans of the same style are merged).
std::vector<TextSpan> ParseRichText(std::string_view text);
// The text without markup, as shown.
std::string StripRichText(std::string_view text);
// `value` as rich text that shows exactly `value`.
std::string EscapeRichText(std::string_view value);

struct TextRun {
  std::string text;
  glm::vec2 offset{0.0f};  // top-left of the run's glyph box from the box's top-left, y down
  float size = 0.0f;
  float width = 0.0f;
  float lineHeight = 0.0f;
  engine::Color32 color;
  bool bold = false;
  std::string link;
};

struct TextLayoutSettings {
  float fontSize = 36.0f;
  engine::Color32 color;
  Alignment alignment = Alignment::UpperLeft;
  glm::vec2 box{0.0f};
  bool wrap = true;
  bool richText = true;
  bool bold = false;  // the whole text in bold (as <b> around it)
};

struct TextLayout {
  std::vector<TextRun> runs;
  glm::vec2 extent{0.0f};  // widest line and total height of the lines
};

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings);

}  // namespace platform::widgets
