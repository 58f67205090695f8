/*
 * Turns text with inline tags into positioned runs for drawing. The parser cuts the text into
 * styled spans; LayoutText splits these into words, spaces and breaks, measures them with the
 * installed metrics, gathers them into lines and places the lines in the box. Metrics are shared
 * by all callers and can be swapped at run time, with a generation counter that tells when earlier
 * measurements are stale. Stripping uses the same parser, and escaping is the inverse of its
 * entity decoding.
 */
#include "platform/widgets/RichText.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "platform/widgets/TextMetrics.h"

namespace platform::widgets {

// ---- metrics -------------------------------------------------------------------------------------

float FixedTextMetrics::Width(std::string_view utf8, float size, bool) const {
  // Counts code points by skipping UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte
  // letter adds one advance. Bold does not change the width.
  std::size_t codePoints = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++codePoints;
  return static_cast<float>(codePoints) * kAdvance * size;
}

namespace {
std::shared_ptr<const TextMetrics>& InstalledMetrics() {
  // A function-local static is built on first use, so metrics are there even for a call made
  // during static initialization.
  static std::shared_ptr<const TextMetrics> metrics = std::make_shared<FixedTextMetrics>();
  return metrics;
}
std::uint64_t metricsGeneration = 1;
}  // namespace

// Null brings the fixed metrics back. The generation rises on every call, even when the same
// object is installed again.
void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
  InstalledMetrics() = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
  ++metricsGeneration;
}

std::uint64_t TextMetricsGeneration() { return metricsGeneration; }

// The reference is borrowed: installing other metrics gives up the ownership held here, so do not
// keep it across SetTextMetrics.
const TextMetrics& GetTextMetrics() { return *InstalledMetrics(); }

// ---- parsing -------------------------------------------------------------------------------------

namespace {

// The style in force at a point of the text. An unset color or size leaves the choice to the
// layout settings.
struct Style {
  std::optional<engine::Color32> color;
  std::optional<float> size;
  bool bold = false;
  std::string link;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts exactly a hash and six hex digits: "#ff8000" gives 255, 128, 0. The alpha of 255 is a
// placeholder, as LayoutText takes the alpha from its settings.
std::optional<engine::Color32> ParseColor(std::string_view v) {
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(v[1 + 2 * i]), lo = HexDigit(v[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return engine::Color32(channels[0], channels[1], channels[2], 255);
}

std::optional<float> ParseSize(std::string_view v) {
  float size = 0.0f;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  // The whole value must be a number, so "20px" is refused. from_chars also reads "inf" and "nan",
  // hence the finite check.
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(size) || size <= 0.0f) return std::nullopt;
  return size;
}

// Decodes the four entities; anything else is kept as it is.
std::string DecodeEntities(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
  // One pass that never rescans its output: "&amp;lt;" becomes "&lt;" and not "<".
  for (std::size_t i = 0; i < s.size();) {
    bool decoded = false;
    if (s[i] == '&') {
      for (const auto& [name, c] : kEntities) {
        if (s.substr(i, name.size()) == name) {
          out += c;
          i += name.size();
          decoded = true;
          break;
        }
      }
    }
    if (!decoded) out += s[i++];
  }
  return out;
}

// The target is either wholly quoted or has no quotes at all; a quote inside it has to be written
// as &quot;. An empty value refuses the tag.
std::optional<std::string> ParseLink(std::string_view v) {
  if (v.empty()) return std::nullopt;
  if (v.front() == '"') {
    if (v.size() < 2 || v.back() != '"') return std::nullopt;
    v = v.substr(1, v.size() - 2);
    if (v.find('"') != std::string_view::npos) return std::nullopt;
  } else if (v.find('"') != std::string_view::npos) {
    return std::nullopt;
  }
  return DecodeEntities(v);
}

// Scans the text once, keeping the current style and a list of open tags. Run moves the spans out,
// so an instance serves for one text.
class Parser {
 public:
  std::vector<TextSpan> Run(std::string_view text) {
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] != '<') {
        ++i;
        continue;
      }
      // The first closing bracket ends the tag, even inside a quoted link, so a target needs &gt;
      // for that character.
      const std::size_t close = text.find('>', i + 1);
      // With no closing bracket left, no later tag can be complete, and the rest is emitted as
      // text.
      if (close == std::string_view::npos) break;
      // The text so far keeps the style before the tag; a bracket that opens no tag of ours is text
      // and merges back into the same span.
      Emit(text.substr(literalStart, i - literalStart));
      literalStart = i;
      if (!Apply(text.substr(i + 1, close - i - 1))) {
        // Steps past the bracket only, so a tag inside the refused stretch is still found: in "a <
        // b <b>c" the first try reads " b <b" and fails, and the second bracket then opens bold.
        ++i;
        continue;
      }
      i = close + 1;
      literalStart = i;
    }
    Emit(text.substr(literalStart));
    return std::move(spans_);
  }

