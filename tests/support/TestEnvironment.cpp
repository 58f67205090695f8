/*
 * Gives tests folders of their own and sets up the process before main runs: a static object turns
 * the console log off, unless the environment asks for it, and adds a listener that replaces the
 * process clock as each test starts.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>

#include "platform/core/BuildInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace testsupport {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The random number keeps programs that run at the same time apart; the counter does so for
  // folders within one program.
  path_ = std::filesystem::temp_directory_path() /
          ("morvell-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code a failed removal is ignored, so the destructor does not throw.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TempDataFolder::TempDataFolder() { platform::core::SetDataFolder(Path()); }

TempDataFolder::~TempDataFolder() { platform::core::SetDataFolder({}); }

std::filesystem::path ContentDir() {
  if (const char* env = std::getenv("MORVELL_CONTENT_DIR")) return env;
  return platform::core::build::kContentDir;
}

namespace {
// Each test starts from a fresh simulated clock.
class FreshClock : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  }
};

struct Register {
  Register() {
    if (!std::getenv("MORVELL_TEST_LOG")) platform::log::SetConsoleEnabled(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshClock);
  }
} registerOnce;
}  // namespace

}  // namespace testsupport
