#pragma once
// HTTP GET for the game's few web requests (region look-ups, remote documents).
//
// IHttpClient::Get(url, timeout, done) starts one GET; `done` is called exactly once with an
// HttpResult:
//   - Ok: a 2xx answer; HttpError: any other status (the body is kept); NetworkError: no answer
//     (offline, bad URL, name not found, refused, TLS or certificate failure, a body over the size
//     limit, the client closed); Timeout: no complete answer by the deadline.
//   - `status` and `statusText` (the reason phrase the server sent) are set whenever a response
//     arrived; `error` says what went wrong in words.
// Where `done` runs: on the calling thread before Get returns when the request cannot start
// (offline, a bad URL), otherwise on a worker thread. Callers that need the main thread post from
// `done` (the tasks module wraps this).
//
// HttpClient (cpp-httplib):
//   - Only http and https URLs. https checks the server's certificate and name against the CA bundle
//     (/etc/ssl/certs/ca-certificates.crt unless Options say otherwise).
//   - The request runs on its own worker thread and our own deadline: the library cannot interrupt a
//     name look-up, so at the deadline `done` gets Timeout even while the worker is still stuck; the
//     worker's late answer is dropped. Nothing the caller gave is touched after `done` ran.
//     A timeout of zero or less means kDefaultTimeout.
//   - Redirects are followed. The body is limited to Options::maxBodyBytes (1 MiB), after
//     decompression; a larger body is a NetworkError.
//   - Options::plainHttpOnlyToLoopback (for look-ups that must not go out in the clear): an http URL
//     is refused at once (NetworkError, logged, nothing sent) unless its host is this machine
//     ("localhost", 127.x.x.x or [::1]), which tests serve from; redirects are not followed then
//     (a 3xx answer is an HttpError), so an answer cannot lead the request off https.
//   - AppInfo::InternetReachable() false: NetworkError at once, nothing is sent.
//   - Destroying the client calls `done` of every unfinished request with NetworkError ("cancelled")
//     on the destroying thread; workers still running finish on their own and are then released.
//   - Thread-safe.
//
// FakeHttpClient answers from canned results per URL (exact match; unknown URLs get a NetworkError),
// records the requested URLs, and can hold answers until the test releases them. It answers on the
// calling thread and honours AppInfo::InternetReachable() like the real one.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::core {

struct HttpResult {
  enum class Kind { Ok, NetworkError, HttpError, Timeout };
  Kind kind = Kind::NetworkError;
  int status = 0;
  std::string statusText;
  std::string body;
  std::string error;

  bool Ok() const { return kind == Kind::Ok; }
  static HttpResult Network(std::string error);
  static HttpResult Answer(int status, std::string body, std::string statusText = {});
};

using HttpCallback = std::function<void(HttpResult)>;

inline constexpr std::chrono::milliseconds kDefaultHttpTimeout{20'000};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual void Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback done) = 0;
};

class HttpClient final : public IHttpClient {
 public:
  struct Options {
    std::string caBundle = "/etc/ssl/certs/ca-certificates.crt";
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    bool plainHttpOnlyToLoopback = false;
  };

  HttpClient();
  explicit HttpClient(Options options);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback done) override;

  // Worker threads still running (including ones whose answer came too late). For tests.
  int RunningWorkers() const;

  struct Shared;

 private:
  Options options_;
  std::shared_ptr<Shared> shared_;
};

class FakeHttpClient final : public IHttpClient {
 public:
  void SetAnswer(const std::string& url, HttpResult result);
  // Held answers wait until ReleaseHeld(), in request order.
  void SetHoldAnswers(bool hold);
  void ReleaseHeld();
  std::vector<std::string> Requests() const;

  void Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback done) override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, HttpResult> answers_;
  std::vector<std::string> requests_;
  bool hold_ = false;
  std::deque<std::pair<HttpCallback, HttpResult>> held_;
};

}  // namespace platform::core
