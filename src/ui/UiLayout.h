#pragma once
// Helpers of the Ui scene's builders and window templates (scene data in code), in the game's look:
// the rectangles and images of platform/widgets/Build.h, and labels in the game's type and colours.
// The palette is DESIGN.md's: dark grey text on white panels, white text on coloured sprites.
#include "platform/engine/Color.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Layout.h"

namespace platform::widgets {
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace game::ui::layout {

inline constexpr platform::engine::Color kDarkText{0.18f, 0.23f, 0.35f, 1.0f};
inline constexpr platform::engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Rectangles pinned at an anchor (pivot there unless given) or stretched over their parent, and images
// that take no touches unless asked.
using platform::widgets::build::AddImage;
using platform::widgets::build::Place;
using platform::widgets::build::Stretch;

// A bold label without wrapping that takes no touches.
platform::widgets::Text& AddText(platform::widgets::RectTransform& rect, float fontSize,
                                 platform::engine::Color color = kDarkText,
                                 platform::widgets::Alignment alignment = platform::widgets::Alignment::MiddleCenter);

}  // namespace game::ui::layout
