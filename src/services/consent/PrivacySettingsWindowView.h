/*
 * Gathers the window's scene objects in one component, so code that drives the window gets typed
 * controls instead of looking them up. The public Ref fields are the wiring points, and each
 * accessor dereferences its field and returns a plain reference. The control types are only
 * forward declared here, so a source file that calls into them has to include their headers
 * itself.
 */
#pragma once
// The privacy settings window's view: the controls its template wires in (ConsentTemplates.h). It only
// holds them; PrivacySettingsWindowController decides.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class GameObject;
}
namespace platform::widgets {
class Button;
class Text;
}  // namespace platform::widgets

namespace game::services {

class CustomToggle;

class PrivacySettingsWindowView : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;

  // Nothing in this class fills or checks these fields; they have to be wired before an accessor
  // is used.
  Ref<platform::engine::GameObject> confirmationScreen;
  Ref<CustomToggle> shareAdvertisementDataToggle;
  Ref<CustomToggle> shareAnalyticsAndSupportDataToggle;
  Ref<platform::widgets::Text> adsPartnersLinks;
  Ref<platform::widgets::Text> analyticsPartnersLinks;
  Ref<platform::widgets::Button> saveMyChoicesButton;
  Ref<platform::widgets::Button> backToSettingsButton;
  Ref<platform::widgets::Button> backToChoicesButton;
  Ref<platform::widgets::Button> confirmChangesButton;

  // These accessors dereference without a test, so code that may run with a control absent has to
  // look at the field instead.
  platform::engine::GameObject& ConfirmationScreen() const { return *confirmationScreen; }
  CustomToggle& ShareAdvertisementDataToggle() const { return *shareAdvertisementDataToggle; }
  CustomToggle& ShareAnalyticsAndSupportDataToggle() const { return *shareAnalyticsAndSupportDataToggle; }
  platform::widgets::Text& AdsPartnersLinks() const { return *adsPartnersLinks; }
  platform::widgets::Text& AnalyticsPartnersLinks() const { return *analyticsPartnersLinks; }
  platform::widgets::Button& SaveMyChoicesButton() const { return *saveMyChoicesButton; }
  platform::widgets::Button& BackToSettingsButton() const { return *backToSettingsButton; }
  platform::widgets::Button& BackToChoicesButton() const { return *backToChoicesButton; }
  platform::widgets::Button& ConfirmChangesButton() const { return *confirmChangesButton; }
};

}  // namespace game::services
