/*
 * Holds the values in memory and writes them to disk behind the caller's back, with version
 * counters deciding whether anything is pending. Load fills the map during construction; later
 * edits pass through Changed, which raises version_ and sets a due time for the worker. The worker
 * and direct callers share Save, which copies the state under mutex_ and writes the file without
 * it. When both locks are needed, writeMutex_ comes before mutex_.
 */
#include "platform/core/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform::core {
namespace {

std::mutex slotMutex;
std::unique_ptr<Preferences> slot;

// A float as the JSON double of its shortest text, so 0.1f is written "0.1", not 0.10000000149011612.
double FloatForJson(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // Stays as the result if the text cannot be parsed, since std::from_chars then leaves d
  // untouched.
  double d = v;
  std::from_chars(buf, r.ptr, d);
  return d;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, std::chrono::milliseconds writeDelay)
    : file_(std::move(file)), writeDelay_(writeDelay) {
  Load();
}

Preferences::~Preferences() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so the worker cannot miss it between testing the flag and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // Joined without holding mutex_, which the worker needs in order to leave its loop. Only then is
  // the final check made, so it also retries a write that failed in the worker.
  if (worker_.joinable()) worker_.join();
  if (HasPendingChanges()) Save();
}

void Preferences::Changed() {
  ++version_;
  // An existing due time is kept, so steady changes cannot postpone the write: with a 1000 ms
  // delay, changes at 0, 300 and 900 ms are all due at 1000 ms. While stopping, the destructor
  // does the last save instead.
  if (dueAt_ || stopping_) return;
  dueAt_ = std::chrono::steady_clock::now() + writeDelay_;
  if (!worker_.joinable()) worker_ = std::thread([this] { WriteBehind(); });
  wake_.notify_all();
}

void Preferences::WriteBehind() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!dueAt_) {
      wake_.wait(lock);
      continue;
    }
    // Copied because the wait releases the lock, and Save may clear dueAt_ or a later change may
    // set a new one meanwhile. If a save at 400 ms clears it and a change at 500 ms sets 1500 ms,
    // the predicate sees the difference and the loop starts over with the new time.
    const auto due = *dueAt_;
    wake_.wait_until(lock, due, [&] { return stopping_ || !dueAt_ || *dueAt_ != due; });
    if (stopping_ || !dueAt_ || std::chrono::steady_clock::now() < *dueAt_) continue;
    // Cleared before the write so that a change made during it sets a due time of its own. The
    // lock is dropped because Save takes mutex_ itself.
    dueAt_.reset();
    lock.unlock();
    Save();  // a failure is logged there; the next change or Save tries again
    lock.lock();
  }
}

// Runs only in the constructor, before other threads can reach the store, so it takes no lock. It
// fills values_ directly rather than through Put, which leaves both versions at 0: loading alone,
// even with dropped entries, causes no write.
void Preferences::Load() {
  if (!Exists(file_)) return;
  std::string error;
  std::optional<nlohmann::json> doc;
  if (auto text = ReadTextFile(file_, &error)) {
    doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc->is_discarded()) {
      error = "not valid JSON";
      doc.reset();
    } else if (!doc->is_object()) {
      error = "the top level is not an object";
      doc.reset();
    }
  }
  if (!doc) {
    std::string moveError;
    const auto aside = MoveAside(file_, &moveError);
    log::Error("Preferences {} cannot be read ({}); starting empty, the file is kept as {}", file_.string(), error,
               aside ? aside->string() : "(" + moveError + ")");
    return;
  }
  for (const auto& [key, v] : doc->items()) {
    if (v.is_string()) {
      values_[key] = v.get<std::string>();
    } else if (v.is_number_integer()) {
      // Unsigned values are tested as unsigned first: 18446744073709551615 read as a signed 64-bit
      // number would become -1 and seem to fit.
      const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                               : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                     v.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits)
        values_[key] = static_cast<int>(v.get<std::int64_t>());
      else
        log::Warning("Preferences {}: \"{}\" is outside the integer range; dropped", file_.string(), key);
    } else if (v.is_number_float()) {
      // Doubles below FLT_MAX plus half its last place round to a finite float (FLT_MAX itself is
      // written as 3.4028235e+38, a little above it).
      constexpr double kFloatLimit = 3.4028235677973366e38;
      const double d = v.get<double>();
      // Converting a double above FLT_MAX to float is undefined, so 3.4028235e+38, which passes
      // the limit, is clamped to FLT_MAX first. 3.5e+38 fails the limit and is dropped.
      constexpr double kMax = std::numeric_limits<float>::max();
      if (std::isfinite(d) && std::fabs(d) < kFloatLimit)
        values_[key] = static_cast<float>(std::clamp(d, -kMax, kMax));
      else
        log::Warning("Preferences {}: \"{}\" is outside the float range; dropped", file_.string(), key);
    } else {
      log::Warning("Preferences {}: \"{}\" holds a {} value; dropped", file_.string(), key, v.type_name());
    }
  }
}

bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

void Preferences::Put(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    Changed();
    return;
  }
  // Same kind and same bits (a float NaN equals itself here, so re-setting it is no change).
  const bool same = it->second.index() == value.index() &&
                    (std::holds_alternative<float>(value)
                         ? std::memcmp(&std::get<float>(it->second), &std::get<float>(value), sizeof(float)) == 0
                         : it->second == value);
  // Leaving here keeps version_ unchanged, so no write follows. The bitwise test tells 0.0 from
  // -0.0, so replacing one with the other does count as a change.
  if (same) return;
  it->second = std::move(value);
  Changed();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  // Deleting a missing key changes nothing and must not schedule a write.
  if (it == values_.end()) return;
  values_.erase(it);
  Changed();
}

void Preferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

bool Preferences::HasPendingChanges() const {
  std::lock_guard lock(mutex_);
  return version_ != savedVersion_;
}

std::uint64_t Preferences::Writes() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

FileResult Preferences::Save() {
  // Held for the whole save so that snapshots reach the disk in the order taken; otherwise a slow
  // older write could replace a newer file.
  std::lock_guard write(writeMutex_);
  std::string text;
  std::uint64_t version = 0;
  {
    std::lock_guard lock(mutex_);
    if (version_ == savedVersion_) return FileResult::Ok();
    nlohmann::json doc = nlohmann::json::object();
    // Each kind gets a JSON form that Load maps back to the same kind: an int 2 is written as 2, a
    // float 2 as 2.0.
    for (const auto& [key, value] : values_) {
      if (const int* i = std::get_if<int>(&value))
        doc[key] = *i;
      else if (const float* f = std::get_if<float>(&value))
        doc[key] = FloatForJson(*f);
      else
        doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a string is replaced rather than failing the whole save.
    text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Taken together with the text. If this is 5 and a change during the write raises version_ to
    // 6, savedVersion_ becomes 5 and the new change stays pending.
    version = version_;
    dueAt_.reset();  // this write takes what the worker would have written
  }
  // Done without mutex_, so getters and setters do not wait for the disk.
  FileResult result = AtomicFile::Write(file_, text);
  std::lock_guard lock(mutex_);
  if (result) {
    ++writes_;
    savedVersion_ = std::max(savedVersion_, version);
  } else {
    log::Error("Preferences {} could not be saved: {}", file_.string(), result.error);
  }
  return result;
}

Preferences& GetPreferences() {
  std::lock_guard lock(slotMutex);
  // Created under slotMutex, so two threads making the first call get the same store.
  if (!slot) slot = std::make_unique<Preferences>(DataFolder() / Preferences::kFileName);
  return *slot;
}

void SetPreferences(std::unique_ptr<Preferences> preferences) {
  std::lock_guard lock(slotMutex);
  // The replaced store is destroyed here, which joins its worker and saves its pending changes
  // while slotMutex is held. References obtained from it earlier end with it. After a null
  // argument, the next GetPreferences opens the default file.
  slot = std::move(preferences);
}

}  // namespace platform::core
