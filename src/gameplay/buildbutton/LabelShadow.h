#pragma once
// The soft shadow under a label of the build-button template: a darker copy of the label one offset
// below it, which takes the label's text, size and alignment every frame, so a label that changes keeps
// its shadow. A component of the template's shadow object. Main thread only.
#include "platform/engine/Component.h"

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

}  // namespace game::gameplay
