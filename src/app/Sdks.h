#pragma once
// The simulated SDKs of one run. The program makes them once the data folder, the clock and the
// preferences are set, binds the bundle in the project context ahead of the game's installers (which
// take their SDK from it while they install), and keeps it until the project context has ended.
//   backend    the app-backend SDK: remote configuration served from --remote-config FILE|URL (none:
//              every fetch fails and the game runs on its defaults); the values it activates are kept
//              in <data folder>/backend for the next run.
//   analytics  the SDKs of the five analytics networks, writing <data folder>/analytics/<network>.jsonl;
//              the backend's analytics holds its events until the game sets its consent switch.
//   ads        the ad-mediation SDK, from content/Settings/AdsSdk.json; headless, a shown ad ends by
//              itself when its time is up (the desktop waits for the player to close it).
//   haptics    the haptic engine; the desktop writes every pulse to the log.
//   notifications  the phone's local notifications: what the game schedules and cancels goes to
//              <data folder>/notifications.jsonl.
//   review     the store's in-app review, from content/Settings/StoreReview.json; the desktop shows its
//              review card (headless, a flow ends by itself after its frames).
// Headless, the backend's readiness delay passes on the game clock, as simulated time; the check itself
// and the remote configuration's read are real work in flight that the run waits for
// (platform/core/WorkInFlight.h).
#include "app/Options.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/review/StoreReview.h"

namespace app {

struct Sdks {
  explicit Sdks(const Options& options);
  Sdks(const Sdks&) = delete;
  Sdks& operator=(const Sdks&) = delete;

  platform::sdk::BackendSdk backend;
  platform::sdk::AnalyticsSdks analytics;
  platform::sdk::Haptics haptics;
  platform::sdk::AdsSdk ads;
  platform::sdk::LocalNotifications notifications;
  platform::sdk::StoreReview review;
};

}  // namespace app
