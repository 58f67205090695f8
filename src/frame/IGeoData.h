#pragma once
// The player's country as the IP region lookup found it (GeolocationManager.h):
//   IGeoData: Country and CountryCode texts;
//   IGeoDataAsyncHandler: one lookup; RequestGeoDataAsync completes with the parsed answer, or with
//     the handler's earlier answer (null when there is none) when the lookup fails. It never fails.
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace game::frame {

class IGeoData {
 public:
  virtual ~IGeoData() = default;
  virtual std::string Country() const = 0;
  virtual std::string CountryCode() const = 0;
};

class IGeoDataAsyncHandler {
 public:
  virtual ~IGeoDataAsyncHandler() = default;
  virtual platform::tasks::Task<std::shared_ptr<const IGeoData>> RequestGeoDataAsync() = 0;
};

}  // namespace game::frame
