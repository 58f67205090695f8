// Sections: status names · shared state · store, source and fetch (on the main thread) · the SDK's calls.
#include "platform/sdk/backend/BackendSdk.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Guard.h"
#include "platform/core/Http.h"
#include "platform/core/Log.h"
#include "platform/core/WorkInFlight.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/RunOnWorker.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::sdk {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

const char* ToString(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success:
      return "Success";
    case FetchStatus::Failure:
      return "Failure";
    case FetchStatus::Cancelled:
      return "Cancelled";
  }
  return "Unknown";
}

// State the SDK shares with its coroutines and check threads. Coroutines hold it by shared_ptr, so
// it stays valid across their waits. `mutex` guards the settings, values and logs; `threadsMutex`
// guards `stopping` and `threads`. storeFile and http are set in the constructor and not changed
// afterwards.
struct BackendSdk::Shared {
  mutable std::mutex mutex;
  BackendSdkSettings settings;
  std::filesystem::path storeFile;
  std::shared_ptr<core::IHttpClient> http;
  ConfigValues active;
  std::optional<ConfigValues> fetched;  // fetched and not yet activated
  ConfigValues lastFetched;             // served again by a fetch inside its cache age
  std::optional<double> lastFetchTime;  // monotonic seconds of the last successful source read
  std::vector<std::string> calls;
  std::vector<BackendEvent> events;
  std::set<std::string> loggedCauses;  // why fetches failed, each logged once

  // Dependency checks.
  std::mutex threadsMutex;
  std::condition_variable stopSignal;
  bool stopping = false;
  std::vector<std::thread> threads;

  void Record(std::string call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
  }
  BackendSdkSettings CopySettings() const {
    std::lock_guard lock(mutex);
    return settings;
  }
  // Logs why a fetch failed, unless that cause was logged before: the fetch chain retries, and one
  // line per cause says it all.
  void LogCause(log::Level level, std::string text) {
    {
      std::lock_guard lock(mutex);
      if (!loggedCauses.insert(text).second) return;
    }
    log::Write(level, text);
  }
};

