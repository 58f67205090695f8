#pragma once
// The application as the game sees it: version, platform, frame rate, quitting, focus and pause.
//
// Facts come from platform::core::AppInfo (version from the build, platform, internet reachability as
// a setting); OpenURL goes through core::UrlOpener (http, https and mailto only).
//
// Focus and pause are raised by the window (desktop) or by the headless runner and tests, to every
// active and enabled component (OnApplicationFocus / OnApplicationPause, in the order the components
// were added) and then to FocusChanged / PauseChanged. The application starts focused and not paused;
// a call that changes nothing raises nothing, so there is never a focus gain before a loss.
//   - EnterBackground (the window minimised or hidden, the end of a timed run): pause true, then focus
//     false. Pause comes first, so what the game does on pause is done before the save on focus loss.
//   - ReturnToForeground (restored): pause false, then focus true.
// While paused the frame runs no game ticks (Runtime). A click on another window changes nothing: the
// window reports only minimise, hide and restore.
//
// Quit() asks the frame driver to stop; Runtime::Shutdown raises OnApplicationQuit and Quitting.
// IsPlaying is false in the authoring tools: components added then get Reset().
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace platform::engine {

class World;

enum class InternetReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Application {
 public:
  explicit Application(World& world) : world_(world) {}

  static std::string Version();
  static std::string Platform();
  static InternetReachability GetInternetReachability();
  static bool OpenURL(std::string_view url);

  bool IsPlaying() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }

  // Frames per second the frame driver aims at; -1 is the platform default (60).
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  bool HasFocus() const { return focused_; }
  bool IsPaused() const { return paused_; }
  void SetFocus(bool hasFocus);
  void SetPause(bool paused);
  void EnterBackground();
  void ReturnToForeground();

  Event<bool> FocusChanged;
  Event<bool> PauseChanged;
  Event<> Quitting;

 private:
  World& world_;
  bool playing_ = true;
  int targetFrameRate_ = -1;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

Application& GetApplication();

}  // namespace platform::engine
