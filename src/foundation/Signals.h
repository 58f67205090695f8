#pragma once
// The payloads of the project-wide signal bus, and BindSignalBus, which installs the bus and declares
// exactly these ten signal types, in this order:
//   OnButtonViewClickSignal    Id: the block type of the clicked build button
//   OnChooseModelTutorial      TutorialState (the tutorial fires Start; the hinted control, Finish)
//   OnTapButtonTutorial        TutorialState
//   OnTapScreenTutorial        TutorialState
//   OnHoldButtonTutorial       TutorialState
//   MonetizationPopupAcceptedSignal  Source: the popup whose reward was claimed (set at construction)
//   OnStartLoadingFinished     no data: the first model or the model-selection screen is ready
//   OnOpenTimeTravelTutorial   TutorialState
//   OnClaimTimeTravelTutorial  TutorialState
//   BuildButtonHoldSignal      HoldState: a build button's hold started or stopped
// Senders create a new payload for every firing. Firing, subscribing and unsubscribing follow
// platform::di::SignalBus: synchronous, in subscription order, on the main thread; a signal nobody
// listens to reaches nobody and is not an error.
#include <string>

#include "platform/di/SignalBus.h"

namespace game::foundation {

enum class TutorialStateEnum : int { Start = 0, Finish = 1 };

enum class MonetizationAcceptedSignalSources : int { TimeTravel = 0, FortuneWheel = 1, ParachuteGift = 2, X5 = 3 };

enum class ButtonHoldState : int { StartHold = 0, StopHold = 1 };

struct OnButtonViewClickSignal {
  std::string Id;
};

struct OnChooseModelTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

struct OnTapButtonTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

struct OnTapScreenTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

struct OnHoldButtonTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

class MonetizationPopupAcceptedSignal {
 public:
  explicit MonetizationPopupAcceptedSignal(MonetizationAcceptedSignalSources source) : source_(source) {}
  MonetizationAcceptedSignalSources Source() const { return source_; }

 private:
  MonetizationAcceptedSignalSources source_;
};

struct OnStartLoadingFinished {};

struct OnOpenTimeTravelTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

struct OnClaimTimeTravelTutorial {
  TutorialStateEnum TutorialState = TutorialStateEnum::Start;
};

struct BuildButtonHoldSignal {
  ButtonHoldState HoldState = ButtonHoldState::StartHold;
};

// Installs the signal bus as a single of `container` and declares the ten signals above.
platform::di::SignalBus& BindSignalBus(platform::di::Container& container);

}  // namespace game::foundation
