/*
 * Installs the signal bus in a container and registers the payload types on it before returning
 * it.
 */
#include "foundation/Signals.h"

namespace game::foundation {

platform::di::SignalBus& BindSignalBus(platform::di::Container& container) {
  platform::di::SignalBus& bus = platform::di::InstallSignalBus(container);
  // A new payload struct needs its own DeclareSignal line here; defining it in the header does not
  // register it.
  bus.DeclareSignal<OnButtonViewClickSignal>();
  bus.DeclareSignal<OnChooseModelTutorial>();
  bus.DeclareSignal<OnTapButtonTutorial>();
  bus.DeclareSignal<OnTapScreenTutorial>();
  bus.DeclareSignal<OnHoldButtonTutorial>();
  bus.DeclareSignal<MonetizationPopupAcceptedSignal>();
  bus.DeclareSignal<OnStartLoadingFinished>();
  bus.DeclareSignal<OnOpenTimeTravelTutorial>();
  bus.DeclareSignal<OnClaimTimeTravelTutorial>();
  bus.DeclareSignal<BuildButtonHoldSignal>();
  return bus;
}

}  // namespace game::foundation