 private:
  struct Open {
    enum Kind { Color, Size, Bold, Link } kind;
    Style before;
  };

  bool Apply(std::string_view tag) {
    auto close = [&](Open::Kind kind) {
      // Searches from the innermost tag outwards, so closing a size 30 nested in a size 20 goes
      // back to 20.
      for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (it->kind != kind) continue;
        // Restore only this tag's property, so overlapping tags close independently.
        const Style& before = it->before;
        switch (kind) {
          case Open::Color:
            style_.color = before.color;
            break;
          case Open::Size:
            style_.size = before.size;
            break;
          case Open::Bold:
            style_.bold = before.bold;
            break;
          case Open::Link:
            style_.link = before.link;
            break;
        }
        // A reverse iterator's base is one element further on, so the next one's base is the
        // element itself.
        open_.erase(std::next(it).base());
        return true;
      }
      // A closing tag with nothing to close is refused and stays visible as text.
      return false;
    };
    if (tag == "b") {
      open_.push_back({Open::Bold, style_});
      style_.bold = true;
      return true;
    }
    if (tag == "/b") return close(Open::Bold);
    if (tag == "/color") return close(Open::Color);
    if (tag == "/size") return close(Open::Size);
    if (tag == "/link") return close(Open::Link);
    if (tag.starts_with("color=")) {
      // The value is parsed before anything is pushed, so a refused tag leaves the style and the
      // open list untouched.
      const auto color = ParseColor(tag.substr(6));
      if (!color) return false;
      open_.push_back({Open::Color, style_});
      style_.color = color;
      return true;
    }
    if (tag.starts_with("size=")) {
      const auto size = ParseSize(tag.substr(5));
      if (!size) return false;
      open_.push_back({Open::Size, style_});
      style_.size = size;
      return true;
    }
    if (tag.starts_with("link=")) {
      auto link = ParseLink(tag.substr(5));
      if (!link) return false;
      open_.push_back({Open::Link, style_});
      style_.link = std::move(*link);
      return true;
    }
    return false;
  }

  void Emit(std::string_view raw) {
    if (raw.empty()) return;
    // Entities are decoded only after the tags are cut out, so "&lt;b&gt;" shows as "<b>" and
    // never acts as a tag.
    std::string text = DecodeEntities(raw);
    if (!spans_.empty()) {
      TextSpan& last = spans_.back();
      if (last.color == style_.color && last.size == style_.size && last.bold == style_.bold &&
          last.link == style_.link) {
        last.text += text;
        return;
      }
    }
    spans_.push_back(TextSpan{std::move(text), style_.color, style_.size, style_.bold, style_.link});
  }

  Style style_;
  std::vector<Open> open_;
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) { return Parser().Run(text); }

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextSpan& span : ParseRichText(text)) out += span.text;
  return out;
}

// The result holds no raw angle bracket or quote, so it parses as plain text that decodes back to
// the value, and it also fits inside a quoted link.
std::string EscapeRichText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// ---- layout --------------------------------------------------------------------------------------

