#pragma once
// A network for the analytics tests: records every call (and a copy of each event), and can be told to
// throw from any of its operations.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ParamMap.h"
#include "services/analytics/IAnalytics.h"

namespace analyticstest {

struct TrackedEvent {
  std::string name;
  platform::core::ParamMap params;
  const platform::core::ParamMap* object = nullptr;  // the map the network was given
};

class RecordingNetwork : public game::services::IAnalyticsNetwork {
 public:
  explicit RecordingNetwork(std::vector<std::string>* calls = nullptr, std::string tag = {})
      : calls_(calls), tag_(std::move(tag)) {}

  bool throwOnInit = false;
  bool throwOnTrack = false;
  bool throwOnShare = false;
  std::vector<TrackedEvent> events;
  std::vector<bool> shared;
  int inits = 0;

  void Init() override {
    Note("Init");
    ++inits;
    if (throwOnInit) throw std::runtime_error("init broke");
  }
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override {
    Note("Track " + std::string(eventName));
    if (throwOnTrack) throw std::runtime_error("track broke");
    events.push_back({std::string(eventName), parameters ? *parameters : platform::core::ParamMap{}, parameters});
  }
  void ShareData(bool consent) override {
    Note(consent ? "ShareData true" : "ShareData false");
    if (throwOnShare) throw std::runtime_error("share broke");
    shared.push_back(consent);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }

 private:
  void Note(const std::string& what) {
    if (calls_) calls_->push_back(tag_ + ":" + what);
  }
  std::vector<std::string>* calls_;
  std::string tag_;
};

}  // namespace analyticstest
