#pragma once
// The saved record of the acquisition milestones (UaAnalyticsData.sav), one per installation: when the
// first session was, which one-off milestone went out, and the sessions, finished models and shown
// advertisements counted so far. Every field starts at its zero value; InstallTime (local time) is
// valid once installTimeSetup is true. The counters only grow (UaAnalyticsController.h).
#include "common/SaveableBase.h"
#include "platform/core/DateTime.h"
#include "platform/json/Members.h"

namespace game::services {

class UaAnalyticsData : public common::SaveableBase {
 public:
  platform::core::DateTime InstallTime;
  bool installTimeSetup = false;
  bool isFirstDatRetentionTracked = false;
  int AdsCount = 0;
  int SessionCount = 0;
  int LastSessionDay = 0;  // day of the month of the last session that sent "day_1_session"
  int Level = 0;

  static void Describe(platform::json::Members<UaAnalyticsData>& m) {
    m.Field("InstallTime", &UaAnalyticsData::InstallTime)
        .Field("installTimeSetup", &UaAnalyticsData::installTimeSetup)
        .Field("isFirstDatRetentionTracked", &UaAnalyticsData::isFirstDatRetentionTracked)
        .Field("AdsCount", &UaAnalyticsData::AdsCount)
        .Field("SessionCount", &UaAnalyticsData::SessionCount)
        .Field("LastSessionDay", &UaAnalyticsData::LastSessionDay)
        .Field("Level", &UaAnalyticsData::Level);
  }
};

}  // namespace game::services
