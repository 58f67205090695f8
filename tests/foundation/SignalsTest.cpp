/*
 * Checks the signal bus that BindSignalBus sets up in a container: which signals it declares, how
 * they are delivered and what their payloads hold by default. A signal type has to be declared
 * before it can be fired, whether or not anyone subscribes to it. Fire hands the payload to the
 * subscribers of that exact type, and the tests collect what arrives in local vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Signals.h"
#include "platform/di/Container.h"
#include "platform/di/Error.h"

using namespace game::foundation;
namespace di = platform::di;

TEST(Signals, BindSignalBusDeclaresTheTenSignalsInOrder) {
  di::Container container("Project");
  di::SignalBus& bus = BindSignalBus(container);
  // Compares addresses, so the container must hand out the very bus that was returned and not a
  // second one.
  EXPECT_EQ(&container.Resolve<di::SignalBus>(), &bus);
  const std::vector<di::TypeId> expected = {
      di::TypeId::Of<OnButtonViewClickSignal>(),   di::TypeId::Of<OnChooseModelTutorial>(),
      di::TypeId::Of<OnTapButtonTutorial>(),       di::TypeId::Of<OnTapScreenTutorial>(),
      di::TypeId::Of<OnHoldButtonTutorial>(),      di::TypeId::Of<MonetizationPopupAcceptedSignal>(),
      di::TypeId::Of<OnStartLoadingFinished>(),    di::TypeId::Of<OnOpenTimeTravelTutorial>(),
      di::TypeId::Of<OnClaimTimeTravelTutorial>(), di::TypeId::Of<BuildButtonHoldSignal>(),
  };
  // Vector equality makes the order count as well as the contents, so a signal that is added,
  // removed or moved in the binding needs the same change in this list.
  EXPECT_EQ(bus.DeclaredSignals(), expected);
}

TEST(Signals, PayloadsReachTheirSubscribersAndNobodyElse) {
  di::Container container("Project");
  di::SignalBus& bus = BindSignalBus(container);
  // Nobody listens: not an error.
  bus.Fire(OnHoldButtonTutorial{TutorialStateEnum::Finish});
  bus.Fire(OnStartLoadingFinished{});

  std::vector<std::string> clicked;
  std::vector<MonetizationAcceptedSignalSources> sources;
  bus.Subscribe<OnButtonViewClickSignal>([&](const OnButtonViewClickSignal& s) { clicked.push_back(s.Id); });
  bus.Subscribe<MonetizationPopupAcceptedSignal>(
      [&](const MonetizationPopupAcceptedSignal& s) { sources.push_back(s.Source()); });
  for (const char* id : {"wall", "roof"}) {
    OnButtonViewClickSignal signal;
    signal.Id = id;
    bus.Fire(signal);
  }
  bus.Fire(MonetizationPopupAcceptedSignal(MonetizationAcceptedSignalSources::X5));
  // Clicks arrive in firing order. The monetization signal adds nothing here, just as the clicks
  // add nothing to sources.
  EXPECT_EQ(clicked, (std::vector<std::string>{"wall", "roof"}));
  EXPECT_EQ(sources, std::vector<MonetizationAcceptedSignalSources>{MonetizationAcceptedSignalSources::X5});

  struct NotDeclared {};
  // Unlike a declared signal that has no listener, an undeclared type is an error.
  EXPECT_THROW(bus.Fire(NotDeclared{}), di::Error);
}

// Pins the numeric values of some enumerators, so reordering them or inserting a new one before
// them fails here.
TEST(Signals, PayloadDefaultsAndEnumerationValues) {
  EXPECT_EQ(OnTapScreenTutorial{}.TutorialState, TutorialStateEnum::Start);
  EXPECT_EQ(static_cast<int>(TutorialStateEnum::Finish), 1);
  EXPECT_EQ(static_cast<int>(MonetizationAcceptedSignalSources::ParachuteGift), 2);
  EXPECT_EQ(static_cast<int>(ButtonHoldState::StopHold), 1);
  EXPECT_EQ(BuildButtonHoldSignal{}.HoldState, ButtonHoldState::StartHold);
}
