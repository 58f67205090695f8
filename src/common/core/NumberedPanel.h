#pragma once
// A panel that shows a number: Draw(score) writes the plain decimal digits into its designer-set label
// (nothing without a label).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class Text;
}

namespace game::common {

class NumberedPanel : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::Text> _scoreLabel;  // designer-set

  void Draw(int score);
};

}  // namespace game::common
