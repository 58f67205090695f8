#include "gameplay/buildbutton/LabelShadow.h"

#include "platform/widgets/Text.h"

namespace game::gameplay {

void LabelShadow::LateUpdate() {
  if (!label || !shadow) return;
  if (shadow->GetText() != label->GetText()) shadow->SetText(label->GetText());
  shadow->SetFontSize(label->FontSize());
  shadow->SetAlignment(label->GetAlignment());
}

}  // namespace game::gameplay
