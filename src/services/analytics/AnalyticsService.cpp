/*
 * Gates events on consent, completes them with the common parameters and fans them out to the
 * networks. Track takes one of three paths: hold a completed copy while consent is unknown, drop
 * when it is refused, or complete the caller's map and send it. The first ShareData call settles
 * what happens to the held copies. Each network call has its own catch, so one failure does not
 * stop the loop.
 */
#include "services/analytics/AnalyticsService.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/di/TypeId.h"
#include "services/analytics/CommonParametersProvider.h"

namespace game::services {

namespace {

// The class name of a network without its namespace, for the log.
std::string NetworkName(IAnalyticsNetwork* network) {
  // Dereferencing inside typeid yields the network's real class, and needs a non-null pointer. For
  // "game::services::BackendAnalyticsNetwork" the last "::" is at index 14, so the text from index
  // 16 is kept.
  std::string name = platform::di::Demangle(typeid(*network));
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

// The networks are kept as plain pointers and not deleted here, so they must outlive the service.
AnalyticsService::AnalyticsService(std::vector<IAnalyticsNetwork*> networks,
                                   CommonParametersProvider& commonParametersProvider)
    : networks_(std::move(networks)), commonParametersProvider_(commonParametersProvider) {}

void AnalyticsService::Init() {
  platform::log::Info("Initialize AnalyticsService.");
  for (IAnalyticsNetwork* network : networks_) {
    const std::string name = NetworkName(network);
    platform::log::Info("Initialize Analytics Network: {}", name);
    try {
      network->Init();
    } catch (...) {
      platform::log::Error("Initialization failed for network: {} \n with exception {}", name,
                           platform::log::Describe(std::current_exception()));
    }
  }
}

void AnalyticsService::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  if (!consentKnown_) {
    // With a limit of 100, the 101st event is the first one dropped. The flag keeps later drops
    // silent.
    if (pending_.size() >= kMaxPendingEvents) {
      if (!pendingOverflowReported_) {
        pendingOverflowReported_ = true;
        platform::log::Warning("Analytics: consent not known yet, more than {} events held; {} is dropped",
                               kMaxPendingEvents, eventName);
      }
      return;
    }
    HolderItem item{std::string(eventName), parameters ? *parameters : platform::core::ParamMap{}};
    // Completing the copy now fixes the timestamp and balances at the moment of tracking.
    AddCommonParameters(eventName, item.Parameters);
    pending_.push_back(std::move(item));
    return;
  }
  if (!trackAnalytics_) return;
  platform::core::ParamMap empty;
  platform::core::ParamMap& map = parameters ? *parameters : empty;
  AddCommonParameters(eventName, map);
  Send(eventName, map);
}

void AnalyticsService::ShareData(bool consent) {
  platform::log::Info("Analytics share data with status {}", consent ? "True" : "False");
  trackAnalytics_ = consent;
  // Must be read before consentKnown_ is set, or the first answer could not be told from a later
  // one.
  const bool firstAnswer = !consentKnown_;
  consentKnown_ = true;
  for (IAnalyticsNetwork* network : networks_) {
    try {
      network->ShareData(consent);
    } catch (...) {
      platform::log::Error("Share data failed for network: {} \n with exception {}", NetworkName(network),
                           platform::log::Describe(std::current_exception()));
    }
  }
  if (!firstAnswer) return;
  // Moving the events to a local first means that the replay does not walk the member list. The
  // networks have already been told the choice by now.
  std::vector<HolderItem> held = std::move(pending_);
  pending_.clear();
  if (!consent) return;
  // Uses Send, not Track, because the common parameters are already in the item and adding them
  // again would overwrite the original timestamp.
  for (HolderItem& item : held) Send(item.EventName, item.Parameters);
}

// Networks share one mutable map, so a change made by one is seen by those after it.
void AnalyticsService::Send(std::string_view eventName, platform::core::ParamMap& parameters) {
  for (IAnalyticsNetwork* network : networks_) {
    try {
      network->Track(eventName, &parameters);
    } catch (...) {
      platform::log::Error("Tracking {} failed for network: {} \n with exception {}", eventName, NetworkName(network),
                           platform::log::Describe(std::current_exception()));
    }
  }
}

void AnalyticsService::AddCommonParameters(std::string_view eventName, platform::core::ParamMap& parameters) {
  // A failure here must not lose the event: it goes on with what it has.
  try {
    for (const auto& entry : commonParametersProvider_.GetCommonParameters(eventName)) {
      parameters.Set(entry.key, entry.value);
    }
  } catch (...) {
    platform::log::Error("Analytics: common parameters of {} failed: {}", eventName,
                         platform::log::Describe(std::current_exception()));
  }
}

}  // namespace game::services
