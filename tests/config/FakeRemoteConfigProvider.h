#pragma once
// A provider for the record's tests: values held by key with their exact type (a value of another type
// than asked converts to nothing), and fetch answers taken from a list (false once it is used up). Each
// fetch records the game time it was made at.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "config/IRemoteConfigProvider.h"
#include "platform/core/Clock.h"
#include "platform/tasks/Task.h"

namespace testsupport {

class FakeRemoteConfigProvider : public game::config::IRemoteConfigProvider {
 public:
  std::map<std::string, game::config::RemoteValue, std::less<>> values;
  std::deque<bool> fetchAnswers;
  std::vector<double> fetchTimes;
  // Values that a successful fetch puts in place.
  std::map<std::string, game::config::RemoteValue, std::less<>> serverValues;

  platform::tasks::Task<bool> FetchFromServerAsync() override {
    fetchTimes.push_back(platform::core::GetClock().TimeSinceStart());
    bool ok = false;
    if (!fetchAnswers.empty()) {
      ok = fetchAnswers.front();
      fetchAnswers.pop_front();
    }
    if (ok) {
      for (auto& [key, value] : serverValues) values.insert_or_assign(key, value);
    }
    return platform::tasks::FromResult(ok);
  }
  std::optional<game::config::RemoteValue> GetValue(std::string_view key, game::config::RemoteValueType type) override {
    const auto it = values.find(key);
    if (it == values.end() || it->second.index() != static_cast<std::size_t>(type)) return std::nullopt;
    return it->second;
  }
  bool HasKey(std::string_view key) override { return values.find(key) != values.end(); }
};

}  // namespace testsupport
