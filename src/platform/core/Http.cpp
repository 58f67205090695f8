/*
 * Runs a GET that passes the first checks on two detached threads: Work makes the blocking library
 * call, Watch waits for the deadline, and both end in Shared::Deliver, where the first result
 * wins. HttpClient::Get registers the request in Shared::pending before it starts Watch and then
 * Work. The threads hold Shared and the Request by shared_ptr and not the HttpClient, which may be
 * destroyed while they run. Each Request has its own mutex beside the one for the pending set;
 * Deliver takes them one after the other, not nested. FakeHttpClient starts no threads and answers
 * from its map.
 */
#include "platform/core/Http.h"

#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <optional>
#include <thread>
#include <unordered_set>

#include "platform/core/AppInfo.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/WorkInFlight.h"

namespace platform::core {

HttpResult HttpResult::Network(std::string error) {
  HttpResult r;
  r.kind = Kind::NetworkError;
  r.error = std::move(error);
  return r;
}

// Sorts by status alone: 204 gives Ok, 404 gives HttpError with the error "HTTP status 404". The
// body is kept in both cases.
HttpResult HttpResult::Answer(int status, std::string body, std::string statusText) {
  HttpResult r;
  r.kind = status >= 200 && status < 300 ? Kind::Ok : Kind::HttpError;
  r.status = status;
  r.body = std::move(body);
  r.statusText = std::move(statusText);
  if (r.kind == Kind::HttpError) r.error = "HTTP status " + std::to_string(status);
  return r;
}

namespace {

// Goes through Guarded, so a callback that throws is logged and the thread that ran it, or the
// destructor, carries on.
void Invoke(HttpCallback& done, HttpResult result) {
  Guarded("HTTP callback", [&] { done(std::move(result)); });
}

// ---- URL split: "scheme://authority" for the library, and the path with its query.
struct ParsedUrl {
  std::string base;
  std::string path;
  bool plainHttp = false;
  std::string host;  // as written: a name, an IPv4 address or "[v6 address]"
};

bool IsLoopbackHost(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 0;
  std::size_t start = 0;
  // `<=` lets the loop see the empty part after a trailing dot, so "127.0.0.1." is refused. After
  // a normal last part `start` is size + 1 and the loop ends.
  while (start <= host.size()) {
    const std::size_t end = std::min(host.find('.', start), host.size());
    const std::string part = host.substr(start, end - start);
    // The length and digit tests come before std::stoi, which would throw on text that is not a
    // number.
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) || std::stoi(part) > 255)
      return false;
    ++parts;
    start = end + 1;
  }
  return parts == 4;
}

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
}

std::optional<ParsedUrl> ParseUrl(const std::string& url) {
  const auto sep = url.find("://");
  if (sep == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const auto authorityEnd = url.find_first_of("/?#", sep + 3);
  const std::string authority =
      url.substr(sep + 3, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - sep - 3);
  // host, [v6 address] or either with :port; no user information.
  std::size_t i = 0;
  // The colons inside a v6 address would look like a port separator, so the brackets are matched
  // first. "[]" is refused, and so is a zone such as "[fe80::1%eth0]", because '%' is not among
  // the allowed characters.
  if (!authority.empty() && authority[0] == '[') {
    const auto close = authority.find(']');
    if (close == std::string::npos || close == 1) return std::nullopt;
    for (std::size_t k = 1; k < close; ++k)
      if (!std::isxdigit(static_cast<unsigned char>(authority[k])) && authority[k] != ':' && authority[k] != '.')
        return std::nullopt;
    i = close + 1;
  } else {
    while (i < authority.size() && IsHostChar(authority[i])) ++i;
    if (i == 0) return std::nullopt;
  }
  if (i < authority.size()) {
    // What follows the host must be ':' and one to five characters. This also refuses "user@host",
    // where the host scan stops at '@'. Five digits at most keep std::stoi below within int; 99999
    // gets that far and fails the 65535 test.
    if (authority[i] != ':' || i + 1 == authority.size() || authority.size() - i - 1 > 5) return std::nullopt;
    for (std::size_t k = i + 1; k < authority.size(); ++k)
      if (!std::isdigit(static_cast<unsigned char>(authority[k]))) return std::nullopt;
    if (std::stoi(authority.substr(i + 1)) > 65535) return std::nullopt;
  }
  ParsedUrl parsed{scheme + "://" + authority, "/", scheme == "http", authority.substr(0, i)};
  if (authorityEnd != std::string::npos) {
    std::string rest = url.substr(authorityEnd);
    // The fragment is for the client only and is not sent.
    rest = rest.substr(0, rest.find('#'));
    // The request line must not be split: control characters and blanks are refused; other bytes
    // beyond ASCII are escaped.
    std::string path;
    for (char ch : rest) {
      const auto c = static_cast<unsigned char>(ch);
      // A carriage return or line feed here could end the request line early and add header lines
      // of its own.
      if (c <= 0x20 || c == 0x7F) return std::nullopt;
      // Each byte is escaped by itself, so a two-byte UTF-8 "é" (C3 A9) becomes "%C3%A9". A '%'
      // already in the URL is ASCII and stays as it is.
      if (c >= 0x80) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        path += '%';
        path += kHex[c >> 4];
        path += kHex[c & 0xF];
      } else {
        path += ch;
      }
    }
    if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
    parsed.path = path;
  }
  return parsed;
}

}  // namespace

