#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/AppInfo.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Http.h"
#include "platform/core/WorkInFlight.h"
#include "support/TestEnvironment.h"

using namespace std::chrono_literals;
using platform::core::AppInfo;
using platform::core::FakeHttpClient;
using platform::core::HttpClient;
using platform::core::HttpResult;
using Kind = platform::core::HttpResult::Kind;

namespace {

// A self-signed certificate for 127.0.0.1 (valid 2000-2100), for the https cases only.
constexpr const char* kCert = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABAyqfEg42doI7xLs
D31XqB+O6VYm/DS/s0xLKxJS9qrq2i14PVjKiSe5urIwtC5xABM9FuECnkmgVJaY
yncg8OijQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUeir46PODQgPSVePjjslQYE6C34swCgYIKoZIzj0EAwIDSAAwRQIhANZ8
YxXkx3slsNRMvitEeWiZCK7/q+eKbh9kiXMvZBXGAiAYSdAQ7KzJoXjQfvZfswr1
bhGOSuNyFySasu4OHfPyLw==
-----END CERTIFICATE-----
)";
constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgml21SqbmtViAju3K
h4meM/AjVTGXNCrnglhRcRURgwShRANCAAQMqnxIONnaCO8S7A99V6gfjulWJvw0
v7NMSysSUvaq6toteD1YyoknubqyMLQucQATPRbhAp5JoFSWmMp3IPDo
-----END PRIVATE KEY-----
)";

// Collects callback results; waits are bounded only so that a broken build cannot hang the run.
class Results {
 public:
  platform::core::HttpCallback Callback() {
    return [this](HttpResult r) {
      std::lock_guard lock(mutex_);
      results_.push_back(std::move(r));
      threads_.push_back(std::this_thread::get_id());
      cv_.notify_all();
    };
  }
  HttpResult WaitOne() {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(cv_.wait_for(lock, 30s, [&] { return !results_.empty(); })) << "no HTTP result";
    return results_.empty() ? HttpResult{} : results_.front();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return results_.size();
  }
  std::thread::id Thread() const {
    std::lock_guard lock(mutex_);
    return threads_.empty() ? std::thread::id() : threads_.front();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<HttpResult> results_;
  std::vector<std::thread::id> threads_;
};

// A gate a server handler waits on until the test opens it.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    cv_.notify_all();
    cv_.wait(lock, [&] { return open_; });
  }
  void WaitEntered() {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, 30s, [&] { return entered_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
  bool entered_ = false;
};

void WaitUntilNoWorkers(const HttpClient& client) {
  for (int i = 0; i < 3000 && client.RunningWorkers() > 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(client.RunningWorkers(), 0);
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/hello",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("world", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      gate_.Wait();
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(2000, 'x'), "text/plain");
    });
    server_.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1000, 'x'), "text/plain");
    });
    server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string piece(300, 'c');
        for (int i = 0; i < 10; ++i)
          if (!sink.write(piece.data(), piece.size())) return false;
        sink.done();
        return true;
      });
    });
    server_.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server_.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits_;
      res.set_content(req.target, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 3000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    gate_.Open();
    server_.stop();
    thread_.join();
    AppInfo::SetInternetReachable(true);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  Gate gate_;
  std::atomic<int> hits_{0};
};

}  // namespace

TEST_F(HttpTest, OkAndHttpErrorsCarryStatusTextAndBody) {
  HttpClient client;
  Results ok, missing;
  client.Get(Url("/hello"), 5s, ok.Callback());
  client.Get(Url("/missing"), 5s, missing.Callback());

  const HttpResult a = ok.WaitOne();
  EXPECT_EQ(a.kind, Kind::Ok);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.statusText, "OK");
  EXPECT_EQ(a.body, "world");
  EXPECT_NE(ok.Thread(), std::this_thread::get_id());  // delivered on a worker

  Results noTimeout;  // zero means the default deadline, not an immediate time-out
  client.Get(Url("/hello"), 0ms, noTimeout.Callback());
  EXPECT_EQ(noTimeout.WaitOne().kind, Kind::Ok);

  const HttpResult b = missing.WaitOne();
  EXPECT_EQ(b.kind, Kind::HttpError);
  EXPECT_EQ(b.status, 404);
  EXPECT_EQ(b.statusText, "Not Found");
  EXPECT_EQ(b.body, "no such page");
  WaitUntilNoWorkers(client);
}

