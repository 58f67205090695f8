#pragma once
// The player's key-value preferences, like the engine's player prefs: ints, floats and strings under
// text keys, kept in "preferences.json" in the data folder. Callers store bools as 1 and 0.
//
// What a caller may rely on:
//   - A key holds one value of one kind; setting it with another kind replaces it. A get of a missing
//     key or of a key of another kind returns the caller's default (GetInt of a string gives the
//     default, as does GetFloat of an int).
//   - Changes live in memory until Save(). Save() writes the whole file atomically (AtomicFile) and
//     writes nothing when nothing changed since the last load or save (setting a key to the value it
//     already has is no change). A failed save is logged, returned, and the changes stay pending, so
//     the next Save() tries again.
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
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/AtomicFile.h"

namespace platform::core {

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(std::filesystem::path file);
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
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Put(std::string_view key, Value value);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

Preferences& GetPreferences();
void SetPreferences(std::unique_ptr<Preferences> preferences);

}  // namespace platform::core
