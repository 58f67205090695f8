#pragma once
// ClickableLink: opens the link the player taps inside a rich-text label (its <link="..."> id) with
// the URL opener (platform::core::UrlOpener: http, https and mailto only, never through a shell). A
// tap beside every link does nothing. It sits on the label's object, which takes the taps.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/PointerEvents.h"

namespace platform::widgets {
class Text;
}

namespace game::services {

class ClickableLink : public platform::engine::Component, public platform::widgets::IPointerClickHandler {
 public:
  platform::engine::Ref<platform::widgets::Text> linkLabel;

  void OnPointerClick(platform::widgets::PointerEventData& eventData) override;
};

}  // namespace game::services
