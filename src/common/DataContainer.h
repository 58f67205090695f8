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
//   - Save() writes every record, in registration order, each file atomically (temporary file, fsync,
//     rename): a crash leaves either the old or the new file, never a broken one. A write that fails is
//     logged and the records after it are still written.
//   - LoadAll() loads every registered record again as at registration (lists receive the file's
//     elements after the ones they hold). Nothing in the game calls it.
// Main thread only; every file operation is synchronous on the calling thread.
#include <concepts>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "common/SaveableBase.h"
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
  bool Write(const Entry& entry);

  std::filesystem::path saveLocation_;
  const platform::json::TypeRegistry& types_;
  std::vector<Entry> entries_;  // registration order
};

}  // namespace game::common
