/*
 * Holds two subscriptions with different lifetimes: remote configuration updates are heard from
 * construction to destruction, focus changes from Initialize to Dispose. listening_ tracks the
 * second, so whichever of Dispose and the destructor comes first removes it.
 */
#include "frame/AppShellStandIn.h"

#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "services/analytics/GameAnalytics.h"

namespace game::frame {

AppShellStandIn::AppShellStandIn(game::common::DataContainer& dataContainer,
                                 game::services::GameAnalytics& gameAnalytics,
                                 game::config::GameRemoteConfig& remoteConfig)
    : dataContainer_(dataContainer), gameAnalytics_(gameAnalytics), remoteConfig_(remoteConfig) {
  // Subscribing here means updates raised before Initialize are logged too.
  remoteConfig_.OnUpdated.Add(this, &AppShellStandIn::OnRemoteConfigUpdated);
}

AppShellStandIn::~AppShellStandIn() {
  // Needs no flag because the constructor always subscribes; the configuration must therefore
  // outlive this object.
  remoteConfig_.OnUpdated.Remove(this, &AppShellStandIn::OnRemoteConfigUpdated);
  if (listening_) platform::engine::GetApplication().FocusChanged.Remove(this, &AppShellStandIn::OnFocus);
}

void AppShellStandIn::Initialize() {
  gameAnalytics_.Init();
  platform::engine::GetApplication().FocusChanged.Add(this, &AppShellStandIn::OnFocus);
  listening_ = true;
}

void AppShellStandIn::Dispose() {
  if (listening_) platform::engine::GetApplication().FocusChanged.Remove(this, &AppShellStandIn::OnFocus);
  // Keeps the destructor from removing the focus handler a second time.
  listening_ = false;
  dataContainer_.Save();
}

void AppShellStandIn::OnFocus(bool hasFocus) {
  if (!hasFocus) dataContainer_.Save();
}

void AppShellStandIn::OnRemoteConfigUpdated(bool fromServer) {
  platform::log::Info("Remote config updated (from the server: {})", fromServer);
}

}  // namespace game::frame