namespace {

bool IsUrl(std::string_view source) {
  std::string head(source.substr(0, 8));
  std::transform(head.begin(), head.end(), head.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return head.starts_with("http://") || head.starts_with("https://");
}

// Fills `active` from the file Activate wrote in an earlier run; without a file it stays empty. A
// file that cannot be read or parsed is moved aside, which frees its name for the next Activate.
// No lock is taken: the constructor calls this before anything else can reach `s`.
void LoadStore(BackendSdk::Shared& s) {
  if (!core::Exists(s.storeFile)) return;
  std::string error;
  std::optional<std::string> text = core::ReadTextFile(s.storeFile, &error);
  std::optional<ConfigValues> values;
  if (text) values = ParseConfigValues(*text, &error);
  if (values) {
    s.active = std::move(*values);
    return;
  }
  std::string moveError;
  const auto moved = core::MoveAside(s.storeFile, &moveError);
  log::Error("Backend remote config: the stored values in {} cannot be read ({}); moved aside as {}",
             s.storeFile.string(), error, moved ? moved->filename().string() : "(failed: " + moveError + ")");
}

// The source text, or nullopt (logged) when it cannot be had. Both reads run off the main thread as
// real work in flight.
struct SourceRead {
  std::optional<std::string> text;
  std::string error;
};

constexpr std::chrono::seconds kFileReadDeadline{10};

// Not a coroutine: the worker's job is built here, outside any co_await expression.
tasks::Task<SourceRead> ReadFileOnWorker(std::string file) {
  auto job = [file = std::move(file)] {
    SourceRead r;
    r.text = core::ReadTextFile(file, &r.error);
    return r;
  };
  return tasks::RunOnWorker(std::move(job), "reading the remote configuration file", kFileReadDeadline);
}

// Both parameters are taken by value because the coroutine suspends: a reference to the caller's
// settings could dangle. On nullopt the cause has already gone to LogCause.
tasks::Task<std::optional<std::string>> ReadSource(std::shared_ptr<BackendSdk::Shared> s, BackendSdkSettings settings) {
  if (IsUrl(settings.source)) {
    tasks::TaskCompletionSource<core::HttpResult> answer;
    s->http->Get(settings.source, settings.httpTimeout,
                 [answer](core::HttpResult r) { answer.TrySetResult(std::move(r)); });
    const core::HttpResult result = co_await answer.GetTask();
    if (!result.Ok()) {
      s->LogCause(log::Level::Warning,
                  "Backend remote config: fetching " + settings.source + " failed: " + result.error);
      co_return std::nullopt;
    }
    co_return result.body;
  }
  SourceRead read = co_await ReadFileOnWorker(settings.source);
  if (!read.text)
    s->LogCause(log::Level::Warning, "Backend remote config: reading " + settings.source + " failed: " + read.error);
  co_return std::move(read.text);
}

// Decides one fetch in order: network, forced failure, cache, source. The first two come before
// the cache, so they fail a fetch even when fresh values are at hand, and a file source also needs
// the network to be reachable. A failure leaves `fetched`, `lastFetched` and `active` as they
// were.
tasks::Task<FetchStatus> Resolve(std::shared_ptr<BackendSdk::Shared> s, std::chrono::seconds cacheAge) {
  // Taken once, so a SetSource during the read applies to the next fetch.
  const BackendSdkSettings settings = s->CopySettings();
  if (!core::AppInfo::InternetReachable()) {
    s->LogCause(log::Level::Warning, "Backend remote config: fetch failed, the network is not reachable");
    co_return FetchStatus::Failure;
  }
  if (settings.failureMode == BackendFailureMode::FetchError) co_return FetchStatus::Failure;
  if (settings.failureMode == BackendFailureMode::FetchCancelled) co_return FetchStatus::Cancelled;
  const double now = core::GetClock().Monotonic();
  if (cacheAge.count() > 0) {
    std::lock_guard lock(s->mutex);
    // With a cache age of 60 and a last read at 100.0, a fetch at 159.9 is served from the cache
    // and one at 160.0 reads again. An age of 0 skips the cache.
    if (s->lastFetchTime && now - *s->lastFetchTime < static_cast<double>(cacheAge.count())) {
      // Puts the values back as not yet activated, so Activate after a cached fetch returns true
      // and applies them again.
      s->fetched = s->lastFetched;
      co_return FetchStatus::Success;
    }
  }
  if (settings.source.empty()) {
    s->LogCause(log::Level::Info, "Backend remote config: no source configured, nothing to fetch");
    co_return FetchStatus::Failure;
  }
  const std::optional<std::string> text = co_await ReadSource(s, settings);
  if (!text) co_return FetchStatus::Failure;
  std::string error;
  std::optional<ConfigValues> values = ParseConfigValues(*text, &error);
  if (!values) {
    s->LogCause(log::Level::Error,
                "Backend remote config: " + settings.source + " is not a document of values: " + error);
    co_return FetchStatus::Failure;
  }
  // Locked only after the last co_await, because a lock held over a suspension would block other
  // users of the state.
  std::lock_guard lock(s->mutex);
  s->lastFetched = *values;
  s->fetched = std::move(*values);
  // `now` was taken before the source was read, so the cache age counts from the start of the
  // read.
  s->lastFetchTime = now;
  co_return FetchStatus::Success;
}

// Resolve copies the settings again after the latency, so a SetSource or SetFailureMode made
// during it still affects this fetch.
tasks::Task<void> RunFetch(std::shared_ptr<BackendSdk::Shared> s, std::chrono::seconds cacheAge,
                           std::function<void(FetchStatus)> done) {
  const auto latency = s->CopySettings().fetchLatency;
  co_await tasks::Delay(latency.count());
  const FetchStatus status = co_await Resolve(s, cacheAge);
  Guarded("backend fetch callback", [&] { done(status); });
}

// How long a dependency check may take beyond its own delay before a settled run stops waiting.
constexpr std::chrono::seconds kCheckGrace{5};

// The dependency check's thread: it answers `status` after `delay` of real time, unless the SDK
// stops first. The answer goes through the check's item of real work.
void StartCheck(BackendSdk::Shared& s, std::chrono::milliseconds delay, DependencyStatus status,
                std::function<void(DependencyStatus)> done) {
  // Held over both the test and the new thread: the destructor either finds the thread in
  // `threads` and joins it, or has set `stopping` first and no thread starts.
  std::lock_guard lock(s.threadsMutex);
  if (s.stopping) return;
  core::WorkInFlight::Item work = core::WorkInFlight::Begin("the backend's dependency check", delay + kCheckGrace);
  // The plain pointer to Shared is enough, because the destructor joins this thread before it lets
  // go of the state.
  s.threads.emplace_back([s = &s, delay, status, done = std::move(done), work] {
    {
      std::unique_lock wait(s->threadsMutex);
      // True means the SDK is stopping, and the thread ends without an answer; false means the
      // delay has passed.
      if (s->stopSignal.wait_for(wait, delay, [s] { return s->stopping; })) return;
    }
    // threadsMutex is released by now, so `done` can ask for another check without waiting for
    // this thread's lock.
    work.Finish([done, status] { Guarded("backend dependency check", [&] { done(status); }); });
  });
}

tasks::Task<void> WaitThenCheck(std::shared_ptr<BackendSdk::Shared> s, std::chrono::milliseconds delay,
                                DependencyStatus status, std::function<void(DependencyStatus)> done) {
  co_await tasks::Delay(delay.count());
  StartCheck(*s, std::chrono::milliseconds(0), status, std::move(done));
}

}  // namespace

BackendSdk::BackendSdk(BackendSdkSettings settings) : BackendSdk(std::move(settings), nullptr) {}

BackendSdk::BackendSdk(BackendSdkSettings settings, std::shared_ptr<core::IHttpClient> http)
    : shared_(std::make_shared<Shared>()) {
  // The folder must be settled before storeFile is built from it, and storeFile before the
  // settings are moved away and LoadStore reads it.
  if (settings.storageFolder.empty()) settings.storageFolder = core::DataFolder() / "backend";
  shared_->storeFile = settings.storageFolder / kStoreFileName;
  shared_->settings = std::move(settings);
  shared_->http = http ? std::move(http) : std::make_shared<core::HttpClient>();
  LoadStore(*shared_);
}

// The lifetime ends first, so a posted fetch that has not started returns at once. Setting
// `stopping` under the lock keeps a check from missing the signal between its test and its sleep.
// The threads are swapped out and joined outside the lock, since a waking check must take
// threadsMutex again before it can leave wait_for.
BackendSdk::~BackendSdk() {
  lifetime_.End();
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(shared_->threadsMutex);
    shared_->stopping = true;
    threads.swap(shared_->threads);
  }
  shared_->stopSignal.notify_all();
  for (auto& t : threads) {
    if (t.joinable()) t.join();
  }
}

