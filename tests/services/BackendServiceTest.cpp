/*
 * Checks how BackendService turns the SDK's dependency answer into a one-time OnInitialize event.
 * The SDK answers on its own worker thread after a set delay, while handlers may be added from the
 * test thread before, during or after that. Some tests go through Init and that worker; others use
 * a subclass that sets the flag directly, so that everything runs on the test thread in a fixed
 * order. Handlers added before readiness wait for the raise, later ones run inside Add, and an
 * unavailable backend runs none.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "services/backend/BackendService.h"
#include "support/TestEnvironment.h"

using namespace std::chrono_literals;
using game::services::BackendService;
using platform::sdk::BackendSdk;
using platform::sdk::BackendSdkSettings;
using platform::sdk::DependencyStatus;

namespace {

// Opens the flag's setter, which only the dependency check's answer uses in the game.
class SettableBackendService : public BackendService {
 public:
  using BackendService::BackendService;
  using BackendService::SetBackendInitialized;
};

// The SDK stores its files in the temporary folder, so each test declares the folder before the
// SDK and it is removed after the SDK has gone.
BackendSdkSettings Settings(const testsupport::TempDir& dir, std::chrono::milliseconds delay,
                            DependencyStatus status = DependencyStatus::Available) {
  BackendSdkSettings s;
  s.readinessDelay = delay;
  s.readinessStatus = status;
  s.storageFolder = dir.Path();
  return s;
}

bool WaitFor(const std::function<bool()>& done) {
  // Gives up after 10000 sleeps of at least 1 ms, so about ten seconds or more. The condition is
  // asked once more at the end, so a change during the last sleep still counts.
  for (int i = 0; i < 10000 && !done(); ++i) std::this_thread::sleep_for(1ms);
  return done();
}

TEST(BackendService, EveryHandlerRunsOnceWhateverTheRaceWithTheAnswer) {
  testsupport::TempDir dir;
  for (int round = 0; round < 20; ++round) {
    // The delay cycles through 1, 2 and 3 ms, so the answer meets the subscribing loop at
    // different points.
    auto sdk = std::make_unique<BackendSdk>(Settings(dir, std::chrono::milliseconds(1 + round % 3)));
    BackendService service(*sdk);
    // A deque does not move its elements when it grows at the end, so the references held by
    // earlier handlers stay valid. A vector would have to relocate them, and atomics cannot be
    // moved.
    std::deque<std::atomic<int>> calls;
    const auto add = [&] {
      std::atomic<int>& count = calls.emplace_back(0);
      service.OnInitialize.Add([&count] { ++count; });
    };
    service.Init();
    // Keep subscribing while the answer arrives on the worker, and a little after.
    while (!service.IsBackendInitialized()) add();
    // The flag can already be true while the worker is still running the waiting handlers. These
    // additions fall into that window, where a handler could be run twice or missed.
    for (int i = 0; i < 100; ++i) add();
    sdk.reset();  // joins the worker, so its raise has ended
    for (std::size_t i = 0; i < calls.size(); ++i) {
      ASSERT_EQ(calls[i].load(), 1) << "round " << round << ", handler " << i << " of " << calls.size();
    }
  }
}

TEST(BackendService, HandlersBeforeReadinessRunOnTheWorker) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 0ms));
  BackendService service(sdk);
  std::atomic<bool> ran{false};
  std::thread::id ranOn;
  service.OnInitialize.Add([&] {
    // Written before the atomic flag is stored, so once the test sees ran as true it also sees the
    // finished thread id.
    ranOn = std::this_thread::get_id();
    ran = true;
  });
  service.Init();
  ASSERT_TRUE(WaitFor([&] { return ran.load(); }));
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(BackendService, HandlerAddedAfterReadinessRunsAtOnceAndAlone) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 0ms));
  SettableBackendService service(sdk);
  int first = 0;
  service.OnInitialize.Add([&] { ++first; });
  // Init is not called here, so no answer from the worker can interfere, and the handlers run
  // inside this call.
  service.SetBackendInitialized(true);
  service.SetBackendInitialized(true);
  EXPECT_EQ(first, 1) << "setting the flag twice raises once";

  int late = 0;
  std::thread::id lateOn;
  service.OnInitialize.Add([&] {
    ++late;
    lateOn = std::this_thread::get_id();
  });
  // The late handler has run before Add returned, on the adding thread, and the first one was not
  // run again.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(lateOn, std::this_thread::get_id());
  EXPECT_EQ(first, 1);

  // The event happens once per process, even if the flag drops and rises again.
  service.SetBackendInitialized(false);
  service.SetBackendInitialized(true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 1);
}

TEST(BackendService, RemovedHandlerIsNotCalled) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 0ms));
  SettableBackendService service(sdk);
  int kept = 0;
  int removed = 0;
  platform::EventToken token = service.OnInitialize.Add([&] { ++removed; });
  service.OnInitialize.Add([&] { ++kept; });
  service.OnInitialize.Remove(token);
  service.SetBackendInitialized(true);
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(kept, 1);
}

TEST(BackendService, HandlerMayRemoveItselfWhileRaised) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 0ms));
  SettableBackendService service(sdk);
  // The handler needs the token that Add returns only after the handler has been made, so it reads
  // it through this shared slot, which is filled before the raise.
  auto token = std::make_shared<platform::EventToken>();
  int calls = 0;
  *token = service.OnInitialize.Add([&] {
    ++calls;
    service.OnInitialize.Remove(*token);
  });
  int after = 0;
  // Stands behind the handler that removes itself: a raise that lost its place in the list at the
  // removal would skip this one.
  service.OnInitialize.Add([&] { ++after; });
  service.SetBackendInitialized(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(after, 1);
}

TEST(BackendService, UnavailableBackendIsLoggedAndNeverReady) {
  testsupport::TempDir dir;
  platform::log::LogCapture log;
  BackendSdk sdk(Settings(dir, 0ms, DependencyStatus::UnavailableUpdateRequired));
  BackendService service(sdk);
  std::atomic<int> calls{0};
  service.OnInitialize.Add([&] { ++calls; });
  service.Init();
  // The answer comes from the worker, so the test waits for its log line before checking that
  // nothing was raised.
  ASSERT_TRUE(WaitFor([&] { return log.Contains("UnavailableUpdateRequired", platform::log::Level::Error); }));
  EXPECT_FALSE(service.IsBackendInitialized());
  // A handler added after the failed answer must stay silent too, since the service is still not
  // ready.
  service.OnInitialize.Add([&] { ++calls; });
  EXPECT_EQ(calls.load(), 0);
}

TEST(BackendService, ServiceGoneBeforeTheAnswerIsSafe) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 20ms));
  std::atomic<int> calls{0};
  {
    // The service ends with this block, well before the 20 ms answer, while the SDK lives on. The
    // pending answer must therefore not reach into the destroyed service.
    BackendService service(sdk);
    service.OnInitialize.Add([&] { ++calls; });
    service.Init();
  }
  std::this_thread::sleep_for(60ms);  // let the answer arrive at a service that is gone
  EXPECT_EQ(calls.load(), 0);
}

TEST(BackendService, LogEventGoesToTheSdk) {
  testsupport::TempDir dir;
  BackendSdk sdk(Settings(dir, 0ms));
  BackendService service(sdk);
  // Events are passed on even though Init was never called. The level is spelled as a 64-bit
  // integer and the time is a double, so both kinds of number are covered.
  service.LogEvent("level_finish", {{"level", std::int64_t{2}}, {"time", 12.5}});
  ASSERT_EQ(sdk.LoggedEvents().size(), 1u);
  EXPECT_EQ(sdk.LoggedEvents()[0].name, "level_finish");
  EXPECT_EQ(sdk.LoggedEvents()[0].parameters.size(), 2u);
}

}  // namespace
