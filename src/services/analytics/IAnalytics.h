#pragma once
// The interfaces of the analytics pipeline.
//
//   IAnalytics         Track(eventName, parameters): hand one event on. `parameters` may be null (an
//                      event without parameters); an implementation never keeps the pointer.
//   IShareData         ShareData(consent): the player's analytics choice.
//   IAnalyticsNetwork  one analytics network over one SDK: Init() once at start-up, then Track and
//                      ShareData, called only by the analytics service.
//   IAnalyticsService  the consent-gated fan-out to every network (AnalyticsService.h).
// All calls come on the main thread, except where a network says otherwise.
#include <string_view>

#include "platform/core/ParamMap.h"

namespace game::services {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Track(std::string_view eventName, platform::core::ParamMap* parameters) = 0;
};

class IShareData {
 public:
  virtual ~IShareData() = default;
  virtual void ShareData(bool consent) = 0;
};

class IAnalyticsNetwork : public IAnalytics, public IShareData {
 public:
  virtual void Init() = 0;
};

class IAnalyticsService : public IAnalyticsNetwork {};

}  // namespace game::services
