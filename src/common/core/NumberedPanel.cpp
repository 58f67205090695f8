/*
 * Writes a score as decimal digits into the label, skipping a null one.
 */
#include "common/core/NumberedPanel.h"

#include <string>

#include "platform/widgets/Text.h"

namespace game::common {

void NumberedPanel::Draw(int score) {
  if (platform::widgets::Text* label = _scoreLabel.Get()) label->SetText(std::to_string(score));
}

}  // namespace game::common
