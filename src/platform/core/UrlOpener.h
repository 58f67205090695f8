#pragma once
// Opening web pages and mail links outside the game, and escaping texts for URLs.
//
// UrlOpener::Open(url) accepts only http, https and mailto URLs (scheme case-insensitive) without
// control characters; anything else is logged as an error and refused (false). What happens to an
// accepted URL depends on the mode:
//   - Desktop: `xdg-open <url>` is started with posix_spawnp and an argument vector, never through a
//     shell, so nothing in the URL is interpreted; the opener does not wait for it (a background
//     thread reaps it). False when the program cannot be started.
//   - Record (the default, for headless runs and tests): the URL is only recorded; Opened() lists them.
// Tests may replace the spawner of Desktop mode to see the argument vector it would start.
// Thread-safe.
//
// EscapeUrl(text): URL form escaping, then every "+" replaced by "%20": ASCII letters, digits and
// "*-._" stay, every other byte becomes "%XX" (upper-case hex) and a space becomes "%20".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::core {

class UrlOpener {
 public:
  enum class Mode { Desktop, Record };
  // Starts argv[0] with argv, not waiting for it; false when it cannot be started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  static bool Open(std::string_view url);
  static bool IsAllowed(std::string_view url);

  static void SetMode(Mode mode);
  static Mode GetMode();
  static std::vector<std::string> Opened();
  static void ClearOpened();

  // Empty: back to SpawnDetached.
  static void SetSpawner(Spawner spawner);
  // The real spawner: posix_spawnp with the process environment, stdin from /dev/null.
  static bool SpawnDetached(const std::vector<std::string>& argv);
};

std::string EscapeUrl(std::string_view text);

}  // namespace platform::core
