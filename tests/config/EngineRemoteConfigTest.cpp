/*
 * Checks the provider that turns the text values of RemoteSettings into typed values: which
 * conversions succeed, when a fetch completes, and that a GameRemoteConfig can be filled through
 * it. Each test owns its RemoteSettings, so no values carry over between tests. The two tests that
 * fetch or construct a record also set up a ScopedScheduler first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "config/EngineRemoteConfig.h"
#include "config/GameRemoteConfig.h"
#include "platform/engine/RemoteSettings.h"
#include "platform/tasks/Scheduler.h"

namespace {

using game::config::EngineRemoteConfig;
using game::config::RemoteValue;
using game::config::RemoteValueType;
using platform::engine::RemoteSettings;

TEST(EngineRemoteConfig, ReadsStringIntFloatAndBoolOnly) {
  RemoteSettings settings;
  settings.SetValues({{"name", "B"}, {"count", "42"}, {"ratio", "0.25"}, {"on", "True"}, {"big", "4294967296"}});
  EngineRemoteConfig provider(settings);
  struct Case {
    const char* key;
    RemoteValueType type;
    std::optional<RemoteValue> expected;
  };
  // The text "4294967296" is 2^32, beyond what a 32-bit int holds, so "big" gives nothing instead
  // of wrapping to 0. In the same way "0.25" asked for as Int gives nothing instead of being cut
  // to 0.
  const Case cases[] = {
      {"name", RemoteValueType::String, RemoteValue(std::string("B"))},
      {"count", RemoteValueType::Int, RemoteValue(42)},
      {"count", RemoteValueType::String, RemoteValue(std::string("42"))},
      {"ratio", RemoteValueType::Float, RemoteValue(0.25f)},
      {"on", RemoteValueType::Bool, RemoteValue(true)},
      {"ratio", RemoteValueType::Int, std::nullopt},
      {"big", RemoteValueType::Int, std::nullopt},
      {"name", RemoteValueType::Bool, std::nullopt},
      {"count", RemoteValueType::Long, std::nullopt},  // not a type this provider converts
      {"ratio", RemoteValueType::Double, std::nullopt},
      {"missing", RemoteValueType::String, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(provider.GetValue(c.key, c.type), c.expected) << c.key << " as " << game::config::ToString(c.type);
  EXPECT_TRUE(provider.HasKey("on"));
  EXPECT_FALSE(provider.HasKey("missing"));
}

TEST(EngineRemoteConfig, FetchAnswersTrueAtTheNextNoticeAndStopsListening) {
  platform::tasks::ScopedScheduler scheduler;
  RemoteSettings settings;
  EngineRemoteConfig provider(settings);
  const auto fetch = provider.FetchFromServerAsync();
  EXPECT_FALSE(fetch.IsCompleted());
  EXPECT_EQ(settings.Completed.Count(), 1u);
  settings.Complete();
  platform::tasks::RunFrame(0.1f);
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_TRUE(fetch.Result());
  EXPECT_EQ(settings.Completed.Count(), 0u);

  // A provider that ends while a fetch waits leaves no handler behind.
  {
    EngineRemoteConfig gone(settings);
    (void)gone.FetchFromServerAsync();
  }
  EXPECT_EQ(settings.Completed.Count(), 0u);
  // Raises the notice once more with the provider destroyed; a handler left in the list would now
  // run on a dead object.
  settings.Complete();
}

TEST(EngineRemoteConfig, FeedsTheRemoteRecord) {
  platform::tasks::ScopedScheduler scheduler;
  RemoteSettings settings;
  settings.SetValues({{"balance_id", "balance_old"}, {"ad_inter_enabled", "false"}, {"gift_interval", "45"}});
  EngineRemoteConfig provider(settings);
  game::config::GameRemoteConfig record;
  // Starts opposite to the remote "false", so the check below passes just when the text was
  // converted and copied.
  record.interEnabled = true;
  record.Construct(provider);
  EXPECT_EQ(record.currentBalanceId, "balance_old");
  EXPECT_FALSE(record.interEnabled);
  EXPECT_EQ(record.giftInterval, 45.0f);
}

}  // namespace
