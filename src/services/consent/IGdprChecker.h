#pragma once
// The consent check as the rest of the game sees it.
//   CheckGdprPolicy: completes when the player's privacy choices are settled for this launch (the
//     first-run dialog confirmed, or the stored or regional answer applied) and handed to the
//     advertisement and analytics services. The loading flow awaits it before the game scenes load.
//   ShowGdprSettings: opens the privacy settings window; returns at once.
//   CanShowGdpr: whether the settings popup offers its privacy button (the first-run dialog was
//     shown and confirmed).
// Main thread only.
#include "platform/tasks/Task.h"

namespace game::services {

class IGdprChecker {
 public:
  virtual ~IGdprChecker() = default;
  virtual platform::tasks::Task<void> CheckGdprPolicy() = 0;
  virtual void ShowGdprSettings() = 0;
  virtual bool CanShowGdpr() const = 0;
};

}  // namespace game::services
