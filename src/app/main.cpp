// morvell-builder: the desktop game, or with --headless the same game without window or sound.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/core/BuildInfo.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "morvell-builder: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s %s\n", platform::core::build::kProductName, platform::core::build::kVersion);
    return 0;
  }
  return 0;
}
