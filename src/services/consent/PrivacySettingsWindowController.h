#pragma once
// PrivacySettingsWindowController: the privacy settings window, built once and reused.
//
//   - Initialize: wires the buttons (back to the settings: close; back to the choices: hide the
//     confirmation; save; confirm the changes), fills both partner lists, then the switches.
//   - Show(): a new awaitable; the view is activated, put under the consent canvas (keeping its own
//     layout) and on top of its siblings, and its switches show the stored choices. It completes with
//     true when the window closes.
//   - Save: with both switches on the choices are applied and the window closes; otherwise the
//     confirmation screen comes up and waits. Confirm changes: apply, hide the confirmation, close.
//   - Apply: the model's ShareAdvertisementDataNotify, then ShareAnalyticsAndSupportDataNotify, both on
//     every apply, changed or not (each announces, then stores).
//   - Close: deactivates the view and completes Show's awaitable; closing without a save stores nothing.
// The handlers go with the controller. Main thread only.
#include <optional>

#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::widgets {
class Canvas;
}

namespace game::services {

class GdprModel;
class PrivacySettingsWindowView;
struct GdprLinksSettings;

class PrivacySettingsWindowController {
 public:
  PrivacySettingsWindowController(GdprModel& gdprModel, const GdprLinksSettings& settings,
                                  platform::widgets::Canvas& mainCanvas, PrivacySettingsWindowView& view);
  ~PrivacySettingsWindowController();
  PrivacySettingsWindowController(const PrivacySettingsWindowController&) = delete;
  PrivacySettingsWindowController& operator=(const PrivacySettingsWindowController&) = delete;

  void Initialize();
  platform::tasks::Task<bool> Show();
  bool IsShown() const { return showTask_.has_value(); }

 private:
  void Close();
  void BackToChoices();
  void Save();
  void ConfirmChanges();
  void Apply();
  void RefreshToggles();

  GdprModel& gdprModel_;
  const GdprLinksSettings& settings_;
  platform::engine::Ref<platform::widgets::Canvas> mainCanvas_;
  platform::engine::Ref<PrivacySettingsWindowView> view_;
  std::optional<platform::tasks::TaskCompletionSource<bool>> showTask_;
  bool wired_ = false;
};

}  // namespace game::services
