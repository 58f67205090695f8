#pragma once
// Helpers of the Ui scene's builders and window templates (scene data in code): rectangles placed on
// the 1080 x 1920 reference canvas, images by sprite name, labels in the game's type and colours.
// The palette is DESIGN.md's: dark grey text on white panels, white text on coloured sprites.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Color.h"
#include "platform/widgets/Layout.h"

namespace platform::engine {
class Transform;
}
namespace platform::widgets {
class Image;
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace game::ui::layout {

inline constexpr platform::engine::Color kDarkText{0.18f, 0.23f, 0.35f, 1.0f};
inline constexpr platform::engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A rectangle of `size` whose pivot sits at `anchor` (a point of the parent, as fractions) moved by
// `offset`; the pivot is the anchor unless given.
platform::widgets::RectTransform& Place(const char* name, platform::engine::Transform& parent, glm::vec2 anchor,
                                        glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
platform::widgets::RectTransform& Place(const char* name, platform::engine::Transform& parent, glm::vec2 anchor,
                                        glm::vec2 pivot, glm::vec2 size, glm::vec2 offset);
// A rectangle over the whole parent, `inset` units inside each edge.
platform::widgets::RectTransform& Stretch(const char* name, platform::engine::Transform& parent, float inset = 0.0f);

platform::widgets::Image& AddImage(platform::widgets::RectTransform& rect, const std::string& sprite,
                                   bool raycastTarget = false);
// A bold label without wrapping that takes no touches.
platform::widgets::Text& AddText(platform::widgets::RectTransform& rect, float fontSize,
                                 platform::engine::Color color = kDarkText,
                                 platform::widgets::Alignment alignment = platform::widgets::Alignment::MiddleCenter);

}  // namespace game::ui::layout
