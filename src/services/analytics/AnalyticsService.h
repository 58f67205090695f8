#pragma once
// AnalyticsService: the one way an analytics event enters the pipeline. It adds the common parameters
// (CommonParametersProvider) and hands the event to every analytics network, in the order the
// container lists them (product, metrics, attribution, social, backend), behind the player's consent.
//
// What a caller may rely on:
//   - Consent gate. Until the first ShareData the player's choice is not known: tracked events are held,
//     with their common parameters as they were when tracked, in a buffer of at most kMaxPendingEvents
//     (later ones are dropped, with one warning). ShareData(true) opens the gate and then sends the held
//     events in order; ShareData(false) drops them. Once the choice is known, events pass only while the
//     gate is open and are dropped (not kept) while it is closed. Nothing reaches a network before
//     consent.
//   - Track(name, parameters): `parameters` may be null. When the event passes, the common parameters
//     are written into the caller's map by key (a common parameter replaces a caller entry of the same
//     name, in place) and the same map goes to every network. A held or dropped event leaves the caller's
//     map unchanged.
//   - No caller is ever broken by analytics: a network that throws from Init, Track or ShareData is
//     logged as an error and the other networks still get the call.
//   - ShareData(consent) logs "Analytics share data with status True|False", sets the gate and passes
//     the choice to every network, each time it is called.
//   - Init() logs "Initialize AnalyticsService." and initialises every network once, in order.
// Main thread only.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/di/Deps.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/IAnalytics.h"

namespace game::services {

class CommonParametersProvider;

class AnalyticsService : public IAnalyticsService {
 public:
  static constexpr std::size_t kMaxPendingEvents = 100;

  using Deps = platform::di::Deps<std::vector<IAnalyticsNetwork*>, CommonParametersProvider&>;
  AnalyticsService(std::vector<IAnalyticsNetwork*> networks, CommonParametersProvider& commonParametersProvider);

  void Init() override;
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;

  bool IsTracking() const { return trackAnalytics_; }
  bool IsConsentKnown() const { return consentKnown_; }
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  void Send(std::string_view eventName, platform::core::ParamMap& parameters);
  void AddCommonParameters(std::string_view eventName, platform::core::ParamMap& parameters);

  std::vector<IAnalyticsNetwork*> networks_;
  CommonParametersProvider& commonParametersProvider_;
  bool trackAnalytics_ = false;
  bool consentKnown_ = false;
  bool pendingOverflowReported_ = false;
  std::vector<HolderItem> pending_;
};

}  // namespace game::services
