/*
 * Binds remote keys to the fields of a derived record and keeps those fields up to date from a
 * provider. Injection leads to Initialize, which collects the field pointers, applies the values
 * the provider already holds and starts a background fetch. A successful fetch applies the values
 * again through the same UpdateFields path, while a failed one retries within an attempt budget.
 * Each value is checked for type and range before its field is written, so a bad one leaves the
 * field as it was.
 */
#include "config/BaseRemoteConfig.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/di/Container.h"
#include "platform/tasks/Delay.h"

namespace game::config {

const char* ToString(RemoteValueType type) {
  switch (type) {
    case RemoteValueType::String:
      return "string";
    case RemoteValueType::Int:
      return "int";
    case RemoteValueType::Long:
      return "long";
    case RemoteValueType::Float:
      return "float";
    case RemoteValueType::Double:
      return "double";
    case RemoteValueType::Bool:
      return "bool";
  }
  return "unknown";
}

bool RemoteRange::Contains(double value) const {
  if (!std::isfinite(value)) return false;
  // With min 0, a value of 0 passes AtLeast(0) but fails Above(0), which suits a number used as a
  // divisor.
  if (minExclusive ? value <= min : value < min) return false;
  return value <= max;
}

std::string RemoteRange::ToString() const {
  const auto number = [](double v) { return platform::core::ToRoundTripText(v); };
  const bool low = std::isfinite(min), high = std::isfinite(max);
  if (low && high) return "within [" + number(min) + ", " + number(max) + "]";
  if (low) return (minExclusive ? "above " : "at least ") + number(min);
  if (high) return "at most " + number(max);
  return "a finite number";
}

namespace {

// The value as a number, for its range; nothing for texts and booleans.
std::optional<double> NumberOf(const RemoteValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<double> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, bool>) {
          return std::nullopt;
        } else {
          // A 64-bit integer beyond 2^53 may be rounded here; that affects only the range check,
          // as Apply stores the original value.
          return static_cast<double>(v);
        }
      },
      value);
}

// trunc(C^n) seconds as milliseconds, kept inside the range a delay can take.
std::int64_t BackoffMilliseconds(int coefficient, int attempts) {
  const double seconds = std::trunc(std::pow(static_cast<double>(coefficient), attempts));
  const double ms = seconds * 1000.0;
  // Written as a negated comparison so that NaN also ends up as no wait. With coefficient 2,
  // attempt 3 gives 8 seconds, or 8000 ms.
  if (!(ms > 0.0)) return 0;
  // The cap lies just under the int64 maximum, because casting a larger double would be undefined.
  if (ms >= 9.2e18) return INT64_C(9'200'000'000'000'000'000);
  return static_cast<std::int64_t>(ms);
}

}  // namespace

// propertyMetas_ is left out because its pointers aim at the source's fields: a copy holding them
// would write into the original record. The copy needs its own Construct call.
BaseRemoteConfig::BaseRemoteConfig(const BaseRemoteConfig& other)
    : platform::di::IInjectable(other),
      requeryAttemptsCount(other.requeryAttemptsCount),
      exponentialBackoffCoefficient(other.exponentialBackoffCoefficient) {}

BaseRemoteConfig::~BaseRemoteConfig() { lifetime_.End(); }

void BaseRemoteConfig::Describe(platform::json::Members<BaseRemoteConfig>& m) {
  m.Field("requeryAttemptsCount", &BaseRemoteConfig::requeryAttemptsCount)
      .Field("exponentialBackoffCoefficient", &BaseRemoteConfig::exponentialBackoffCoefficient);
}

void BaseRemoteConfig::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &BaseRemoteConfig::Construct);
}

void BaseRemoteConfig::Construct(IRemoteConfigProvider& configProvider) {
  configProvider_ = &configProvider;
  Initialize();
}

void BaseRemoteConfig::Initialize() {
  // The bound list doubles as the "already initialized" mark, so a second Construct swaps the
  // provider but neither rebinds nor starts another fetch chain.
  if (propertyMetas_) return;
  if (!configProvider_) throw std::logic_error("BaseRemoteConfig.Initialize: no provider; call Construct");
  RemoteFieldList fields;
  DescribeRemoteFields(fields);
  propertyMetas_ = fields.Take();
  // Must come before UpdateFields, which may overwrite the asset's values that the record is meant
  // to see here.
  OnDefaultsReady();
  UpdateFields(false);
  FetchFromServerAsync(0);
}

void BaseRemoteConfig::UpdateFields(bool fromServer) {
  if (propertyMetas_ && configProvider_) {
    for (const RemotePropertyMeta& meta : *propertyMetas_) {
      if (configProvider_->HasKey(meta.name)) Apply(meta);
    }
  }
  OnUpdatedCalled();
  platform::log::Info("Remote config updated (from the server: {})", fromServer);
  OnUpdated.Raise(fromServer);
}

void BaseRemoteConfig::Apply(const RemotePropertyMeta& meta) {
  const RemoteValueType type = meta.info.Type();
  const std::optional<RemoteValue> value = configProvider_->GetValue(meta.name, type);
  // The index check also protects the std::get below, which throws when the variant holds another
  // type.
  if (!value || value->index() != meta.info.field.index()) {
    platform::log::Error("Remote config: the value of \"{}\" is not a {}; the field keeps its value", meta.name,
                         ToString(type));
    return;
  }
  if (const std::optional<double> number = NumberOf(*value); number && !meta.info.range.Contains(*number)) {
    platform::log::Error("Remote config: \"{}\" must be {}, not {}; the field keeps its value", meta.name,
                         meta.info.range.ToString(), platform::core::ToRoundTripText(*number));
    return;
  }
  std::visit(
      [&value](auto* field) {
        using F = std::remove_pointer_t<decltype(field)>;
        *field = std::get<F>(*value);
      },
      meta.info.field);
}

void BaseRemoteConfig::FetchFromServerAsync(int attemptsCount) {
  // Binding to the lifetime stops a waiting chain from resuming on a destroyed record, since
  // nobody holds the task.
  FetchChain(attemptsCount).BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<void> BaseRemoteConfig::FetchChain(int attemptsCount) {
  // An attempt budget of 0, the default, means no fetch is made at all.
  if (attemptsCount >= requeryAttemptsCount || !configProvider_) co_return;
  const bool fetched = co_await configProvider_->FetchFromServerAsync();
  if (fetched) {
    UpdateFields(true);
    co_return;
  }
  for (;;) {
    if (platform::core::AppInfo::InternetReachable()) {
      FetchFromServerAsync(attemptsCount + 1);
      co_return;
    }
    // The wait uses the count before it is raised. With a budget of 3 and coefficient 2, a device
    // that stays offline after the first failure waits 1 s, then 2 s, and gives up at count 3
    // without the 4 s wait.
    const std::int64_t wait = BackoffMilliseconds(exponentialBackoffCoefficient, attemptsCount);
    ++attemptsCount;
    if (attemptsCount >= requeryAttemptsCount) co_return;
    co_await platform::tasks::Delay(wait);
  }
}

}  // namespace game::config
