#pragma once
// InputField: an editable text value shown through a Text.
//
// SetText stores the value, shows it in the text component (escaped, so markup typed by the player is
// shown as typed) and raises onValueChanged(text) when the value changed; SetTextWithoutNotify does
// the same silently. Keyboard entry is the window's business: it calls SetText with the edited value.
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Selectable.h"

namespace platform::widgets {

class Text;

class InputField : public Selectable {
 public:
  Event<std::string> onValueChanged;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);

 private:
  void Show();

  std::string text_;
  engine::Ref<Text> textComponent_;
};

}  // namespace platform::widgets
