/*
 * Ties saving to the application's life: focus loss and disposal both end in a save of the shared
 * data container. The listening_ flag pairs one subscription with one removal, so Dispose and the
 * destructor can both run StopListening without removing twice.
 */
#include "frame/AppController.h"

#include <memory>

#include "common/DataContainer.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/data/PlayerData.h"
#include "services/analytics/GameAnalytics.h"

namespace game::frame {

AppController::AppController(MonoEventsBroadcaster& monoEventsBroadcaster, common::DataContainer& dataContainer,
                             services::GameAnalytics& gameAnalytics)
    : monoEventsBroadcaster_(&monoEventsBroadcaster), dataContainer_(dataContainer), gameAnalytics_(gameAnalytics) {}

// Covers destruction without Dispose; it only detaches the handler and saves nothing.
AppController::~AppController() { StopListening(); }

void AppController::Initialize() {
  monoEventsBroadcaster_->ApplicationFocusHandled.Add(this, &AppController::OnApplicationFocus);
  listening_ = true;
  gameAnalytics_.Init();
  dataContainer_.RegisterSaveable(std::make_unique<gameplay::PlayerData>());
}

void AppController::Dispose() {
  StopListening();
  dataContainer_.Save();
}

void AppController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) dataContainer_.Save();
}

void AppController::StopListening() {
  if (!listening_) return;
  // Cleared before the broadcaster is looked up, so a later call returns early even when the
  // broadcaster is gone.
  listening_ = false;
  // The broadcaster's object may already be gone at teardown; its events went with it.
  if (MonoEventsBroadcaster* broadcaster = monoEventsBroadcaster_.Get())
    broadcaster->ApplicationFocusHandled.Remove(this, &AppController::OnApplicationFocus);
}

}  // namespace game::frame