TEST_F(HttpTest, FollowsRedirectsAndKeepsThePathAndQueryAsGiven) {
  HttpClient client;
  Results redirected, echo;
  client.Get(Url("/old"), 5s, redirected.Callback());
  EXPECT_EQ(redirected.WaitOne().body, "world");
  client.Get(Url("/echo?a=1+2&b=%20x#fragment"), 5s, echo.Callback());
  EXPECT_EQ(echo.WaitOne().body, "/echo?a=1+2&b=%20x");
  WaitUntilNoWorkers(client);
}

TEST_F(HttpTest, TheDeadlineIsOursAndTheLateAnswerIsDropped) {
  HttpClient client;
  Results results;
  client.Get(Url("/slow"), 200ms, results.Callback());
  const HttpResult r = results.WaitOne();
  EXPECT_EQ(r.kind, Kind::Timeout);
  EXPECT_EQ(r.error, "time-out after 0.2 s");
  gate_.WaitEntered();
  gate_.Open();  // the server answers now, after the deadline
  WaitUntilNoWorkers(client);
  EXPECT_EQ(results.Count(), 1u);
}

TEST_F(HttpTest, BodiesOverTheLimitAreNetworkErrors) {
  HttpClient::Options options;
  options.maxBodyBytes = 1000;
  HttpClient client(options);
  Results big, chunked, exact;
  client.Get(Url("/big"), 5s, big.Callback());
  client.Get(Url("/chunked"), 5s, chunked.Callback());
  client.Get(Url("/exact"), 5s, exact.Callback());
  const HttpResult b = big.WaitOne();
  EXPECT_EQ(b.kind, Kind::NetworkError);
  EXPECT_TRUE(b.body.empty());
  EXPECT_NE(b.error.find("larger than 1000"), std::string::npos) << b.error;
  EXPECT_EQ(chunked.WaitOne().kind, Kind::NetworkError);  // no length announced: cut while reading
  const HttpResult e = exact.WaitOne();
  EXPECT_EQ(e.kind, Kind::Ok);
  EXPECT_EQ(e.body.size(), 1000u);
  WaitUntilNoWorkers(client);
}

TEST_F(HttpTest, OfflineAndBadUrlsFailAtOnceWithoutARequest) {
  HttpClient client;
  AppInfo::SetInternetReachable(false);
  Results offline;
  client.Get(Url("/echo"), 5s, offline.Callback());
  ASSERT_EQ(offline.Count(), 1u);  // before Get returned
  EXPECT_EQ(offline.WaitOne().kind, Kind::NetworkError);
  EXPECT_EQ(offline.Thread(), std::this_thread::get_id());
  AppInfo::SetInternetReachable(true);

  const std::string port = std::to_string(port_);
  for (const std::string& bad :
       {std::string("ftp://127.0.0.1/"), std::string("127.0.0.1/echo"), "http://user:pw@127.0.0.1:" + port + "/echo",
        std::string("http://127.0.0.1:99999/"), std::string("http:///echo"), "http://127.0.0.1:" + port + "/a b",
        "http://127.0.0.1:" + port + "/a\r\nX-Injected: 1", std::string("https://[zz]/")}) {
    Results r;
    client.Get(bad, 5s, r.Callback());
    ASSERT_EQ(r.Count(), 1u) << bad;
    EXPECT_EQ(r.WaitOne().kind, Kind::NetworkError) << bad;
  }
  EXPECT_EQ(hits_.load(), 0);
}

TEST_F(HttpTest, LoopbackOnlyClientsRefusePlainHttpElsewhereAndFollowNoRedirect) {
  HttpClient::Options options;
  options.plainHttpOnlyToLoopback = true;
  HttpClient client(options);
  const std::string port = std::to_string(port_);
  Results here, named, redirect;
  client.Get(Url("/hello"), 5s, here.Callback());
  client.Get("http://localhost:" + port + "/hello", 5s, named.Callback());
  client.Get(Url("/old"), 5s, redirect.Callback());
  EXPECT_EQ(here.WaitOne().body, "world");
  EXPECT_EQ(named.WaitOne().kind, Kind::Ok);
  const HttpResult r = redirect.WaitOne();
  EXPECT_EQ(r.kind, Kind::HttpError) << "an answer cannot send the request elsewhere";
  EXPECT_EQ(r.status / 100, 3);

  for (const std::string& away : {std::string("http://192.0.2.1/"), std::string("http://example.com/json"),
                                  std::string("HTTP://127.0.0.1.example.com/"), std::string("http://127.0.0.256/"),
                                  std::string("http://[::2]/")}) {
    Results r;
    client.Get(away, 5s, r.Callback());
    ASSERT_EQ(r.Count(), 1u) << away << ": refused before Get returns";
    EXPECT_EQ(r.WaitOne().kind, Kind::NetworkError) << away;
  }
  WaitUntilNoWorkers(client);
}

