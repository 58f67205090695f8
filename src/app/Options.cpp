#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

std::string Usage() {
  return "usage: morvell-builder [--headless] [--data-dir DIR] [--seconds N] [--fps N] [--script FILE]\n"
         "                       [--dump-ui FILE] [--screenshot FILE] [--remote-config FILE|URL] [--offline]\n"
         "                       [--window WxH] [--scene NAME]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      double s = 0;
      if (!ParseDouble(v, s) || s < 0) {
        r.error = "--seconds needs a number of seconds >= 0, got '" + v + "'";
        return r;
      }
      o.seconds = s;
    } else if (a == "--fps") {
      if (!value(v)) return r;
      if (!ParseInt(v, o.fps) || o.fps < 1 || o.fps > 1000) {
        r.error = "--fps needs a whole number from 1 to 1000, got '" + v + "'";
        return r;
      }
      o.fpsGiven = true;
    } else if (a == "--window") {
      if (!value(v)) return r;
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 100 ||
          h < 100 || w > 8192 || h > 8192) {
        r.error = "--window needs WIDTHxHEIGHT between 100 and 8192, got '" + v + "'";
        return r;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      r.error = "unknown option '" + a + "' (try --help)";
      return r;
    }
  }
  return r;
}

}  // namespace app
