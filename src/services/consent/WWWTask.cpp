/*
 * Turns one GET into one callback with a GdprResponse. WebRequest answers an empty address on the
 * spot, otherwise it hands the Request coroutine to the async processor. The client's handler
 * fills a shared Pending, the coroutine polls that once per frame, and Answer maps whatever
 * arrived, or nothing, to the response.
 */
#include "services/consent/WWWTask.h"

#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Http.h"
#include "platform/core/Log.h"

namespace game::services {
namespace {

namespace core = platform::core;
namespace engine = platform::engine;

// The answer, handed over from the client's worker.
struct Pending {
  // Guards result, which the worker writes while the routine polls it.
  std::mutex mutex;
  // Empty means no answer yet; a failed request also fills it, so failure ends the wait early.
  std::optional<core::HttpResult> result;

  bool Done() {
    std::lock_guard lock(mutex);
    return result.has_value();
  }
};

GdprResponse Answer(const std::optional<core::HttpResult>& result) {
  if (!result) {
    platform::log::Warning("GetRegion: no answer within {} s; the default answer is used", WWWTask::kTimeoutSeconds);
    return GdprResponse::Default();
  }
  if (!result->Ok()) {
    platform::log::Warning(
        "GetRegion failed ({}); the default answer is used",
        result->kind == core::HttpResult::Kind::HttpError ? "status " + std::to_string(result->status) : result->error);
    return GdprResponse::Default();
  }
  return GdprResponse::FromBody(result->body);
}

engine::Routine Request(core::IHttpClient& http, std::string url, std::function<void(GdprResponse)> callback) {
  // Shared with the handler, so an answer that comes after the routine has given up still writes
  // into live memory.
  auto pending = std::make_shared<Pending>();
  http.Get(url, WWWTask::kHttpTimeout, [pending](core::HttpResult result) {
    std::lock_guard lock(pending->mutex);
    pending->result = std::move(result);
  });
  const double deadline = core::GetClock().TimeSinceStart() + WWWTask::kTimeoutSeconds;
  while (!pending->Done() && core::GetClock().TimeSinceStart() < deadline) co_await engine::WaitFrame{};
  std::optional<core::HttpResult> result;
  {
    // Past the deadline the worker may still be writing, so the result is copied under the lock.
    // An answer that slips in after the last poll is still used.
    std::lock_guard lock(pending->mutex);
    result = pending->result;
  }
  const GdprResponse answer = Answer(result);
  platform::Guarded("consent region answer", [&] { callback(answer); });
}

}  // namespace

void WWWTask::WebRequest(std::string url, std::function<void(GdprResponse)> callback) {
  platform::log::Info("GetRegion");
  if (url.empty()) {
    platform::log::Info("GetRegion: no endpoint is set; the default answer is used");
    // Runs before WebRequest returns, so the caller must be ready for the answer by then.
    platform::Guarded("consent region answer", [&] { callback(GdprResponse::Default()); });
    return;
  }
  asyncProcessor_.StartAsync(Request(http_, std::move(url), std::move(callback)));
}

}  // namespace game::services
