#pragma once
// The player's key-value preferences, like the engine's player prefs: ints, floats and strings under
// text keys, kept in "preferences.json" in the data folder. Callers store bools as 1 and 0.
//
// What a caller may rely on:
//   - A key holds one value of one kind; setting it with another kind replaces it. A get of a missing
//     key or of a key of another kind returns the caller's default (GetInt of a string gives the
//     default, as does GetFloat of an int).
//   - Changes are written behind: within `writeDelay` (1 s) of the first change not yet on disk, a
//     worker thread of the store saves, with every change made meanwhile (one write for a burst of
//     changes), so a process killed soon after loses little. Save() writes at once (focus loss, exit).
//     Each write is the whole file, atomically (AtomicFile); nothing is written when nothing changed
//     since the last load or save (setting a key to the value it already has is no change). A failed
//     save is logged, returned, and the changes stay pending: the next change or Save() tries again.
//     The destructor stops the worker and writes what is still pending.
//   - Loading happens in the constructor. A missing file is an empty store. A file that cannot be
//     read or parsed, or whose top level is not an object, is moved aside
//     ("preferences.json.corrupt-<UTC time>"), an error is logged and the store starts empty; single
//     entries of a kind the store does not keep (null, bool, arrays, objects, integers outside 32
//     bits) are dropped with a warning. Nothing the player had is overwritten unseen.
//   - File form: one JSON object, keys sorted, ints as JSON integers, floats as JSON numbers with a
//     fraction ("2.0"), strings as JSON strings. Floats that are not finite cannot be stored in JSON:
//     they are written as null and so are gone after the next load.
//   - Thread-safe.
//
// The game reaches the process store through GetPreferences(), which opens
// DataFolder()/"preferences.json" on first use; set the data folder before that, or install a store
// with SetPreferences (tests, the program's start-up).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/core/AtomicFile.h"

namespace platform::core {

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";
  static constexpr std::chrono::milliseconds kWriteDelay{1000};

  explicit Preferences(std::filesystem::path file, std::chrono::milliseconds writeDelay = kWriteDelay);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes; Ok and no write when there are none.
  FileResult Save();
  bool HasPendingChanges() const;
  // Files this store wrote (by Save and by the worker).
  std::uint64_t Writes() const;
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Put(std::string_view key, Value value);
  // Under mutex_: counts a change and has the worker write it by its due time.
  void Changed();
  void WriteBehind();

  std::filesystem::path file_;
  const std::chrono::milliseconds writeDelay_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  std::uint64_t version_ = 0;       // changes made
  std::uint64_t savedVersion_ = 0;  // changes on disk
  std::uint64_t writes_ = 0;
  std::optional<std::chrono::steady_clock::time_point> dueAt_;  // of the worker's next write
  bool stopping_ = false;
  std::condition_variable wake_;
  std::thread worker_;     // started with the first change
  std::mutex writeMutex_;  // one write at a time
};

Preferences& GetPreferences();
void SetPreferences(std::unique_ptr<Preferences> preferences);

}  // namespace platform::core
