#pragma once
// The save container: the one registered instance of each saved record type, each kept in its own file
// "<class name>.sav" in SaveLocation (the data folder's "Saves").
//
// What a caller may rely on:
//   - RegisterSaveable<T>(record) takes ownership for the rest of the process, keys the record by T (the
//     type the caller names, not the record's run-time class) and loads it at once, so its values are
//     valid when the call returns. The file is named after the run-time class ("PlayerData.sav" also
//     when registered under a base type). Registering T twice throws std::logic_error
//     "<T> already exist in container." and changes nothing; GetData<T>() of an unregistered T throws
//     "not found <T> in container" (T's full C++ name). Contains<T>() tells whether T is registered, for a
//     scene that registers a record and may start more than once in a process.
//   - Load: InitDefaultData() first, then the file's members over the defaults (the save serializer's
//     populate rules: missing members keep their defaults, unknown members are dropped, nested records
//     are filled in place, lists receive the file's elements, maps get the file's entries). A record
//     without a file is written at once with its defaults.
//   - A file that cannot be read or parsed (truncated, empty, not JSON, wrong kinds, an unknown "$type",
//     numbers out of range) never ends start-up: it is moved aside as "<Name>.sav.corrupt-<UTC time>",
//     an error naming the file is logged, the record keeps its defaults and they are written to a new
//     file. The player's old file is never overwritten unseen.
//   - Save() serialises every record on the calling thread, in registration order, and hands the files
//     to the container's writer thread (platform/core/BackgroundWriter.h), so a save costs the caller
//     only the serialisation. Each file is written atomically (temporary file, fsync, rename): a crash
//     leaves either the old or the new file, never a broken one. One file is never written twice at
//     once; bytes superseded by a newer save before their write began are skipped. A write that fails
//     is logged and the other files are still written. The files of a record without a file and the
//     defaults written after a file was kept aside go the same way.
//   - WaitForWrites() returns once every file handed to the writer is on disk (or failed): callers
//     that read or remove the files after a save point wait for it first. The destructor waits too,
//     so the last saves are on disk before the container (and the process) ends.
//   - LoadAll() loads every registered record again as at registration (lists receive the file's
//     elements after the ones they hold), after the writes in flight. Nothing in the game calls it.
// Main thread only; loading reads the files on the calling thread, after any write of the same file.
#include <concepts>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "common/SaveableBase.h"
#include "platform/core/BackgroundWriter.h"
#include "platform/di/TypeId.h"
#include "platform/json/TypeRegistry.h"

namespace game::common {

class DataContainer {
 public:
  static constexpr std::string_view FileExtension = ".sav";

  // Saves into the data folder's "Saves" (as it is now) with the game's saved types.
  DataContainer();
  DataContainer(std::filesystem::path saveLocation, const platform::json::TypeRegistry& types);
  DataContainer(const DataContainer&) = delete;
  DataContainer& operator=(const DataContainer&) = delete;

  const std::filesystem::path& SaveLocation() const { return saveLocation_; }

  template <std::derived_from<SaveableBase> T>
  DataContainer& RegisterSaveable(std::unique_ptr<T> saveable) {
    if (!saveable) throw std::logic_error("RegisterSaveable: null record for " + platform::di::TypeName<T>());
    Register(typeid(T), platform::di::TypeName<T>(), std::move(saveable));
    return *this;
  }

  template <std::derived_from<SaveableBase> T>
  T& GetData() const {
    return static_cast<T&>(Find(typeid(T), platform::di::TypeName<T>()));
  }

  template <std::derived_from<SaveableBase> T>
  bool Contains() const {
    return Has(typeid(T));
  }

  void Save();
  void LoadAll();
  void WaitForWrites();

  // Where a registered record lives: SaveLocation / "<run-time class name>.sav".
  std::filesystem::path PathOf(const SaveableBase& record) const;

 private:
  struct Entry {
    std::type_index key;
    std::unique_ptr<SaveableBase> record;
    std::filesystem::path path;
  };

  void Register(std::type_index key, const std::string& keyName, std::unique_ptr<SaveableBase> record);
  SaveableBase& Find(std::type_index key, const std::string& keyName) const;
  bool Has(std::type_index key) const;
  void Load(const Entry& entry);
  void KeepAside(const Entry& entry, const std::string& error);
  void Write(const Entry& entry);

  std::filesystem::path saveLocation_;
  const platform::json::TypeRegistry& types_;
  std::vector<Entry> entries_;               // registration order
  platform::core::BackgroundWriter writer_;  // last: it finishes its writes first when the container ends
};

}  // namespace game::common
