/*
 * Passes web and mail links to the desktop or records them, and escapes text for use in URLs. Open
 * first checks the link with IsAllowed, then looks at the mode: Record stores the link, Desktop
 * starts xdg-open through the replacement spawner or SpawnDetached. Mode, recorded links and
 * spawner live in one process-wide State behind a mutex, which is released before anything is
 * started.
 */
#include "platform/core/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace platform::core {
namespace {

// The mutex guards all the other fields; take it before touching any of them.
struct State {
  std::mutex mutex;
  UrlOpener::Mode mode = UrlOpener::Mode::Record;
  std::vector<std::string> opened;
  UrlOpener::Spawner spawner;
};

// Built on the first call, which C++ makes thread-safe, so it also works during static
// initialisation.
State& GetState() {
  static State state;
  return state;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  // The cast matters where char is signed: UTF-8 bytes would be negative there and count as
  // control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  const auto colon = url.find(':');
  // A scheme is required, so "example.com" is refused. The tests run in this order so that url[0]
  // is read only when a character exists.
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    scheme.push_back(Lower(c));
  }
  // The whole scheme is compared, so "localhost:80" is refused with the scheme "localhost".
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    log::Error("Refused to open the URL \"{}\": only http, https and mailto links are opened", url);
    return false;
  }
  State& s = GetState();
  // Copied under the lock and called after it is released, so a spawner may itself call UrlOpener
  // without a deadlock, and a slow start blocks no other thread.
  Spawner spawner;
  {
    std::lock_guard lock(s.mutex);
    if (s.mode == Mode::Record) {
      s.opened.emplace_back(url);
      log::Info("Open URL (recorded): {}", url);
      return true;
    }
    spawner = s.spawner;
  }
  // The URL is copied into a string of its own because a string_view need not end in a null byte,
  // which the argument vector needs.
  const std::vector<std::string> argv{"xdg-open", std::string(url)};
  const bool started = spawner ? spawner(argv) : SpawnDetached(argv);
  if (!started) log::Error("Could not open the URL \"{}\"", url);
  return started;
}

void UrlOpener::SetMode(Mode mode) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.mode = mode;
}

UrlOpener::Mode UrlOpener::GetMode() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.mode;
}

std::vector<std::string> UrlOpener::Opened() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.opened;
}

void UrlOpener::ClearOpened() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.opened.clear();
}

// An Open that has already copied the old spawner still uses that one.
void UrlOpener::SetSpawner(Spawner spawner) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.spawner = std::move(spawner);
}

bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // posix_spawnp wants non-const pointers. They point into argv, which outlives the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument vector must end with a null pointer.
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);  // the child starts with no signal blocked
  // Without this flag the signal mask set above would be ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

  pid_t pid = 0;
  // Searches PATH for the program. The error number is the return value, not errno.
  const int error = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) {
    log::Error("Cannot start {}: {}", argv[0], std::strerror(error));
    return false;
  }
  // A child that nobody waits for would stay as a zombie. The thread takes the pid by value
  // because this function returns first, and it retries when a signal interrupts the wait. The
  // exit status is dropped, so true only means that the program was started.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

// Works in two steps. A '+' in the text is already "%2B" after the first, so every '+' left in the
// form stands for a space: "a+b c" becomes "a%2Bb+c" and then "a%2Bb%20c".
std::string EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string form;  // application/x-www-form-urlencoded
  for (char ch : text) {
    // The unsigned value keeps both table indexes within 0 to 15 for bytes above 0x7F.
    const auto c = static_cast<unsigned char>(ch);
    if (IsAlpha(ch) || IsDigit(ch) || ch == '*' || ch == '-' || ch == '.' || ch == '_') {
      form.push_back(ch);
    } else if (ch == ' ') {
      form.push_back('+');
    } else {
      form.push_back('%');
      form.push_back(kHex[c >> 4]);
      form.push_back(kHex[c & 0xF]);
    }
  }
  std::string out;
  for (char ch : form) {
    if (ch == '+')
      out += "%20";
    else
      out.push_back(ch);
  }
  return out;
}

}  // namespace platform::core
