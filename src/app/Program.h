#pragma once
// One run of morvell-builder: set-up, the frame loop and teardown, with the desktop window or headless.
// main() calls RunProgram; the end-to-end tests call it in-process with their own catalog additions.
//
// RunProgram, in this order:
//   1. Refuses an unknown --scene and a --script that cannot be read or has a bad step, before anything
//      starts (one line, exit code 2).
//   2. Takes over Ctrl-C and SIGTERM (StopSignals.h). The desktop opens its window (size --window); a
//      window that cannot open ends the run with its reason (exit code 1), before the data folder is
//      created or anything is written.
//   3. The data folder (--data-dir, else the XDG folder): created, locked for this process (a second
//      instance on the folder is refused: exit code 1, one line naming the folder) and checked for
//      writing (a read-only or full folder: exit code 1, one line naming the folder and the reason,
//      nothing half-written). Then the log file "morvell-builder.log" in it, the process clock (real
//      on the desktop, simulated headless: the wall clock advances with simulated time), headless a
//      fixed random seed, internet reachability (--offline), the URL opener (desktop: xdg-open;
//      headless: recorded only) and the preferences file. Temporary files that interrupted writes left
//      in the folder are removed (logged once with their count).
//   4. The world and its frame driver, the UI event system and the tweens; the game's sound clips and
//      its pooled sound source are registered with the world. The window hooks its events and drawing
//      in and plays the sound. Headless has no window and no audio device: the sounds go to a playback
//      log, and --screenshot is only logged. Headless, answers of real work are settled
//      (platform/core/WorkInFlight.h): simulated time does not pass while the game awaits real work it
//      started (a worker, a file read, an HTTP request, the backend's readiness), up to that work's
//      own deadline, so a headless run repeats itself.
//   5. The run's simulated SDKs (Sdks.h: the backend with --remote-config as its source, analytics,
//      haptics, notifications, store review) are made and bound in the project context, with the
//      desktop's frontend (platform::render::IFrontend, for developer tools) when there is a window;
//      then the project context starts (its
//      installers from the catalog), then the first scene is loaded: "Splash", or the --scene demo
//      scene. A configuration error of the project context ends the run (exit code 1).
//   6. Frames. Headless: fixed steps of 1/fps seconds (--fps, default 60), one after another as fast as
//      the CPU allows. Desktop: the real clock; the window paces the frames (vsync, the application's
//      target frame rate). A --script plays its steps during the frames (ScriptRunner.h).
//   7. The end, when any of these comes first:
//        - --seconds N: N seconds of running (simulated headless, real on the desktop; time spent
//          paused or minimised counts);
//        - headless with a script and without --seconds: the script's last step is done;
//        - headless with neither: 60 simulated seconds (kDefaultHeadlessSeconds);
//        - the window was closed, a script's "quit" step, or the game called Application::Quit;
//        - Ctrl-C or SIGTERM (a second one ends the process at once);
//        - a script step failed;
//        - a scene could not start (its builder threw or its context had a configuration error): one
//          line naming the scene and the error (the container's names the type and the context),
//          exit code 1.
//      Then: --dump-ui is written and --screenshot taken (desktop); the application goes to the
//      background like a phone app being closed (pause true, then focus false: the game saves), then
//      quits: the window lets go of the frame (Detach), Runtime::Shutdown (quit callbacks, every scene
//      unloaded), the project context ends (its save container writes the last saves to disk before
//      it goes), the task scheduler shuts down, the SDKs go, the window closes, preferences are saved,
//      the data folder's lock is released.
// Preferences are also saved on every focus loss.
//
// Exit codes: 0 a normal end (a signal's included); 1 the program could not run (no window, a data
// folder that cannot be written or is in use, a broken set-up) or a script's "expectText" did not
// hold; 2 bad input: an option, the script file or one of its steps, a step naming an object that is
// not there, an unknown --scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/SceneCatalog.h"
#include "platform/render/Frontend.h"

namespace app {

inline constexpr double kDefaultHeadlessSeconds = 60.0;
// The process random source of every headless run.
inline constexpr std::uint64_t kHeadlessRandomSeed = 20240601;

struct RunResult {
  int exitCode = 0;
  std::string error;  // one line for the player when the run failed
};

// Opens the desktop window (size from the options), or returns nullptr with a one-line reason. The
// desktop program passes one over platform::render; the frontend is attached after the UI's hooks.
using FrontendFactory =
    std::function<std::unique_ptr<platform::render::IFrontend>(const Options& options, std::string& error)>;

// `openWindow` is called unless options.headless.
RunResult RunProgram(const Options& options, const SceneCatalog& catalog, const FrontendFactory& openWindow = {});

}  // namespace app