// ---- shared state of a client and its requests; workers hold it, so it outlives the client.

struct HttpClient::Shared {
  // One GET, shared by its watcher, its worker and the pending set. Once the threads have started,
  // `mutex` guards the other fields; `delivered` goes from false to true once and never back, and
  // Deliver moves `done` and `work` out at that moment.
  struct Request {
    std::mutex mutex;
    std::condition_variable cv;
    HttpCallback done;
    WorkInFlight::Item work;  // the request as real work in flight
    bool delivered = false;
    std::shared_ptr<httplib::Client> client;  // while the worker runs it
  };

  mutable std::mutex mutex;
  // Requests not yet answered; the destructor of HttpClient cancels whatever is still in here.
  std::unordered_set<std::shared_ptr<Request>> pending;
  // Counts watchers as well as workers, so one GET in progress normally adds 2.
  std::atomic<int> running{0};

  // Hands `result` to the request's callback unless it already had one; true when delivered. The
  // answer goes through the request's item of real work (WorkInFlight), except when the client is
  // closed (`cancelled`): then `done` runs at once on this thread. A worker still busy is then asked
  // to stop. That may wait until the library leaves a name look-up, so it runs after the callback,
  // and on its own thread when the caller must not wait.
  bool Deliver(const std::shared_ptr<Request>& request, HttpResult result, bool cancelled = false) {
    HttpCallback done;
    WorkInFlight::Item work;
    std::shared_ptr<httplib::Client> client;
    {
      std::lock_guard lock(request->mutex);
      if (request->delivered) return false;
      // Set under the lock before anything else happens: when the worker and the watcher arrive
      // together, the second one sees it and returns false without touching `done`.
      request->delivered = true;
      // Moved out rather than copied, so a worker that is still stuck holds a Request without the
      // caller's captures.
      done = std::move(request->done);
      work = std::move(request->work);
      client = request->client;
      // Wakes Watch, which would otherwise sleep on until the deadline although the answer is
      // there.
      request->cv.notify_all();
    }
    {
      // The request's lock is released by now, and the callback has not started, so `done` may
      // call into the client again without meeting a held lock.
      std::lock_guard lock(mutex);
      pending.erase(request);
    }
    if (cancelled) {
      Invoke(done, std::move(result));
      work.Finish();
    } else {
      work.Finish([done = std::move(done), result = std::move(result)]() mutable { Invoke(done, std::move(result)); });
    }
    done = nullptr;  // release what the caller captured before anything slow
    if (client) {
      if (!cancelled) {
        client->stop();
      } else {
        try {
          // The lambda owns a reference to the library client, which keeps it alive until stop()
          // returns, even if the worker has dropped its own by then.
          std::thread([client] { client->stop(); }).detach();
        } catch (const std::system_error&) {
          // the worker ends by the library's own time-outs
        }
      }
    }
    return true;
  }
};

