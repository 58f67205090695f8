/*
 * Turns the argument list into Options and holds the usage and help texts. ParseOptions walks the
 * list once from left to right, and an option that takes a value consumes the argument after it.
 * The first problem ends the walk with an error text, while options read before it stay filled in,
 * so callers check Ok() before using them. A repeated option overwrites its earlier value. The
 * texts and the parser share no table: a new option has to be added to Usage, Help and the chain
 * in ParseOptions.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// The whole text has to be the number: "60x" stops before the end and fails, and so do an empty
// text, "+60" and " 60", as from_chars skips neither a plus sign nor spaces. A failure can still
// have changed out: "60x" leaves 60 in it.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // from_chars also reads "inf" and "nan", which the last test turns away. An exponent is fine:
  // "1e3" is 1000.
  return ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

std::string Usage() {
  return "usage: morvell-builder [--headless] [--data-dir DIR] [--seconds N] [--fps N] [--script FILE]\n"
         "                       [--dump-ui FILE] [--screenshot FILE] [--remote-config FILE|URL] [--offline]\n"
         "                       [--window WxH] [--scene NAME] [--help] [--version]\n";
}

std::string Help(const std::vector<std::string>& demoScenes) {
  std::string text = Usage() +
                     "\n"
                     "Morvell Builder: build 3D models block by block. Without options the game opens its window.\n"
                     "\n"
                     "Options:\n"
                     "  --headless              No window and no audio device; fixed-step frames as fast as the CPU\n"
                     "                          allows; the clocks advance with simulated time, which waits for the\n"
                     "                          real work the game started, so a headless run repeats itself.\n"
                     "  --data-dir DIR          Where saves, preferences and logs live (default\n"
                     "                          $XDG_DATA_HOME/morvell-builder or ~/.local/share/morvell-builder).\n"
                     "                          One game at a time can use a data folder.\n"
                     "  --seconds N             End after N seconds of running (simulated headless, real on the\n"
                     "                          desktop), like a player sending the game to the background and\n"
                     "                          closing it. Ctrl-C and SIGTERM end a run the same way.\n"
                     "  --fps N                 Frame rate of the headless loop (default 60).\n"
                     "  --script FILE           Play UI automation steps from a JSON file.\n"
                     "  --dump-ui FILE          Write the visible UI tree as JSON on exit.\n"
                     "  --screenshot FILE       Save a PNG of the last frame on exit (desktop).\n"
                     "  --remote-config FILE|URL  Serve remote configuration from a local JSON file or an\n"
                     "                          HTTP(S) URL.\n"
                     "  --offline               Behave as if the internet were not reachable.\n"
                     "  --window WxH            Window size (default 540x960).\n"
                     "  --scene NAME            Start a demo scene instead of the game.\n"
                     "  --help                  Print this help and exit.\n"
                     "  --version               Print the version and exit.\n"
                     "\n"
                     "Demo scenes:";
  if (demoScenes.empty()) text += " none";
  std::string line;
  for (const std::string& name : demoScenes) {
    // The 2 counts the space before the name and the one added after the line break, so no printed
    // line passes 96 columns unless a single name is too long. With 80 characters in line, a name
    // of 14 still fits and one of 15 starts a new line.
    if (!line.empty() && line.size() + name.size() + 2 > 96) {
      text += "\n " + line;
      line.clear();
    }
    line += " " + name;
  }
  // The loop writes a line only when the next name does not fit, so the last one is still waiting
  // here.
  if (!line.empty()) text += "\n " + line;
  text +=
      "\n\n"
      "Exit codes: 0 a normal end; 1 the program could not run or a script's check failed; 2 bad input.\n";
  return text;
}

// Expects the arguments without the program's name, which would be refused as an unknown option.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it as an option: for "--fps 30" at 0 and
    // 1, the loop goes on at 2. An empty value counts as none, and one that begins with dashes is
    // taken as it is.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--help" || a == "-h") {
      // Only a flag: the walk goes on, so a bad option after --help is still an error.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--script") {
      if (!value(o.script)) return r;
    } else if (a == "--dump-ui") {
      if (!value(o.dumpUi)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--remote-config") {
      if (!value(o.remoteConfig)) return r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--seconds") {
      if (!value(v)) return r;
      // Parsed into a local, so o.seconds stays unset until the number has passed. Zero is
      // allowed.
      double s = 0;
      if (!ParseDouble(v, s) || s < 0) {
        r.error = "--seconds needs a number of seconds >= 0, got '" + v + "'";
        return r;
      }
      o.seconds = s;
    } else if (a == "--fps") {
      if (!value(v)) return r;
      // Zero has to be refused because the headless loop divides by this number. The parse writes
      // straight into o.fps, so "5000" is left there along with the error.
      if (!ParseInt(v, o.fps) || o.fps < 1 || o.fps > 1000) {
        r.error = "--fps needs a whole number from 1 to 1000, got '" + v + "'";
        return r;
      }
      // Tells an explicit "--fps 60" from the default of 60.
      o.fpsGiven = true;
    } else if (a == "--window") {
      if (!value(v)) return r;
      const auto x = v.find('x');
      int w = 0, h = 0;
      // The test for a missing x comes first, as x + 1 would wrap round to 0 without one.
      // Splitting at the first x makes "540x960x2" fail, because "960x2" is not a whole number.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 100 ||
          h < 100 || w > 8192 || h > 8192) {
        r.error = "--window needs WIDTHxHEIGHT between 100 and 8192, got '" + v + "'";
        return r;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      // "--fps=30" ends here too, since a value is accepted only as an argument of its own.
      r.error = "unknown option '" + a + "' (try --help)";
      return r;
    }
  }
  return r;
}

}  // namespace app
