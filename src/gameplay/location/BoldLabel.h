#pragma once
// The location screen's labels are bold (DejaVu Sans Bold, as every screen of the game): a text as
// rich text that shows exactly it, in bold.
#include <string>
#include <string_view>

#include "platform/widgets/RichText.h"

namespace game::gameplay {

inline std::string BoldLabel(std::string_view text) { return "<b>" + platform::widgets::EscapeRichText(text) + "</b>"; }

}  // namespace game::gameplay
