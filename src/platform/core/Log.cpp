/*
 * Sends each log line, under one mutex, to the console logger, the file logger if one is open, and
 * the registered captures. Write is the single way in: Exception and the failure path of OpenFile
 * end there too. The shared State is built on first use, and a LogCapture enters its list on
 * construction and leaves it on destruction. Locks are taken in one order, the State mutex and
 * then a capture's own, while the capture's readers take only the second.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform::log {
namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  bool consoleEnabled = true;
  std::vector<LogCapture*> captures;
};

State& GetState() {
  static State* state = [] {
    auto* s = new State();  // never destroyed: logging stays usable during static teardown
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    s->console = std::make_shared<spdlog::logger>("console", sink);
    s->console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    s->console->set_level(spdlog::level::info);
    s->console->flush_on(spdlog::level::warn);
    return s;
  }();
  return *state;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  // Reached only by a number cast to Level that matches no enumerator.
  return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", text);
  if (s.file) s.file->log(ToSpd(level), "{}", text);
  // Captures ignore the console switch and level: with the console at Info, a Debug line is still
  // recorded here.
  for (LogCapture* capture : s.captures) {
    std::lock_guard captureLock(capture->mutex_);
    capture->entries_.push_back({level, std::string(text)});
  }
}

std::string Describe(const std::exception_ptr& error) {
  // std::rethrow_exception requires a non-null pointer, so the empty case has to leave first.
  if (!error) return "no exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Exception(std::string_view where, const std::exception_ptr& error) {
  Write(Level::Error, fmt::format("{}: {}", where, Describe(error)));
}

void OpenFile(const std::filesystem::path& path) {
  State& s = GetState();
  std::error_code ec;
  // The error code is ignored on purpose of flow: if the folder is unusable, opening the sink
  // below throws and is reported there.
  std::filesystem::create_directories(path.parent_path(), ec);
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
    auto logger = std::make_shared<spdlog::logger>("file", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    logger->set_level(spdlog::level::debug);
    logger->flush_on(spdlog::level::warn);
    // Taken only once the new logger is complete, so a failed open keeps the previous file in use.
    // The guard is released before the catch block runs, which matters because Write locks the
    // same non-recursive mutex.
    std::lock_guard lock(s.mutex);
    s.file = std::move(logger);
  } catch (const std::exception& e) {
    Write(Level::Warning, fmt::format("Cannot open the log file {}: {}", path.string(), e.what()));
  }
}

void SetConsoleLevel(Level level) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
}

LogCapture::LogCapture() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  // Removes only this pointer, so captures may end in any order. Holding the State mutex makes the
  // destructor wait for a Write that is still appending to this capture.
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<Entry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(std::string_view needle, Level atLeast) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // Compares by the enumerators' declared order: atLeast Warning accepts Warning and Error. An
    // empty needle is found in every text.
    return e.level >= atLeast && e.text.find(needle) != std::string::npos;
  });
}

int LogCapture::Count(Level level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace platform::log
