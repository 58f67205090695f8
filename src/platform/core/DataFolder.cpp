/*
 * Works out where data and content live on disk and wraps the file operations done there. Paths
 * are rebuilt from the override, the environment or the executable's location on each call, so a
 * changed override takes effect at the next call. Filesystem errors come back as FileResult,
 * nullopt or an error string instead of exceptions.
 */
#include "platform/core/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/core/BuildInfo.h"
#include "platform/core/Clock.h"

namespace platform::core {
namespace {

constexpr const char* kAppFolder = "morvell-builder";

// Guards dataOverride, which DataFolder copies out under the lock.
std::mutex folderMutex;
std::filesystem::path dataOverride;

std::filesystem::path ExecutableFolder() {
  // If the link cannot be read, the working folder stands in for the executable's folder.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

// Pads to two digits so the stamps in file names keep a fixed width: 7 gives "07", 12 stays "12".
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string CompactUtc(const DateTime& t) {
  return std::to_string(t.Year()) + TwoDigits(t.Month()) + TwoDigits(t.Day()) + "T" + TwoDigits(t.Hour()) +
         TwoDigits(t.Minute()) + TwoDigits(t.Second()) + "Z";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kAppFolder;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  return std::filesystem::path(kAppFolder);
}

std::filesystem::path DataFolder() {
  {
    std::lock_guard lock(folderMutex);
    if (!dataOverride.empty()) return dataOverride;
  }
  return DefaultDataFolder();
}

void SetDataFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(folderMutex);
  dataOverride = folder;
}

std::filesystem::path SavesFolder() { return DataFolder() / "Saves"; }

std::filesystem::path ContentFolder() {
  if (const char* env = std::getenv("MORVELL_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(build::kContentDir, ec)) return build::kContentDir;
  // The ".." is resolved on the text alone, without looking at the disk: /opt/x/bin gives
  // /opt/x/share and so on.
  return (ExecutableFolder() / ".." / "share" / kAppFolder / "content").lexically_normal();
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  // On Linux a folder can be opened for reading and fails only later, so it is ruled out first to
  // give a clear message.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = path.string() + " is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

FileResult WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  return AtomicFile::Write(path, text);
}

bool Exists(const std::filesystem::path& path) {
  // The error_code overload does not throw on a filesystem error; a path that cannot be examined
  // counts as absent.
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

FileResult CreateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Success is judged by ec, because create_directories also returns false when the folder is
  // already there.
  if (ec) return FileResult::Failure("cannot create the folder " + folder.string() + ": " + ec.message());
  return FileResult::Ok();
}

FileResult DeleteFolder(const std::filesystem::path& folder) {
  // remove_all looks at each entry with symlink_status: a link is unlinked, never descended into.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (ec) return FileResult::Failure("cannot delete " + folder.string() + ": " + ec.message());
  return FileResult::Ok();
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error) {
  const std::string base = path.string() + ".corrupt-" + CompactUtc(GetClock().UtcNow());
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path target = n == 0 ? base : base + "-" + std::to_string(n);
    std::error_code ec;
    // rename would silently replace an existing file, so a taken name is skipped. symlink_status
    // does not follow links, so a dangling link counts as taken too. The names tried are the base,
    // then "-1" up to "-999".
    if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(path, target, ec);
    if (ec) {
      if (error) *error = "cannot move " + path.string() + " aside: " + ec.message();
      return std::nullopt;
    }
    return target;
  }
  if (error) *error = "cannot move " + path.string() + " aside: too many earlier copies";
  return std::nullopt;
}

}  // namespace platform::core
