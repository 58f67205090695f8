#pragma once
// Shared set-up of the test programs: quiet console log (MORVELL_TEST_LOG=1 shows it), a fresh
// simulated process clock per test, and temporary folders removed afterwards (one of them may be the
// process's data folder meanwhile).
#include <filesystem>
#include <string>

namespace testsupport {

// A folder under the system's temp folder, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A TempDir that is the process's data folder (platform::core::SetDataFolder) while it lives; the
// data folder is unset again before the folder goes.
class TempDataFolder : public TempDir {
 public:
  TempDataFolder();
  ~TempDataFolder();
};

// The content folder of the source tree.
std::filesystem::path ContentDir();

}  // namespace testsupport