namespace {

using Request = HttpClient::Shared::Request;

// "20 s", "0.3 s": a time-out as people read it.
std::string Seconds(std::chrono::milliseconds t) {
  return fmt::format("{:g} s", static_cast<double>(t.count()) / 1000.0);
}

// Why a connection could not be made, in words ("connection refused", "the name x was not found"):
// the library reports only that it failed, so the worker asks the system itself, with a short
// time-out of its own.
std::string DescribeConnectFailure(const std::string& base) {
  std::string rest = base.substr(base.find("://") + 3);
  const bool tls = base.starts_with("https");
  std::string host = rest, port = tls ? "443" : "80";
  if (!rest.empty() && rest[0] == '[') {
    const auto close = rest.find(']');
    host = rest.substr(1, close - 1);
    if (close + 1 < rest.size() && rest[close + 1] == ':') port = rest.substr(close + 2);
  } else if (const auto colon = rest.rfind(':'); colon != std::string::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int r = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); r != 0 || !found) {
    if (found) ::freeaddrinfo(found);
    return "the name " + host + " was not found (" + ::gai_strerror(r) + ")";
  }
  std::string reason = "cannot connect";
  // Probes just the first address found. The socket is non-blocking so that the wait is bounded by
  // poll below and not by the system's connect time-out.
  const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
  if (fd >= 0) {
    int error = 0;
    if (::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
      error = errno;
      if (error == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // A socket that becomes ready only says the attempt is over; SO_ERROR tells whether it
        // succeeded (0) or why it failed. No result within 2 seconds counts as a time-out.
        if (::poll(&p, 1, 2000) == 1) {
          socklen_t length = sizeof(error);
          if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        } else {
          error = ETIMEDOUT;
        }
      }
    }
    ::close(fd);
    // Zero means this second attempt did connect, so there is no system reason and the general
    // "cannot connect" stays.
    if (error != 0) {
      reason = std::strerror(error);
      if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
  }
  ::freeaddrinfo(found);
  return reason;
}

// The library's error in words.
std::string Describe(httplib::Error error, const std::string& base, std::chrono::milliseconds timeout) {
  using E = httplib::Error;
  switch (error) {
    case E::Connection:
      return DescribeConnectFailure(base);
    case E::ConnectionTimeout:
      // Names the time-out the caller asked for; the one set in the library is a second longer.
      return "time-out after " + Seconds(timeout) + " while connecting";
    case E::Read:
      return "the connection broke while reading the answer";
    case E::Write:
      return "the connection broke while sending the request";
    case E::ExceedRedirectCount:
      return "too many redirects";
    case E::Canceled:
      return "cancelled";
    case E::SSLConnection:
      return "the TLS connection failed";
    case E::SSLLoadingCerts:
      return "the CA certificates cannot be loaded";
    case E::SSLServerVerification:
      return "the server's certificate was not accepted";
    case E::Compression:
      return "the answer cannot be decompressed";
    case E::BindIPAddress:
      return "the local address cannot be bound";
    default:
      return "failed (" + httplib::to_string(error) + ")";
  }
}

// Body of the worker thread. Every way out calls Deliver, except the early return for a request
// that already has its answer. `url` and `options` are copies, since the HttpClient may be gone by
// now.
void Work(std::shared_ptr<HttpClient::Shared> shared, std::shared_ptr<Request> request, ParsedUrl url,
          HttpClient::Options options, std::chrono::milliseconds timeout) {
  std::shared_ptr<httplib::Client> client;
  try {
    client = std::make_shared<httplib::Client>(url.base);
  } catch (const std::exception& e) {
    shared->Deliver(request, HttpResult::Network(std::string("invalid URL: ") + e.what()));
    return;
  }
  if (!client->is_valid()) {
    shared->Deliver(request, HttpResult::Network("invalid URL"));
    return;
  }
  // The library's own time-outs are a backstop that ends the worker; the deadline is ours.
  const auto backstop = timeout + std::chrono::seconds(1);
  // For a time-out of 20 s the library gets 21 s for connecting, reading and writing each, so in a
  // stall Watch answers first.
  client->set_connection_timeout(backstop);
  client->set_read_timeout(backstop);
  client->set_write_timeout(backstop);
  client->set_follow_location(!options.plainHttpOnlyToLoopback);
  // ParseUrl has already escaped the path, so it is sent as it stands.
  client->set_url_encode(false);
  client->set_keep_alive(false);
  client->enable_server_certificate_verification(true);
  client->set_ca_cert_path(options.caBundle);
  {
    std::lock_guard lock(request->mutex);
    // Tested and published under one lock: either Deliver came first and nothing is sent, or it
    // comes later, finds `client` and can stop it.
    if (request->delivered) return;  // timed out or cancelled before it started
    request->client = client;
  }

  int status = 0;
  std::string reason;
  std::string body;
  bool tooLarge = false;
  const std::size_t limit = options.maxBodyBytes;
  auto onResponse = [&](const httplib::Response& response) {
    status = response.status;
    reason = response.reason;
    body.clear();  // a redirect's body is not the answer
    const auto length = response.get_header_value("Content-Length");
    if (!length.empty() && response.status / 100 != 3) {
      std::size_t n = 0;
      const auto r = std::from_chars(length.data(), length.data() + length.size(), n);
      // An announced length over the limit ends the request before the body is read; a number too
      // big for size_t counts as too large too. A length that does not parse is ignored here, as
      // onContent counts the real bytes anyway.
      if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && n > limit)) {
        tooLarge = true;
        return false;
      }
    }
    return true;
  };
  auto onContent = [&](const char* data, std::size_t size) {
    // Checked before appending, so `body` never grows past the limit; a body of exactly `limit`
    // bytes still passes.
    if (body.size() + size > limit) {
      tooLarge = true;
      return false;
    }
    body.append(data, size);
    return true;
  };
  auto result = client->Get(url.path, onResponse, onContent);

  {
    std::lock_guard lock(request->mutex);
    // The library call is over, so a later Deliver has nothing to stop. The local `client` stays
    // alive for the verify result below.
    request->client.reset();
  }
  HttpResult answer;
  // Comes before the general error case: returning false from a callback makes the library call
  // fail as well, and its error would hide the real cause. The status is kept, as a response did
  // arrive.
  if (tooLarge) {
    answer = HttpResult::Network("the response body is larger than " + std::to_string(limit) + " bytes");
    answer.status = status;
    answer.statusText = reason;
  } else if (!result) {
    answer = HttpResult::Network(Describe(result.error(), url.base, timeout));
    if (result.error() == httplib::Error::SSLServerVerification)
      answer.error += " (verify result " + std::to_string(client->get_openssl_verify_result()) + ")";
  } else {
    // The content went to onContent, so it is taken from `body` and not from the library's result.
    answer = HttpResult::Answer(result->status, std::move(body), result->reason);
  }
  if (!shared->Deliver(request, std::move(answer)))
    log::Debug("HTTP answer for {}{} came after its deadline", url.base, url.path);
}

