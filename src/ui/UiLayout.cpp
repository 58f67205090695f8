/*
 * Makes the game's labels by taking an empty one from the platform's builder and setting it bold;
 * callers add the words with SetText.
 */
#include "ui/UiLayout.h"

#include "platform/widgets/Text.h"

namespace game::ui::layout {

platform::widgets::Text& AddText(platform::widgets::RectTransform& rect, float fontSize, platform::engine::Color color,
                                 platform::widgets::Alignment alignment) {
  platform::widgets::Text& text = platform::widgets::build::AddLabel(rect, "", fontSize, color, alignment);
  text.SetBold(true);
  return text;
}

}  // namespace game::ui::layout
