#pragma once
// Shared set-up of the test programs: quiet console log (MORVELL_TEST_LOG=1 shows it), a fresh
// simulated process clock per test, and temporary folders removed afterwards.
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

// The content folder of the source tree.
std::filesystem::path ContentDir();

}  // namespace testsupport
