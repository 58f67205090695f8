#pragma once
// The machinery under the remote tunables record: which fields carry a remote key, copying a
// provider's values into them, announcing each update, and the background fetch with its retries.
//
// A record derives from BaseRemoteConfig and lists its keyed fields once, in declaration order, in
// DescribeRemoteFields (the order in which updates fill them), each number with its valid range
// (RemoteRange). A field type is one of RemoteValueType.
//
// What a caller may rely on:
//   - Construct(provider) (the injection method) stores the provider and calls Initialize(), which
//     runs once: it binds the keys, lets the record see its asset's values (OnDefaultsReady), runs
//     UpdateFields(false) (the values the provider holds before any fetch of this run) and starts the
//     fetch chain without waiting for it.
//   - UpdateFields(fromServer): for each keyed field in order, when the provider has the key, the
//     field takes the provider's value. A value that does not convert to the field's type, or a number
//     outside the field's range (a float or double that is not finite is outside every range), is
//     logged as an error and skipped: the field keeps its value and the other fields are still
//     updated. Then OnUpdatedCalled() runs, "Remote config updated (from the server: <fromServer>)" is
//     logged, then OnUpdated(fromServer) is raised — on every update, also when no key was present.
//   - The fetch chain, with R = requeryAttemptsCount and C = exponentialBackoffCoefficient: at most
//     one provider fetch per attempt while attempts < R. A successful fetch runs UpdateFields(true)
//     and ends the chain. After a failed one: while the device is reachable the next attempt starts at
//     once; while it is not, the chain waits trunc(C^n) seconds of game time (n = the attempts counted
//     so far, counted up by one per wait) and checks again, until reachable or out of attempts.
//     Running out is silent. The chain runs on the main thread and ends with the record.
//   - OnUpdated handlers run on the main thread, in the order added.
// Main thread only.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/IRemoteConfigProvider.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/json/Members.h"
#include "platform/tasks/Task.h"

namespace game::config {

// The numbers a keyed field takes: from `min` (excluded when minExclusive) up to `max`, both included
// otherwise. Texts and booleans have no range.
struct RemoteRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool minExclusive = false;

  static constexpr RemoteRange Any() { return {}; }
  static constexpr RemoteRange AtLeast(double v) { return {v, std::numeric_limits<double>::infinity(), false}; }
  static constexpr RemoteRange Above(double v) { return {v, std::numeric_limits<double>::infinity(), true}; }
  static constexpr RemoteRange Within(double lo, double hi) { return {lo, hi, false}; }

  // False for NaN and infinities whatever the bounds.
  bool Contains(double value) const;
  // "at least 0", "above 0", "within [0, 1]", "any finite number"
  std::string ToString() const;
};

// The field that a remote key fills.
struct RemoteFieldInfo {
  std::variant<std::string*, int*, std::int64_t*, float*, double*, bool*> field;
  RemoteRange range;

  RemoteValueType Type() const { return static_cast<RemoteValueType>(field.index()); }
};

struct RemotePropertyMeta {
  std::string name;  // the remote key
  RemoteFieldInfo info;
};

// Collects the keyed fields of a record, in declaration order.
class RemoteFieldList {
 public:
  template <class T>
  void Add(std::string_view key, T& field, RemoteRange range = RemoteRange::Any()) {
    metas_.push_back(RemotePropertyMeta{std::string(key), RemoteFieldInfo{&field, range}});
  }
  std::vector<RemotePropertyMeta> Take() { return std::move(metas_); }

 private:
  std::vector<RemotePropertyMeta> metas_;
};

class BaseRemoteConfig : public platform::di::IInjectable {
 public:
  // Designer-set in the settings asset.
  int requeryAttemptsCount = 0;
  int exponentialBackoffCoefficient = 2;

  // fromServer: true for the update after a successful fetch.
  platform::Event<bool> OnUpdated;

  BaseRemoteConfig() = default;
  // A copy of the asset: the designer values only; the copy is unbound and has no handlers.
  BaseRemoteConfig(const BaseRemoteConfig& other);
  BaseRemoteConfig& operator=(const BaseRemoteConfig&) = delete;
  ~BaseRemoteConfig() override;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(IRemoteConfigProvider& configProvider);
  void Initialize();
  void UpdateFields(bool fromServer);
  // Starts a fetch chain at this attempt count, not awaited.
  void FetchFromServerAsync(int attemptsCount = 0);

  // The bound keys; absent before Initialize.
  const std::optional<std::vector<RemotePropertyMeta>>& PropertyMetas() const { return propertyMetas_; }

  static void Describe(platform::json::Members<BaseRemoteConfig>& m);

 protected:
  virtual void DescribeRemoteFields(RemoteFieldList& fields) = 0;
  // Once, in Initialize, before the provider's first values: the fields hold the asset's values.
  virtual void OnDefaultsReady() {}
  // After every field update, before OnUpdated is raised.
  virtual void OnUpdatedCalled() {}

 private:
  platform::tasks::Task<void> FetchChain(int attemptsCount);
  void Apply(const RemotePropertyMeta& meta);

  IRemoteConfigProvider* configProvider_ = nullptr;
  std::optional<std::vector<RemotePropertyMeta>> propertyMetas_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::config