// Body of the watcher thread: sleeps until the request is answered or the deadline passes, then
// offers a Timeout. If the worker delivers just before that, Deliver drops the Timeout.
void Watch(std::shared_ptr<HttpClient::Shared> shared, std::shared_ptr<Request> request,
           std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(request->mutex);
    // The predicate also covers an answer given before this wait began, whose notify nobody heard.
    // The lock ends with this block because Deliver locks the same mutex.
    if (request->cv.wait_until(lock, deadline, [&] { return request->delivered; })) return;
  }
  HttpResult r;
  r.kind = HttpResult::Kind::Timeout;
  r.error = "time-out after " + Seconds(timeout);
  shared->Deliver(request, std::move(r));
}

// Runs f on a detached thread that keeps `shared` counted as running; false when no thread could start.
template <class F>
bool StartThread(const std::shared_ptr<HttpClient::Shared>& shared, F f) {
  // Raised before the thread exists, so RunningWorkers() counts it as soon as this returns; the
  // catch takes it back when no thread started.
  ++shared->running;
  try {
    std::thread([shared, f = std::move(f)]() mutable {
      f();
      --shared->running;
    }).detach();
    return true;
  } catch (const std::system_error&) {
    --shared->running;
    return false;
  }
}

}  // namespace

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(std::move(options)), shared_(std::make_shared<Shared>()) {}