namespace {

// A piece of one span: a word part, a run of spaces, or a line break.
struct Piece {
  // A Break keeps its span so that an otherwise empty line gets the height of that span's size.
  enum Kind { Word, Space, Break } kind;
  std::string text;
  std::size_t span;
  float width = 0.0f;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0.0f;  // without trailing spaces
  float height = 0.0f;
  bool wrapped = false;  // begun by wrapping (leading spaces are dropped)
};

}  // namespace

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings) {
  TextLayout layout;
  std::vector<TextSpan> spans;
  if (settings.richText) {
    spans = ParseRichText(text);
  } else if (!text.empty()) {
    spans.push_back(TextSpan{std::string(text), std::nullopt, std::nullopt, false, {}});
  }
  // Reached for empty text and for text made of tags alone; the layout then has no runs.
  if (spans.empty()) return layout;
  if (settings.bold)
    for (TextSpan& span : spans) span.bold = true;

  const TextMetrics& metrics = GetTextMetrics();
  auto sizeOf = [&](std::size_t span) { return spans[span].size.value_or(settings.fontSize); };

  // Split into pieces.
  std::vector<Piece> pieces;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    const std::string& t = spans[s].text;
    std::size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        pieces.push_back({Piece::Break, {}, s});
        ++i;
        continue;
      }
      const bool space = t[i] == ' ';
      // Takes the longest stretch of only spaces or only other characters; a tab counts as part of
      // a word. Cutting at these ASCII bytes never splits a UTF-8 sequence.
      std::size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      Piece p{space ? Piece::Space : Piece::Word, t.substr(i, j - i), s};
      p.width = metrics.Width(p.text, sizeOf(s), spans[s].bold);
      pieces.push_back(std::move(p));
      i = j;
    }
  }

  // Break into lines; a word is the run of word pieces between spaces and breaks, across spans.
  const bool wrap = settings.wrap && settings.box.x > 0.0f;
  // Starts with one line so that lines.back() is valid from the first piece.
  std::vector<Line> lines(1);
  float pending = 0.0f;  // width of spaces after the last word of the line
  auto lineWidthWithSpaces = [&](const Line& line) { return line.width + pending; };
  for (std::size_t i = 0; i < pieces.size();) {
    Piece& p = pieces[i];
    if (p.kind == Piece::Break) {
      Line& line = lines.back();
      line.height = std::max(line.height, metrics.LineHeight(sizeOf(p.span)));
      lines.emplace_back();
      pending = 0.0f;
      ++i;
      continue;
    }
    if (p.kind == Piece::Space) {
      // Spaces at the start of the text or after a break are kept as indentation. Their width
      // waits in pending and joins the line only when a word follows, so trailing spaces do not
      // count for alignment.
      if (!lines.back().wrapped || !lines.back().pieces.empty()) {
        lines.back().pieces.push_back(p);
        pending += p.width;
      }
      ++i;
      continue;
    }
    // Collects a whole word even where a tag changes its style midway, so that its parts wrap
    // together.
    std::size_t end = i;
    float wordWidth = 0.0f;
    while (end < pieces.size() && pieces[end].kind == Piece::Word) wordWidth += pieces[end++].width;
    // In a box 100 wide, a line of 60 with 5 of spaces cannot take a word of 40 (105) and wraps. A
    // word is never split: on an empty line it is placed even if it overflows.
    if (wrap && !lines.back().pieces.empty() && lineWidthWithSpaces(lines.back()) + wordWidth > settings.box.x) {
      // Trailing spaces stay off the wrapped line.
      Line& line = lines.back();
      while (!line.pieces.empty() && line.pieces.back().kind == Piece::Space) line.pieces.pop_back();
      lines.emplace_back().wrapped = true;
      pending = 0.0f;
    }
    // Looked up after the wrap, since adding a line may move the vector's elements.
    Line& line = lines.back();
    line.width += pending + wordWidth;
    pending = 0.0f;
    for (std::size_t k = i; k < end; ++k) line.pieces.push_back(pieces[k]);
    i = end;
  }

  // Heights, extent and placement.
  float total = 0.0f;
  for (Line& line : lines) {
    for (const Piece& p : line.pieces) line.height = std::max(line.height, metrics.LineHeight(sizeOf(p.span)));
    // Covers a line with neither pieces nor a break, such as the one after a final newline.
    if (line.height == 0.0f) line.height = metrics.LineHeight(settings.fontSize);
    layout.extent.x = std::max(layout.extent.x, line.width);
    total += line.height;
  }
  layout.extent.y = total;

  const glm::vec2 align = AlignmentFractions(settings.alignment);
  // Text taller than the box gives a negative start: a box of 40, a total of 100 and a fraction of
  // 0.5 put the first line at -30.
  float y = (settings.box.y - total) * align.y;
  for (const Line& line : lines) {
    float x = (settings.box.x - line.width) * align.x;
    bool extendable = false;  // the last run ends at x on this line
    for (const Piece& p : line.pieces) {
      const TextSpan& span = spans[p.span];
      const float size = sizeOf(p.span);
      // A tag sets only red, green and blue; the alpha always comes from the settings, so fading
      // the text fades tagged parts too.
      const engine::Color32 color =
          span.color ? engine::Color32(span.color->r, span.color->g, span.color->b, settings.color.a) : settings.color;
      const float runHeight = metrics.LineHeight(size);
      TextRun* last = layout.runs.empty() ? nullptr : &layout.runs.back();
      // Joins neighbouring pieces of equal style, so a plain line becomes one run. The flag starts
      // false on each line, which keeps runs from spanning two lines.
      if (extendable && last->size == size && last->bold == span.bold && last->link == span.link &&
          last->color == color) {
        last->text += p.text;
        last->width += p.width;
      } else {
        // Smaller runs sit at the bottom of the line: a run 20 high in a line of 30 starts 10
        // lower.
        layout.runs.push_back(
            TextRun{p.text, {x, y + (line.height - runHeight)}, size, p.width, runHeight, color, span.bold, span.link});
      }
      extendable = true;
      x += p.width;
    }
    y += line.height;
  }
  return layout;
}

}  // namespace platform::widgets
