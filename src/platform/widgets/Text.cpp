/*
 * Supplies a label's line layout, its preferred size and the link under a screen point. All three
 * build on LayoutText with the label's own settings; drawing-size layouts are cached by Layout,
 * while PreferredSize lays the text out afresh.
 */
#include "platform/widgets/Text.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextMetrics.h"

namespace platform::widgets {

TextLayoutSettings Text::Settings(glm::vec2 box) const {
  TextLayoutSettings s;
  s.fontSize = fontSize_;
  s.color = engine::Color32(GetColor());
  s.alignment = alignment_;
  s.box = box;
  s.wrap = wrap_;
  s.richText = richText_;
  s.bold = bold_;
  return s;
}

const TextLayout& Text::Layout() const {
  // The cached layout is reused only if the text, each setting and the metrics generation match. A
  // new setting that affects the layout must be added to Settings and to this comparison, or stale
  // runs are returned. The reference points into the cache, so a later call may overwrite what it
  // shows.
  const TextLayoutSettings settings = Settings(GetRectTransform().Size());
  const std::uint64_t generation = TextMetricsGeneration();
  Cache& c = cache_;
  const bool same = c.valid && c.metricsGeneration == generation && c.text == text_ &&
                    c.settings.fontSize == settings.fontSize && c.settings.color == settings.color &&
                    c.settings.alignment == settings.alignment && c.settings.box == settings.box &&
                    c.settings.wrap == settings.wrap && c.settings.richText == settings.richText &&
                    c.settings.bold == settings.bold;
  if (!same) {
    c.layout = LayoutText(text_, settings);
    c.text = text_;
    c.settings = settings;
    c.metricsGeneration = generation;
    c.valid = true;
  }
  return c.layout;
}

// The width is the unwrapped one, whatever the current width. Text 500 wide that breaks into two
// lines of 40 in a box 300 wide gives (500, 80).
glm::vec2 Text::PreferredSize() const {
  TextLayoutSettings s = Settings(glm::vec2(0.0f));
  s.wrap = false;
  const TextLayout unwrapped = LayoutText(text_, s);
  // The height at the width the text will have: its own width, unless a fitter gives it the
  // unwrapped width.
  const glm::vec2 size = GetRectTransform().Size();
  const ContentSizeFitter* fitter = GetGameObject().GetComponent<ContentSizeFitter>();
  const bool widthFitted = fitter && fitter->IsEnabled() && fitter->Fits(0);
  if (!wrap_ || widthFitted || size.x <= 0.0f) return unwrapped.extent;
  return {unwrapped.extent.x, LayoutText(text_, Settings(size)).extent.y};
}

std::optional<std::string> Text::FindLinkAt(glm::vec2 screenPoint) const {
  const RectTransform& rt = GetRectTransform();
  const engine::Rect r = rt.GetRect();
  const glm::vec2 local = rt.ScreenToLocal(screenPoint);
  // Into the layout's space: from the top-left corner, y down.
  const glm::vec2 p{local.x - r.XMin(), r.YMax() - local.y};
  for (const TextRun& run : Layout().runs) {
    if (run.link.empty()) continue;
    // The whole line height counts, so small text beside larger text is hit over the full line.
    // Edges are inclusive and the first matching run wins.
    if (p.x >= run.offset.x && p.x <= run.offset.x + run.width && p.y >= run.offset.y &&
        p.y <= run.offset.y + run.lineHeight)
      return run.link;
  }
  return std::nullopt;
}

}  // namespace platform::widgets