TEST_F(HttpTest, RefusedConnectionsAreNetworkErrors) {
  // A port that was just free: bound without listening, then closed.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t length = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &length);
  const int port = ntohs(addr.sin_port);
  ::close(sock);
  HttpClient client;
  Results r;
  client.Get("http://127.0.0.1:" + std::to_string(port) + "/", 5s, r.Callback());
  const HttpResult refused = r.WaitOne();
  EXPECT_EQ(refused.kind, Kind::NetworkError);
  EXPECT_EQ(refused.error, "connection refused");
  WaitUntilNoWorkers(client);
}

// Where answers of real work are settled (headless runs), a request is real work in flight: its
// answer waits for the settle and comes on the settling thread.
TEST_F(HttpTest, InASettledRunTheAnswerComesAtTheSettle) {
  platform::core::ScopedWorkMode settled(platform::core::WorkInFlight::Mode::Settled);
  HttpClient client;
  Results r;
  client.Get(Url("/hello"), 5s, r.Callback());
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(r.Count(), 0u);
  EXPECT_EQ(platform::core::WorkInFlight::Settle().answered, 1);
  ASSERT_EQ(r.Count(), 1u);
  EXPECT_EQ(r.WaitOne().body, "world");
  EXPECT_EQ(r.Thread(), std::this_thread::get_id());
  WaitUntilNoWorkers(client);
}

TEST_F(HttpTest, ClosingTheClientCancelsWhatIsPending) {
  Results r;
  {
    HttpClient client;
    client.Get(Url("/slow"), 20s, r.Callback());
    gate_.WaitEntered();
  }
  ASSERT_EQ(r.Count(), 1u);  // during the destructor
  EXPECT_EQ(r.WaitOne().kind, Kind::NetworkError);
  EXPECT_NE(r.WaitOne().error.find("cancelled"), std::string::npos);
}

TEST(HttpsTest, ChecksTheServerCertificate) {
  testsupport::TempDir dir;
  const auto cert = dir.Path() / "cert.pem";
  const auto key = dir.Path() / "key.pem";
  ASSERT_TRUE(platform::core::WriteTextFile(cert, kCert));
  ASSERT_TRUE(platform::core::WriteTextFile(key, kKey));
  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/secret",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("s3cret", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  for (int i = 0; i < 3000 && !server.is_running(); ++i) std::this_thread::sleep_for(1ms);
  const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/secret";

  {
    HttpClient client;  // the system's CA bundle does not know a self-signed certificate
    Results r;
    client.Get(url, 10s, r.Callback());
    const HttpResult result = r.WaitOne();
    EXPECT_EQ(result.kind, Kind::NetworkError);
    EXPECT_TRUE(result.body.empty());
    WaitUntilNoWorkers(client);
  }
  {
    HttpClient::Options trusting;
    trusting.caBundle = cert.string();
    HttpClient client(trusting);
    Results r;
    client.Get(url, 10s, r.Callback());
    const HttpResult result = r.WaitOne();
    EXPECT_EQ(result.kind, Kind::Ok) << result.error;
    EXPECT_EQ(result.body, "s3cret");
    WaitUntilNoWorkers(client);
  }
  server.stop();
  thread.join();
}

TEST(FakeHttpClient, AnswersFromCannedResultsAndCanHoldThem) {
  FakeHttpClient fake;
  fake.SetAnswer("https://geo.example/json", HttpResult::Answer(200, R"({"countryCode":"DE"})", "OK"));
  fake.SetAnswer("https://consent.example/check", HttpResult::Answer(503, "", "Service Unavailable"));
  Results a, b, c;
  fake.Get("https://geo.example/json", 20s, a.Callback());
  fake.Get("https://consent.example/check", 20s, b.Callback());
  fake.Get("https://unknown.example/", 20s, c.Callback());
  EXPECT_EQ(a.WaitOne().body, R"({"countryCode":"DE"})");
  EXPECT_EQ(b.WaitOne().kind, Kind::HttpError);
  EXPECT_EQ(c.WaitOne().kind, Kind::NetworkError);

  fake.SetHoldAnswers(true);
  Results held;
  fake.Get("https://geo.example/json", 20s, held.Callback());
  EXPECT_EQ(held.Count(), 0u);
  fake.ReleaseHeld();
  EXPECT_EQ(held.WaitOne().kind, Kind::Ok);
  EXPECT_EQ(fake.Requests().size(), 4u);

  AppInfo::SetInternetReachable(false);
  Results offline;
  fake.Get("https://geo.example/json", 20s, offline.Callback());
  AppInfo::SetInternetReachable(true);
  EXPECT_EQ(offline.WaitOne().kind, Kind::NetworkError);
}
