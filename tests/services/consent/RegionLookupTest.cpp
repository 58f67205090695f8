// The region request over the real HTTP client the consent installer makes, against a loopback server
// started by the test: a real answer, a body over the 16 KB limit, a server that never answers, and
// plain http to another machine.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Http.h"
#include "platform/engine/EngineFixture.h"
#include "services/consent/ConsentInstaller.h"
#include "services/consent/WWWTask.h"

namespace {

using game::services::GdprResponse;
using game::services::WWWTask;

// Runs the request's routines.
class Processor : public platform::engine::Component, public game::services::IAsyncProcessor {
 public:
  platform::engine::RoutineHandle StartAsync(platform::engine::Routine routine) override {
    return StartCoroutine(std::move(routine));
  }
};

class RegionLookupTest : public enginetest::EngineTest {
 public:
  httplib::Server server;
  std::thread serverThread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::atomic<int> requests{0};
  std::unique_ptr<platform::core::HttpClient> http;
  Processor* processor = nullptr;

  void SetUp() override {
    OpenScene();
    processor = &platform::engine::GameObject::Create("Processor").AddComponent<Processor>();
    platform::core::HttpClient::Options options;
    options.maxBodyBytes = game::services::ConsentInstaller::kMaxAnswerBytes;
    options.plainHttpOnlyToLoopback = true;
    http = std::make_unique<platform::core::HttpClient>(options);
    server.Get("/region", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(R"({"dialogType": "ccpa", "minAge": 13, "country": "US", "offline": false})", "application/json");
    });
    server.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(R"({"dialogType": "none", "pad": ")" + std::string(20 * 1024, 'x') + "\"}", "application/json");
    });
    server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      std::unique_lock lock(mutex);
      released.wait_for(lock, std::chrono::seconds(30), [this] { return release; });
      res.set_content(R"({"dialogType": "none"})", "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    serverThread = std::thread([this] { server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would not stop it.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    http.reset();
    server.stop();
    serverThread.join();
  }

  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Starts the request and runs frames of `dt` game seconds (a little real time each, for the
  // client's worker) until it called back or `seconds` of game time passed.
  std::optional<GdprResponse> Ask(const std::string& url, double seconds, float dt = 0.01f) {
    std::optional<GdprResponse> answer;
    WWWTask task(*processor, *http);
    task.WebRequest(url, [&](GdprResponse r) { answer = std::move(r); });
    for (double t = 0; !answer && t < seconds; t += dt) {
      runtime.RunFrame(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answer;
  }
};

TEST_F(RegionLookupTest, ARealAnswerIsMappedAndAnythingElseTakesTheDefault) {
  const auto answered = Ask(Url("/region"), 10);
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->dialogType, "ccpa");
  EXPECT_EQ(answered->minAge, 13);
  EXPECT_EQ(answered->country, "US");

  const auto big = Ask(Url("/big"), 10);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->dialogType, "gdpr") << "a body over 16 KB is refused";
  EXPECT_EQ(big->minAge, 16);

  const auto elsewhere = Ask("http://example.com/region", 1);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->dialogType, "gdpr") << "plain http only to this machine";
  EXPECT_EQ(requests.load(), 2);
}

TEST_F(RegionLookupTest, AServerThatNeverAnswersGivesTheDefaultAfterTwentySecondsOfPlay) {
  std::optional<GdprResponse> answer;
  WWWTask task(*processor, *http);
  task.WebRequest(Url("/silent"), [&](GdprResponse r) { answer = std::move(r); });
  runtime.RunFor(19.5, 0.5f);
  EXPECT_FALSE(answer) << "still waiting";
  runtime.RunFor(1.0, 0.5f);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->dialogType, "gdpr");
  EXPECT_EQ(answer->minAge, 16);
}

}  // namespace
