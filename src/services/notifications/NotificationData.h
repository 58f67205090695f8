#pragma once
// The designer's notification assets: a title, a body text and the delay rule (FireTimeData.h), and
// the id the platform gave the notification when it was last scheduled.
//
//   NotificationData           the base; Title(), SubTitle() and GetFireTimeData() give the designer's
//                              values (virtual, so a kind may change the texts).
//   DefaultNotificationData    the plain kind (the game's assets).
//   FormattedNotificationData  runs its title and text through a DefaultFormattingLogic, an abstract
//                              text formatter; the game has no concrete one, and without one the
//                              texts stay as written.
//
// ReceivedDate is the fire time computed when the notification was last scheduled, kept in the
// preferences under "NS_Received_Date_" + the asset's name (read as the fire time computed now when it
// is absent or unreadable). CheckDate is a diagnostic: it logs the fire time computed now at error
// level. Assets are read from JSON with the member names "_title", "_subTitle" and "_fireTimeData"
// ({"Day": 0-7, "Hours", "Minutes"}); the name is the asset's resource name, set by whoever loads it.
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/json/Members.h"
#include "services/notifications/FireTimeData.h"

namespace game::services {

class NotificationData {
 public:
  static constexpr const char* kReceivedDateKey = "NS_Received_Date_";

  virtual ~NotificationData() = default;

  // ---- designer-set
  std::string _title;
  std::string _subTitle;
  FireTimeData _fireTimeData;

  // The id the platform returned when this notification was last scheduled.
  int AndroidNotificationId = 0;

  virtual std::string Title() const { return _title; }
  virtual std::string SubTitle() const { return _subTitle; }
  virtual const FireTimeData& GetFireTimeData() const { return _fireTimeData; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  platform::core::DateTime ReceivedDate() const;
  void SetReceivedDate(platform::core::DateTime date);
  void CheckDate() const;

  static void Describe(platform::json::Members<NotificationData>& m) {
    m.Field("_title", &NotificationData::_title)
        .Field("_subTitle", &NotificationData::_subTitle)
        .Field("_fireTimeData", &NotificationData::_fireTimeData);
  }

 private:
  std::string name_;
};

class DefaultNotificationData : public NotificationData {
 public:
  static void Describe(platform::json::Members<DefaultNotificationData>& m) { m.Base<NotificationData>(); }
};

class DefaultFormattingLogic {
 public:
  virtual ~DefaultFormattingLogic() = default;
  virtual std::string GetFormattedText(const std::string& text) const = 0;
};

class FormattedNotificationData : public NotificationData {
 public:
  std::shared_ptr<DefaultFormattingLogic> _formattingLogic;  // designer-set

  std::string Title() const override { return Format(_title); }
  std::string SubTitle() const override { return Format(_subTitle); }

 private:
  std::string Format(const std::string& text) const {
    return _formattingLogic ? _formattingLogic->GetFormattedText(text) : text;
  }
};

}  // namespace game::services
