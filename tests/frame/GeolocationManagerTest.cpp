// The IP region lookup: what each kind of answer leaves in the manager's texts, and the limits of its
// own HTTP client (the address's scheme, the body size) against a loopback server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "frame/GeolocationManager.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Http.h"
#include "platform/core/Log.h"
#include "platform/tasks/Scheduler.h"

namespace {

using game::frame::GeolocationManager;
using platform::core::FakeHttpClient;
using platform::core::HttpResult;
using namespace std::chrono_literals;

// The fake client finds its answer by this text, so the manager has to be built with the same
// address.
constexpr const char* kUrl = "https://geo.example/json";

// What one lookup gave: whether the awaited answer was null, and the manager's texts afterwards.
struct Outcome {
  bool answered = false;
  std::string country;
  std::string countryCode;
};

// Runs one lookup and drains the main-thread queue until it completed (bounded, for real workers).
Outcome Lookup(GeolocationManager& manager) {
  // Empty means the lookup has not finished, which differs from a finished lookup whose data was
  // null (false).
  std::optional<bool> answered;
  // The captures of a coroutine lambda live in the lambda object and not in the coroutine, so it
  // is kept in a named local that outlasts the wait.
  auto run = [&]() -> platform::tasks::Task<void> {
    const std::shared_ptr<const game::frame::IGeoData> data = co_await manager.GetIpGeoData()->RequestGeoDataAsync();
    answered = data != nullptr;
  };
  platform::tasks::Task<void> task = run();
  // At most 3000 rounds of at least 1 ms, so a lookup that never ends fails after some seconds
  // instead of hanging. The sleep is skipped once the answer is there, which keeps the fake-client
  // cases fast.
  for (int i = 0; i < 3000 && !answered; ++i) {
    platform::tasks::CurrentScheduler().Step();
    if (!answered) std::this_thread::sleep_for(1ms);
  }
  // A plain EXPECT, because the fatal ASSERT form cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(answered.has_value()) << "the lookup never completed";
  return {answered.value_or(false), manager.Country(), manager.CountryCode()};
}

class GeolocationManagerTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  platform::log::LogCapture log;
};

