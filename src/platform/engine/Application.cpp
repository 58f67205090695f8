/*
 * Passes application facts and URLs through platform::core, and turns focus and pause changes into
 * notifications for the world.
 */
#include "platform/engine/Application.h"

#include "platform/core/AppInfo.h"
#include "platform/core/UrlOpener.h"
#include "platform/engine/World.h"

namespace platform::engine {

std::string Application::Version() { return core::AppInfo::Version(); }
std::string Application::Platform() { return core::AppInfo::PlatformName(); }

InternetReachability Application::GetInternetReachability() {
  // The source only answers yes or no, so any connection is reported as local area and carrier
  // data never is.
  return core::AppInfo::InternetReachable() ? InternetReachability::ReachableViaLocalAreaNetwork
                                            : InternetReachability::NotReachable;
}

bool Application::OpenURL(std::string_view url) { return core::UrlOpener::Open(url); }

void Application::SetFocus(bool hasFocus) {
  if (focused_ == hasFocus) return;
  // Stored before the broadcast, so handlers already read the new value and a repeated call from
  // one of them stops at the check above.
  focused_ = hasFocus;
  world_.BroadcastFocus(hasFocus);
  FocusChanged.Raise(hasFocus);
}

void Application::SetPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.BroadcastPause(paused);
  PauseChanged.Raise(paused);
}

void Application::EnterBackground() {
  SetPause(true);
  SetFocus(false);
}

void Application::ReturnToForeground() {
  SetPause(false);
  SetFocus(true);
}

Application& GetApplication() { return World::Current().GetApplication(); }

}  // namespace platform::engine
