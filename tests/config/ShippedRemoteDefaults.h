#pragma once
// The remote record as a test starts from it: the shipped defaults (content/Common/GameRemoteSO.json),
// read as the resource loader reads them, with no fetch attempts (a test decides what the server says).
#include <gtest/gtest.h>

#include "config/GameRemoteConfig.h"
#include "platform/core/DataFolder.h"
#include "platform/json/Readers.h"
#include "support/TestEnvironment.h"

namespace testsupport {

// Reads the shipped defaults into `record` (a failed read fails the test) and turns off the fetch
// attempts.
inline void LoadShippedRemoteDefaults(game::config::GameRemoteConfig& record) {
  const auto text = platform::core::ReadTextFile(ContentDir() / "Common/GameRemoteSO.json");
  EXPECT_TRUE(text && platform::json::ReadExact(*text, record));
  record.requeryAttemptsCount = 0;
}

}  // namespace testsupport
