#pragma once
// The consent module's templates (designer data), laid out on the 1080 x 1920 reference canvas:
//   "GdprRoot"                   the consent root (GdprRoot.h)
//   "GdprCanvas"                 its own screen canvas, above every scene's UI (sorting order 30000,
//                                below only the ad SDK's panel)
//   "GdprInterfaceView"          the first-run dialog: a dimmed screen and a white panel with the
//                                welcome, the explanation, three rows (advertising and analytics with
//                                their partners buttons, the privacy policy with its button), each with
//                                a sliding switch, then "Learn more" (blue) and "Confirm" (green), grey
//                                while the policy switch is off; and the partners panel with both link
//                                lists and "Back"
//   "PrivacySettingsWindowView"  the privacy settings window: two switches with their partner links,
//                                "Back" and "Save my choices", and the confirmation screen ("Back" and a
//                                red "Confirm")
// Object names, for UI automation: "GdprCanvas/GdprInterfaceView/Panel/CheckMarks/<Ads|Analytics|
// Policy>Row/Toggle", ".../CheckMarks/Confirm", ".../CheckMarks/LearnMore", ".../CheckMarks/<Row>/Button",
// ".../Panel/PartnersLinks/Back"; "GdprCanvas/PrivacySettingsWindowView/Panel/<Ads|Analytics>Row/Toggle",
// ".../Panel/Back", ".../Panel/Save", ".../Panel/Confirmation/Back", ".../Panel/Confirmation/Confirm".
// The switches start as: advertising on, analytics on, policy off; the welcome text is "<b>Welcome to".
namespace game::services {

struct ConsentTemplates {
  static constexpr const char* kRoot = "GdprRoot";
  static constexpr const char* kCanvas = "GdprCanvas";
  static constexpr const char* kInterfaceView = "GdprInterfaceView";
  static constexpr const char* kPrivacySettingsWindowView = "PrivacySettingsWindowView";
  static constexpr int kSortingOrder = 30000;

  // Registers (or replaces) the four templates with the current world's templates.
  static void Register();
};

}  // namespace game::services