HttpClient::~HttpClient() {
  std::vector<std::shared_ptr<Request>> pending;
  {
    std::lock_guard lock(shared_->mutex);
    // Copied first, because Deliver locks this same mutex and erases from the set, which would
    // deadlock or break a loop over the set itself. A request answered in the meantime is skipped
    // by its `delivered` flag.
    pending.assign(shared_->pending.begin(), shared_->pending.end());
  }
  for (const auto& request : pending)
    shared_->Deliver(request, HttpResult::Network("cancelled: the HTTP client was closed"), /*cancelled=*/true);
}

int HttpClient::RunningWorkers() const { return shared_->running.load(); }

void HttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback done) {
  if (!AppInfo::InternetReachable()) {
    Invoke(done, HttpResult::Network("offline: the internet is not reachable"));
    return;
  }
  auto parsed = ParseUrl(url);
  if (!parsed) {
    log::Warning("HTTP GET refused, not a valid http or https URL: \"{}\"", url);
    Invoke(done, HttpResult::Network("invalid URL"));
    return;
  }
  if (options_.plainHttpOnlyToLoopback && parsed->plainHttp && !IsLoopbackHost(parsed->host)) {
    log::Warning("HTTP GET refused: plain http is allowed only to this machine, use https: \"{}\"", url);
    Invoke(done, HttpResult::Network("plain http is allowed only to this machine"));
    return;
  }
  if (timeout <= std::chrono::milliseconds::zero()) timeout = kDefaultHttpTimeout;
  // Taken before the threads start, so a slow start counts against the time-out. The steady clock
  // is not moved by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + timeout;

  auto request = std::make_shared<Request>();
  request->done = std::move(done);
  // Settled a little after the deadline, by when the time-out has answered at the latest.
  request->work = WorkInFlight::Begin("HTTP GET " + parsed->base, timeout + std::chrono::seconds(1));
  {
    std::lock_guard lock(shared_->mutex);
    // Must come before the threads start: a fast worker would otherwise erase the request first,
    // and the later insert would leave an answered request in the set.
    shared_->pending.insert(request);
  }
  auto shared = shared_;
  // The watcher starts first, so no request runs without a deadline. If the worker then cannot
  // start, the Deliver below answers the caller and wakes the watcher, which ends.
  const bool watching =
      StartThread(shared, [shared, request, deadline, timeout] { Watch(shared, request, deadline, timeout); });
  if (!watching || !StartThread(shared, [shared, request, url = *parsed, options = options_, timeout] {
        Work(shared, request, url, options, timeout);
      }))
    shared_->Deliver(request, HttpResult::Network("cannot start a worker thread"));
}

// ---- FakeHttpClient

void FakeHttpClient::SetAnswer(const std::string& url, HttpResult result) {
  std::lock_guard lock(mutex_);
  answers_[url] = std::move(result);
}

void FakeHttpClient::SetHoldAnswers(bool hold) {
  std::lock_guard lock(mutex_);
  // Switching holding off affects later requests only; answers already held still wait for
  // ReleaseHeld().
  hold_ = hold;
}

void FakeHttpClient::ReleaseHeld() {
  std::deque<std::pair<HttpCallback, HttpResult>> held;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock and called without it, so a callback may use this client again.
    // What it causes to be held waits for the next ReleaseHeld().
    held.swap(held_);
  }
  for (auto& [done, result] : held) Invoke(done, std::move(result));
}

std::vector<std::string> FakeHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeHttpClient::Get(const std::string& url, std::chrono::milliseconds, HttpCallback done) {
  if (!AppInfo::InternetReachable()) {
    Invoke(done, HttpResult::Network("offline: the internet is not reachable"));
    return;
  }
  HttpResult result;
  {
    std::lock_guard lock(mutex_);
    // Recorded for unknown URLs and held answers too, but not for requests refused as offline
    // above.
    requests_.push_back(url);
    const auto it = answers_.find(url);
    result = it != answers_.end() ? it->second : HttpResult::Network("no canned answer for " + url);
    if (hold_) {
      // The result is fixed here; a SetAnswer made while it is held does not change it.
      held_.emplace_back(std::move(done), std::move(result));
      return;
    }
  }
  Invoke(done, std::move(result));
}

}  // namespace platform::core
