/*
 * Keeps the raw value and pushes it to the linked text component on every change.
 */
#include "platform/widgets/InputField.h"

#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

namespace platform::widgets {

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  // Raised last, so handlers already find the new value stored and shown.
  onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::Show() {
  // Only the shown copy is escaped; text_ stays as entered.
  if (Text* t = textComponent_.Get()) t->SetText(t->RichText() ? EscapeRichText(text_) : text_);
}

}  // namespace platform::widgets