// A game-clock delay runs as a coroutine, a real-time one inside the check's thread. With 200 ms
// on the game clock, WaitThenCheck waits and the thread gets 0; with 200 ms of real time, the
// thread itself waits.
void BackendSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  shared_->Record("CheckAndFixDependenciesAsync");
  const BackendSdkSettings settings = shared_->CopySettings();
  if (settings.readinessDelayOnGameClock && settings.readinessDelay.count() > 0) {
    WaitThenCheck(shared_, settings.readinessDelay, settings.readinessStatus, std::move(done))
        .BindTo(lifetime_.Ref())
        .Forget();
    return;
  }
  StartCheck(*shared_, settings.readinessDelayOnGameClock ? std::chrono::milliseconds(0) : settings.readinessDelay,
             settings.readinessStatus, std::move(done));
}

std::vector<std::string> BackendSdk::ActiveKeys() const {
  std::lock_guard lock(shared_->mutex);
  std::vector<std::string> keys;
  keys.reserve(shared_->active.size());
  for (const auto& [key, value] : shared_->active) keys.push_back(key);
  return keys;
}

bool BackendSdk::HasActiveKey(std::string_view key) const {
  std::lock_guard lock(shared_->mutex);
  return shared_->active.find(key) != shared_->active.end();
}

// Returns the value itself, not a reference, so a later Activate can replace the map.
std::optional<ConfigValue> BackendSdk::GetValue(std::string_view key) const {
  std::lock_guard lock(shared_->mutex);
  const auto it = shared_->active.find(key);
  if (it == shared_->active.end()) return std::nullopt;
  return ConfigValue(it->second);
}

// The call is recorded at once, but the work starts on the main thread. `done` is not called when
// the SDK is gone by then.
void BackendSdk::Fetch(std::chrono::seconds cacheAge, std::function<void(FetchStatus)> done) {
  shared_->Record("Fetch(" + std::to_string(cacheAge.count()) + ")");
  tasks::PostToMain([s = shared_, life = lifetime_.Ref(), cacheAge, done = std::move(done)]() mutable {
    if (!life.Alive()) return;
    RunFetch(std::move(s), cacheAge, std::move(done)).BindTo(life).Forget();
  });
}

// Makes the last fetched values active and stores them for the next run. With nothing fetched it
// returns false and writes nothing; since `fetched` is reset, a second call in a row does the
// same.
bool BackendSdk::Activate() {
  ConfigValues values;
  std::filesystem::path file;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->calls.emplace_back("Activate");
    if (!shared_->fetched) return false;
    shared_->active = std::move(*shared_->fetched);
    shared_->fetched.reset();
    // Copied so that the file is written without the lock, and readers of the active values need
    // not wait for the disk.
    values = shared_->active;
    file = shared_->storeFile;
  }
  const core::FileResult written = core::WriteTextFile(file, WriteConfigValues(values));
  if (!written)
    log::Error("Backend remote config: storing the active values in {} failed: {}", file.string(), written.error);
  return true;
}

void BackendSdk::LogEvent(std::string_view name, std::vector<BackendParameter> parameters) {
  std::lock_guard lock(shared_->mutex);
  shared_->calls.push_back("LogEvent(" + std::string(name) + ")");
  shared_->events.push_back(BackendEvent{std::string(name), std::move(parameters)});
}

std::vector<BackendEvent> BackendSdk::LoggedEvents() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->events;
}

BackendSdkSettings BackendSdk::Settings() const { return shared_->CopySettings(); }

// The cached values stay, so a fetch within its cache age still gets those of the former source.
void BackendSdk::SetSource(std::string source) {
  std::lock_guard lock(shared_->mutex);
  shared_->settings.source = std::move(source);
}

void BackendSdk::SetFailureMode(BackendFailureMode mode) {
  std::lock_guard lock(shared_->mutex);
  shared_->settings.failureMode = mode;
}

std::vector<std::string> BackendSdk::RecordedCalls() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->calls;
}

}  // namespace platform::sdk