TEST_F(GeolocationManagerTest, EachAnswerLeavesTheTextsItShould) {
  HttpResult timeout;
  timeout.kind = HttpResult::Kind::Timeout;
  timeout.error = "no answer within 20000 ms";
  struct Case {
    const char* what;
    HttpResult answer;
    Outcome expected;
    const char* logged;  // part of the logged failure; null when the lookup succeeds
  };
  const std::string longName(100, 'x');
  // Three rules show in the table. Only status 200 with a JSON object counts, and one member of a
  // wrong kind rejects the whole answer, so a good "DE" beside a numeric country is lost. In an
  // accepted answer a null country reads "n/a", but a missing or null code reads as empty; after a
  // failure both read "n/a". Cleaning removes just the control characters: NUL, line feed and
  // escape go, and the printable "[31m" stays, giving "DE[31m".
  const Case cases[] = {
      {"200 with both members",
       HttpResult::Answer(200, R"({"country": "Germany", "countryCode": "DE", "ip": "x"})"),
       {true, "Germany", "DE"},
       nullptr},
      {"200 without countryCode", HttpResult::Answer(200, R"({"country": "Germany"})"), {true, "Germany", ""}, nullptr},
      {"200 with null members",
       HttpResult::Answer(200, R"({"country": null, "countryCode": null})"),
       {true, "n/a", ""},
       nullptr},
      {"texts cut to 64 characters, control characters dropped",
       HttpResult::Answer(200, R"({"country": ")" + longName + R"(", "countryCode": "D\u0000E\n\u001b[31m"})"),
       {true, std::string(64, 'x'), "DE[31m"},
       nullptr},
      {"404", HttpResult::Answer(404, "no", "Not Found"), {false, "n/a", "n/a"}, "Not Found"},
      {"204 is not the answer", HttpResult::Answer(204, ""), {false, "n/a", "n/a"}, "HTTP status 204"},
      {"no network", HttpResult::Network("offline: the internet is not reachable"), {false, "n/a", "n/a"}, "offline"},
      {"time-out", timeout, {false, "n/a", "n/a"}, "no answer within"},
      {"oversize",
       HttpResult::Network("the response body is larger than 16384 bytes"),
       {false, "n/a", "n/a"},
       "larger than"},
      {"not JSON", HttpResult::Answer(200, "<html>busy</html>"), {false, "n/a", "n/a"}, "not the expected JSON"},
      {"a member of another kind",
       HttpResult::Answer(200, R"({"country": 49, "countryCode": "DE"})"),
       {false, "n/a", "n/a"},
       "not the expected JSON"},
      {"not an object", HttpResult::Answer(200, R"(["DE"])"), {false, "n/a", "n/a"}, "not the expected JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several cases expect the same log text, so without this an earlier failure could satisfy a
    // later check.
    log.Clear();
    auto client = std::make_unique<FakeHttpClient>();
    client->SetAnswer(kUrl, c.answer);
    // A new manager for each case, so no text left by the previous lookup can pass for a result.
    GeolocationManager manager(kUrl, std::move(client));
    const Outcome outcome = Lookup(manager);
    EXPECT_EQ(outcome.answered, c.expected.answered);
    EXPECT_EQ(outcome.country, c.expected.country);
    EXPECT_EQ(outcome.countryCode, c.expected.countryCode);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << "the failure is logged";
    }
  }
}

TEST_F(GeolocationManagerTest, BeforeAnyLookupAndWithoutAnAddressNothingIsAsked) {
  auto client = std::make_unique<FakeHttpClient>();
  FakeHttpClient& requests = *client;
  GeolocationManager manager("", std::move(client));
  // The two texts start out differently: the code is empty until a lookup has failed, while the
  // country already reads "n/a". An empty code thus tells "not asked yet" from "asked without
  // success".
  EXPECT_EQ(manager.CountryCode(), "");
  EXPECT_EQ(manager.Country(), "n/a");
  const Outcome outcome = Lookup(manager);
  EXPECT_FALSE(outcome.answered);
  EXPECT_EQ(outcome.countryCode, "n/a");
  // A working client was handed over, so the empty list shows that the manager gave up before
  // sending anything.
  EXPECT_TRUE(requests.Requests().empty());
  EXPECT_TRUE(log.Contains("IP_GEO_API_URL"));
}

TEST_F(GeolocationManagerTest, ALaterLookupReplacesTheEarlierOne) {
  auto client = std::make_unique<FakeHttpClient>();
  FakeHttpClient& answers = *client;
  answers.SetAnswer(kUrl, HttpResult::Answer(200, R"({"country": "France", "countryCode": "FR"})"));
  GeolocationManager manager(kUrl, std::move(client));
  EXPECT_EQ(Lookup(manager).countryCode, "FR");
  answers.SetAnswer(kUrl, HttpResult::Network("offline"));
  EXPECT_EQ(Lookup(manager).countryCode, "n/a") << "the new lookup has no answer of its own";
  // The second lookup sends a request of its own; the first answer is not reused.
  EXPECT_EQ(answers.Requests().size(), 2u);
}

// The manager's own client, against a server on this machine.
class GeolocationClientTest : public GeolocationManagerTest {
 protected:
  void SetUp() override {
    server_.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"country": "Japan", "countryCode": "JP"})", "application/json");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // 20,000 letters exceed the limit of 16384 bytes, while status and JSON are valid, so size
      // is the only reason to refuse it.
      res.set_content(R"({"country": ")" + std::string(20'000, 'x') + R"("})", "application/json");
    });
    // Binding to a free port happens here, before the thread starts, so the port is known to Url()
    // and does not clash with other programs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits until the server runs, so that neither a request nor the stop() in TearDown comes too
    // early.
    for (int i = 0; i < 3000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    // stop() makes the listening call return, and only then can join() finish. The join is
    // required, as destroying a thread that is still joinable ends the process.
    server_.stop();
    thread_.join();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Each manager is built without a client and so uses its own. The first block shows that plain
// http works for the loopback address, and the last that the same scheme is refused for another
// host. The log is not cleared in between, which is fine because the two expected messages differ.
TEST_F(GeolocationClientTest, PlainHttpOnlyHereAndNoBodyOver16KB) {
  {
    GeolocationManager manager(Url("/json"));
    EXPECT_EQ(Lookup(manager).countryCode, "JP");
  }
  {
    GeolocationManager manager(Url("/huge"));
    EXPECT_FALSE(Lookup(manager).answered);
    EXPECT_TRUE(log.Contains("larger than 16384 bytes"));
  }
  {
    GeolocationManager manager("http://geo.example/json");
    EXPECT_FALSE(Lookup(manager).answered);
    EXPECT_TRUE(log.Contains("plain http is allowed only to this machine"));
  }
}

}  // namespace
