#pragma once
// The process log: levels debug, info, warning and error over spdlog, synchronous, flushed on warning.
// Messages go to the console and, once OpenFile() was called, to a file in the data folder.
//
// Format strings are compile-time fmt strings ("{}" placeholders); a runtime text is always passed
// as an argument, never as the format, so outside input cannot change what is formatted.
// Tests capture what was logged with LogCapture.
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace platform::log {

enum class Level { Debug, Info, Warning, Error };

// Writes one already-formatted line. Thread-safe.
void Write(Level level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Write(Level::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

// Logs an exception as an error with its full text, prefixed by where it was caught.
void Exception(std::string_view where, const std::exception_ptr& error);
// The text of an exception (what() for std::exception, a fixed text otherwise).
std::string Describe(const std::exception_ptr& error);

// Adds a file sink (appending) at path; creates the folder. Safe to call again with another path.
void OpenFile(const std::filesystem::path& path);
// Lowest level written to the console (default Info; Debug with --verbose or in debug builds).
void SetConsoleLevel(Level level);
// Turns console output off and on (tests keep it quiet unless MORVELL_TEST_LOG is set).
void SetConsoleEnabled(bool enabled);

struct Entry {
  Level level;
  std::string text;
};

// Records every line written while it lives (nested captures each see all lines). For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> Entries() const;
  // True when some line at `level` or above contains `needle`.
  bool Contains(std::string_view needle, Level atLeast = Level::Debug) const;
  int Count(Level level) const;
  void Clear();

 private:
  friend void Write(Level, std::string_view);
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace platform::log
