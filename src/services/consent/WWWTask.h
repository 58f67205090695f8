#pragma once
// The consent region request, and the routine runner it needs.
//
// WWWTask::WebRequest(url, callback) starts, through the async processor (the consent root's routines),
// a routine that writes "GetRegion" to the log, sends one GET and waits frame by frame for its end, at
// most 20 s of game time (the HTTP client's own deadline stands too). It then calls back, once, on the
// main thread: with the mapped answer (GdprResponse::FromBody) when the server answered 2xx, otherwise
// (network, status, time-out, TLS, a body over the client's limit) with GdprResponse::Default(),
// logged. An empty address asks nothing outside and calls back at once with the default answer.
// A callback that throws is logged; the routine ends there.
// Main thread only (the client's answer is handed over from its worker).
#include <chrono>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "services/consent/GdprResponse.h"

namespace platform::core {
class IHttpClient;
}

namespace game::services {

class IAsyncProcessor {
 public:
  virtual ~IAsyncProcessor() = default;
  virtual platform::engine::RoutineHandle StartAsync(platform::engine::Routine routine) = 0;
};

class WWWTask {
 public:
  static constexpr float kTimeoutSeconds = 20.0f;
  static constexpr std::chrono::milliseconds kHttpTimeout{20'000};

  WWWTask(IAsyncProcessor& asyncProcessor, platform::core::IHttpClient& http)
      : asyncProcessor_(asyncProcessor), http_(http) {}

  void WebRequest(std::string url, std::function<void(GdprResponse)> callback);

 private:
  IAsyncProcessor& asyncProcessor_;
  platform::core::IHttpClient& http_;
};

}  // namespace game::services
