/*
 * Gives the dialog's logic typed access to each control through a pair: a public reference that is
 * filled from outside, and an accessor that dereferences it. GdprInterfaceController uses the
 * accessors to wire events, set texts and read the switches, so the references must be filled
 * before its Initialize runs.
 */
#pragma once
// The first-run consent dialog's view: the controls its template wires in (ConsentTemplates.h). It
// only holds them; GdprInterfaceController decides. Destroy() destroys the view's own object.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
// Forward declarations are enough, as this header only holds and returns references; code that
// calls into a control includes that control's header.
class GameObject;
}
namespace platform::widgets {
class Button;
class Text;
}  // namespace platform::widgets

namespace game::services {

class CustomToggle;

class GdprInterfaceView : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;

  // The two data switches are read once, at confirm, while the policy switch is listened to and
  // locks or unlocks the two buttons that follow it.
  Ref<CustomToggle> shareAdvertisementData;
  Ref<CustomToggle> shareAnalyticsData;
  Ref<CustomToggle> acceptPrivacyPolicy;
  Ref<platform::widgets::Button> confirmButton;
  Ref<platform::widgets::Button> learnMoreButton;
  Ref<platform::widgets::Button> openPrivacyPolicy;
  Ref<platform::widgets::Button> openAnalyticsPartners;
  Ref<platform::widgets::Button> openAdvertisementsPartners;
  Ref<platform::widgets::Button> closePartnersLinks;
  // The controller shows one of these two at a time, always switching both together.
  Ref<platform::engine::GameObject> checkMarks;
  Ref<platform::engine::GameObject> partnersLinks;
  // Both lists receive the rich text built by GdprLinksSettings::ConvertToText, one line per
  // partner.
  Ref<platform::widgets::Text> advertisementPartnersLinks;
  Ref<platform::widgets::Text> analyticsAndSupportPartnersLinks;
  // The template's wording is kept here and extended with the product name; the four texts after
  // it are overwritten from the settings.
  Ref<platform::widgets::Text> welcomeText;
  Ref<platform::widgets::Text> explanationText;
  Ref<platform::widgets::Text> advertisementText;
  Ref<platform::widgets::Text> analyticsText;
  Ref<platform::widgets::Text> privacyPolicyText;

  CustomToggle& ShareAdvertisementData() const { return *shareAdvertisementData; }
  CustomToggle& ShareAnalyticsData() const { return *shareAnalyticsData; }
  CustomToggle& AcceptPrivacyPolicy() const { return *acceptPrivacyPolicy; }
  platform::widgets::Button& ConfirmButton() const { return *confirmButton; }
  platform::widgets::Button& LearnMoreButton() const { return *learnMoreButton; }
  platform::widgets::Button& OpenPrivacyPolicy() const { return *openPrivacyPolicy; }
  platform::widgets::Button& OpenAnalyticsPartners() const { return *openAnalyticsPartners; }
  platform::widgets::Button& OpenAdvertisementsPartners() const { return *openAdvertisementsPartners; }
  platform::widgets::Button& ClosePartnersLinks() const { return *closePartnersLinks; }
  platform::engine::GameObject& CheckMarks() const { return *checkMarks; }
  platform::engine::GameObject& PartnersLinks() const { return *partnersLinks; }
  platform::widgets::Text& AdvertisementPartnersLinks() const { return *advertisementPartnersLinks; }
  platform::widgets::Text& AnalyticsAndSupportPartnersLinks() const { return *analyticsAndSupportPartnersLinks; }
  platform::widgets::Text& WelcomeText() const { return *welcomeText; }
  platform::widgets::Text& ExplanationText() const { return *explanationText; }
  platform::widgets::Text& AdvertisementText() const { return *advertisementText; }
  platform::widgets::Text& AnalyticsText() const { return *analyticsText; }
  platform::widgets::Text& PrivacyPolicyText() const { return *privacyPolicyText; }

  // Called as the last step of confirm, after the switches have been read; the view should not be
  // used afterwards.
  void Destroy();
};

}  // namespace game::services
