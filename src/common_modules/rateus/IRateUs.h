#pragma once
// The rate-us prompt's seams:
//   IRateConditionalProvider  the value the game supplies (for example the player's level), compared
//                             with the configured threshold;
//   IRateUs                   a platform's way of asking for a rating: MarkRated() starts it, and
//                             OnRateApp is raised once the player rated.
#include "platform/core/Event.h"

namespace game::common_modules::rateus {

class IRateConditionalProvider {
 public:
  virtual ~IRateConditionalProvider() = default;
  virtual int GetConditionalValue() = 0;
};

class IRateUs {
 public:
  virtual ~IRateUs() = default;
  platform::Event<> OnRateApp;
  virtual void MarkRated() = 0;
};

}  // namespace game::common_modules::rateus
