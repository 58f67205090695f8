#pragma once
// GdprInterfaceController: the first-run consent dialog.
//
// Initialize(ageWord) wires the dialog and fills its texts:
//   - confirm: GdprController.AcceptPrivacyPolicy(advertising switch, analytics switch), then the view
//     is destroyed; the policy switch: confirm and learn-more are interactable exactly while it is on
//     (it announces its first value when it starts, so they are locked from the first frame);
//     learn-more and the policy button open PrivacyPolicyURL (URL opener); either partners button shows
//     the partner links instead of the switches, the back button shows the switches again;
//   - the partner lists (GdprLinksSettings::ConvertToText); the welcome text as the view has it, then a
//     line break, "<color=#4CD964><size=80>" and the product's name; the explanation, the advertising and
//     analytics descriptions, and the privacy text with every "<age>" replaced by `ageWord`.
// There is no way to dismiss the dialog without confirming it. The handlers go with the controller.
// Main thread only.
#include <string_view>

#include "platform/engine/Ref.h"

namespace game::services {

class GdprController;
class GdprInterfaceView;
struct GdprLinksSettings;

class GdprInterfaceController {
 public:
  GdprInterfaceController(GdprInterfaceView& view, GdprController& gdprController, const GdprLinksSettings& settings);
  ~GdprInterfaceController();
  GdprInterfaceController(const GdprInterfaceController&) = delete;
  GdprInterfaceController& operator=(const GdprInterfaceController&) = delete;

  void Initialize(std::string_view ageWord);

 private:
  void OnConfirm();
  void OnPolicyChanged(bool on);
  void OnOpenPolicy();
  void OnOpenPartners();
  void OnClosePartners();
  void Unwire();

  platform::engine::Ref<GdprInterfaceView> view_;
  GdprController& gdprController_;
  const GdprLinksSettings& settings_;
  bool wired_ = false;
};

}  // namespace game::services
