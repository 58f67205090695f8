#pragma once
// The soft shadow under a white label of the game's templates (the build card, the location screen): a
// darker copy of the label a little below it, which takes the label's text, size and alignment every
// frame, so a label that changes keeps its shadow. A component of the shadow object. Main thread only.
//
// AddShadowedLabel builds the pair: a holder of `size` centred `position` away from the middle of
// `parent`, with "Shadow" (the copy in `shadowColor`, `drop` units lower) and "Text" (the white label)
// inside it, both on one line and centred. It answers the label.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}
namespace platform::widgets {
class Text;
}

namespace game::gameplay {

class LabelShadow final : public platform::engine::Component {
 public:
  platform::widgets::Text* label = nullptr;   // the label it follows
  platform::widgets::Text* shadow = nullptr;  // its own text

 protected:
  void LateUpdate() override;
};

platform::widgets::Text& AddShadowedLabel(const char* name, platform::engine::Transform& parent, glm::vec2 position,
                                          glm::vec2 size, float fontSize, const std::string& text,
                                          platform::engine::Color shadowColor, float drop);

}  // namespace game::gameplay
