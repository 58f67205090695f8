#pragma once
// GdprModel: the player's stored consent, over IDataStorage, under the keys
//   "FirstRun"                      the app has been started before (stored by the first read)
//   "DialogShown"                   a region answer asked for the dialog; the key's presence is the value
//   "AcceptPrivacyPolicy"           the player confirmed the first-run dialog
//   "ShareAdvertisementData"        the advertising choice
//   "ShareAnalyticsAndSupportData"  the analytics and support choice
//
//   - FirstRun(): false when "FirstRun" exists; otherwise stores it as true and answers true, so it is
//     true at the first read of the first launch only.
//   - SetAcceptPrivacyPolicy stores the flag, then calls the held PrivacyPolicyAccepted handlers with
//     the stored choices (advertising, analytics). The other setters store and raise nothing.
//   - AddPrivacyPolicyAccepted replays: when the policy is already accepted, the handler is called at
//     once with the stored choices and not kept; otherwise it is kept until removed.
//   - Set...Notify (the privacy settings window): raises ShareAdvertisementDataChanged /
//     ShareAnalyticsDataChanged with the new value first, then stores it.
//   - MinAge: memory only, 0 until a region answer sets it.
// Main thread only.
#include "platform/core/Event.h"

namespace game::services {

class IDataStorage;

class GdprModel {
 public:
  static constexpr const char* kFirstRun = "FirstRun";
  static constexpr const char* kDialogShown = "DialogShown";
  static constexpr const char* kAcceptPrivacyPolicy = "AcceptPrivacyPolicy";
  static constexpr const char* kShareAdvertisementData = "ShareAdvertisementData";
  static constexpr const char* kShareAnalyticsAndSupportData = "ShareAnalyticsAndSupportData";

  explicit GdprModel(IDataStorage& dataStorage) : dataStorage_(dataStorage) {}

  bool FirstRun();
  bool DialogShown() const;
  void SetDialogShown(bool shown);
  bool AcceptPrivacyPolicy() const;
  void SetAcceptPrivacyPolicy(bool accepted);
  bool ShareAdvertisementData() const;
  void SetShareAdvertisementData(bool share);
  bool ShareAnalyticsAndSupportData() const;
  void SetShareAnalyticsAndSupportData(bool share);
  bool ShareAdvertisementDataNotify() const { return ShareAdvertisementData(); }
  void SetShareAdvertisementDataNotify(bool share);
  bool ShareAnalyticsAndSupportDataNotify() const { return ShareAnalyticsAndSupportData(); }
  void SetShareAnalyticsAndSupportDataNotify(bool share);

  int MinAge = 0;

  template <class T, class M>
  void AddPrivacyPolicyAccepted(T* owner, M method) {
    if (AcceptPrivacyPolicy()) {
      (owner->*method)(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
      return;
    }
    privacyPolicyAccepted_.Add(owner, method);
  }
  template <class T, class M>
  void RemovePrivacyPolicyAccepted(T* owner, M method) {
    privacyPolicyAccepted_.Remove(owner, method);
  }

  platform::Event<bool> ShareAdvertisementDataChanged;
  platform::Event<bool> ShareAnalyticsDataChanged;

 private:
  IDataStorage& dataStorage_;
  platform::Event<bool, bool> privacyPolicyAccepted_;
};

}  // namespace game::services
