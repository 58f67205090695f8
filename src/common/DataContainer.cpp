/*
 * Keeps each registered record beside its file path and moves data between the two. Registering
 * works out the path and loads at once; a load starts from the defaults and then fills the record
 * from its file, writes a first file, or puts an unreadable one aside. Reads run on the calling
 * thread while writes go through writer_, so a load waits for a pending write of its file.
 */
#include "common/DataContainer.h"

#include "common/SaveTypes.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Serializer.h"

namespace game::common {

namespace log = platform::log;
namespace fs = std::filesystem;

namespace {
// "game::gameplay::PlayerData" -> "PlayerData"
std::string ShortClassName(const SaveableBase& record) {
  // typeid looks at the object, not the reference, so a record registered under a base type still
  // gets its own class name. The namespace is dropped, so short names must be unique among the
  // saved classes.
  const std::string full = platform::di::Demangle(typeid(record));
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

DataContainer::DataContainer() : DataContainer(platform::core::SavesFolder(), SaveTypes()) {}

// Only a reference to the registry is kept, so it must outlive this container; the one from
// SaveTypes() is a static.
DataContainer::DataContainer(fs::path saveLocation, const platform::json::TypeRegistry& types)
    : saveLocation_(std::move(saveLocation)),
      types_(types),
      writer_([](const fs::path& file, const std::string& error) {
        log::Error("Save file {} could not be written: {}", file.string(), error);
      }) {}

fs::path DataContainer::PathOf(const SaveableBase& record) const {
  return saveLocation_ / (ShortClassName(record) + std::string(FileExtension));
}

void DataContainer::Register(std::type_index key, const std::string& keyName, std::unique_ptr<SaveableBase> record) {
  for (const Entry& e : entries_) {
    if (e.key == key) throw std::logic_error(keyName + " already exist in container.");
  }
  // Taken before the record is moved into its entry, because record is null afterwards.
  fs::path path = PathOf(*record);
  entries_.push_back(Entry{key, std::move(record), std::move(path)});
  Load(entries_.back());
}

SaveableBase& DataContainer::Find(std::type_index key, const std::string& keyName) const {
  for (const Entry& e : entries_) {
    if (e.key == key) return *e.record;
  }
  throw std::logic_error("not found " + keyName + " in container");
}

bool DataContainer::Has(std::type_index key) const {
  for (const Entry& e : entries_) {
    if (e.key == key) return true;
  }
  return false;
}

void DataContainer::Save() {
  for (const Entry& e : entries_) Write(e);
}

void DataContainer::LoadAll() {
  WaitForWrites();
  for (const Entry& e : entries_) Load(e);
}

void DataContainer::WaitForWrites() { writer_.Flush(); }

void DataContainer::Load(const Entry& entry) {
  if (writer_.IsPending(entry.path)) writer_.Flush();
  SaveableBase& record = *entry.record;
  // Defaults come first so that each early return below leaves a usable record.
  record.InitDefaultData();
  if (!platform::core::Exists(entry.path)) {
    log::Info("Save file {} not found; starting from the defaults", entry.path.string());
    Write(entry);
    return;
  }
  std::string error;
  const auto text = platform::core::ReadTextFile(entry.path, &error);
  if (!text) {
    KeepAside(entry, error);
    return;
  }
  // All or nothing: on failure the record still holds its defaults.
  const platform::json::Status status = platform::json::Populate(*text, record, types_);
  if (!status) KeepAside(entry, status.Error().ToString());
}

void DataContainer::KeepAside(const Entry& entry, const std::string& error) {
  std::string moveError;
  const auto aside = platform::core::MoveAside(entry.path, &moveError);
  // The file is still in its place, so return without writing: the defaults must not replace it
  // here.
  if (!aside) {
    log::Error("Save file {} cannot be loaded ({}); starting from the defaults; {}", entry.path.string(), error,
               moveError);
    return;
  }
  log::Error("Save file {} cannot be loaded ({}); starting from the defaults, the file is kept as {}",
             entry.path.string(), error, aside->string());
  Write(entry);
}

// Serialising finishes on this thread before the writer gets the result, so the record may change
// while the file is being written.
void DataContainer::Write(const Entry& entry) { writer_.Write(entry.path, entry.record->SerializeData(types_)); }

}  // namespace game::common
