#pragma once
// The advertiser id that the ad-mediation SDK reports, for the support e-mail's "Advertising ID" line.
// The advertisement module binds its adapter under it; while nothing is bound the line stays empty.
#include <string>

namespace game::frame {

class IAdvertiserIdProvider {
 public:
  virtual ~IAdvertiserIdProvider() = default;
  virtual std::string AdvertiserId() const = 0;
};

}  // namespace game::frame
