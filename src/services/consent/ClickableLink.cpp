/*
 * Finds the link under the tap position in the label's text and opens its id; an unset label makes
 * the tap do nothing.
 */
#include "services/consent/ClickableLink.h"

#include "platform/core/UrlOpener.h"
#include "platform/widgets/Text.h"

namespace game::services {

void ClickableLink::OnPointerClick(platform::widgets::PointerEventData& eventData) {
  platform::widgets::Text* label = linkLabel.Get();
  if (!label) return;
  if (const auto link = label->FindLinkAt(eventData.position)) platform::core::UrlOpener::Open(*link);
}

}  // namespace game::services
