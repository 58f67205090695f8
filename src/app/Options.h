#pragma once
// The program's command line:
//   morvell-builder [--headless] [--data-dir DIR] [--seconds N] [--fps N] [--script FILE]
//                   [--dump-ui FILE] [--screenshot FILE] [--remote-config FILE|URL] [--offline]
//                   [--window WxH] [--scene NAME] [--help] [--version]
// ParseOptions never exits: a bad command line comes back as an error text of one line, which
// main() prints before exiting with code 2. Help() is what --help prints: every option with its
// meaning (the README's table) and the demo scenes --scene knows.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;            // empty: the XDG data folder
  std::optional<double> seconds;  // end the run after this much play time
  int fps = 60;                   // headless frame rate
  bool fpsGiven = false;
  std::string script;        // UI automation steps (JSON)
  std::string dumpUi;        // write the UI tree here on exit
  std::string screenshot;    // PNG of the last frame on exit
  std::string remoteConfig;  // FILE or http(s) URL
  bool offline = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::string scene;  // a demo scene instead of the game
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();
std::string Help(const std::vector<std::string>& demoScenes);

}  // namespace app
