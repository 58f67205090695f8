#pragma once
// Small builders of the quest module's designer-made UI (the demo driver's panel, the windows, the rows
// and the banner), in the look of the game's sprites: rectangles placed from the top-left of their
// parent in reference units, sprites, labels with a soft shadow, buttons with a caption.
#include <string>

#include "platform/engine/Color.h"
#include "platform/widgets/Widgets.h"

namespace game::common_modules::quests::ui {

// Colours of the look.
inline const platform::engine::Color kDarkText{0.20f, 0.22f, 0.27f, 1.0f};
inline const platform::engine::Color kMutedText{0.50f, 0.53f, 0.58f, 1.0f};
inline const platform::engine::Color kShadow{0.05f, 0.10f, 0.20f, 0.45f};

// A rectangle of `size` whose top-left corner is `topLeft` from the parent's top-left (y down).
platform::widgets::RectTransform& TopLeft(const std::string& name, platform::engine::Transform& parent,
                                          glm::vec2 topLeft, glm::vec2 size);
// A rectangle stretched over the parent, inset by the margins (left, top, right, bottom).
platform::widgets::RectTransform& Stretch(const std::string& name, platform::engine::Transform& parent, float left = 0,
                                          float top = 0, float right = 0, float bottom = 0);
// A rectangle of `size` centred on the parent's point at `anchor` (fractions), moved by `offset`.
platform::widgets::RectTransform& Anchored(const std::string& name, platform::engine::Transform& parent,
                                           glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

platform::widgets::Image& AddImage(platform::widgets::RectTransform& rect, const std::string& sprite,
                                   platform::engine::Color color = platform::engine::Color::White());
platform::widgets::Text& AddText(platform::widgets::RectTransform& rect, const std::string& text, float fontSize,
                                 platform::engine::Color color, platform::widgets::Alignment alignment);
// A label over the whole rectangle with a shadow behind it (a sibling drawn first, 3 units lower-right);
// the returned label is the one on top. The shadow follows the label's text only when the caller says so
// (SetShadowedText).
platform::widgets::Text& AddShadowedText(platform::widgets::RectTransform& rect, const std::string& text,
                                         float fontSize, platform::widgets::Alignment alignment);
void SetShadowedText(platform::widgets::Text& label, const std::string& text);
// The font size of a shadowed label: `size`, or smaller (not below `smallest`) so that the text fits
// the label's width on one line.
void FitShadowedText(platform::widgets::Text& label, float size, float smallest);
// A button: its sprite and a white, shadowed caption over it (the caption takes no raycasts).
platform::widgets::Button& AddButton(platform::widgets::RectTransform& rect, const std::string& sprite,
                                     const std::string& caption, float fontSize);

}  // namespace game::common_modules::quests::ui
