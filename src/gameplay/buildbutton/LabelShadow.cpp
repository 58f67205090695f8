/*
 * Builds a label together with its darker copy and keeps the two alike by polling the label each
 * frame, so code that changes the label needs no knowledge of the shadow.
 */
#include "gameplay/buildbutton/LabelShadow.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

namespace build = platform::widgets::build;

void LabelShadow::LateUpdate() {
  if (!label || !shadow) return;
  // The comparison limits SetText to frames in which the text really differs.
  if (shadow->GetText() != label->GetText()) shadow->SetText(label->GetText());
  shadow->SetFontSize(label->FontSize());
  shadow->SetAlignment(label->GetAlignment());
}

platform::widgets::Text& AddShadowedLabel(const char* name, platform::engine::Transform& parent, glm::vec2 position,
                                          glm::vec2 size, float fontSize, const std::string& text,
                                          platform::engine::Color shadowColor, float drop) {
  constexpr glm::vec2 kCentre{0.5f, 0.5f};
  platform::widgets::RectTransform& holder = build::Place(name, parent, kCentre, size, position);
  // Offsets are from the holder's middle with y upwards, so a drop of 4 puts the copy at (0, -4).
  platform::widgets::Text& shadow =
      build::AddLabel(build::Place("Shadow", holder, kCentre, size, {0.0f, -drop}), text, fontSize, shadowColor);
  platform::widgets::Text& label =
      build::AddLabel(build::Place("Text", holder, kCentre, size), text, fontSize, platform::engine::Color::White());
  // LateUpdate does nothing until both pointers are set.
  auto& follow = shadow.GetGameObject().AddComponent<LabelShadow>();
  follow.label = &label;
  follow.shadow = &shadow;
  return label;
}

}  // namespace game::gameplay
