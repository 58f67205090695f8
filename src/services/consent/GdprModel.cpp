/*
 * Reads and writes the consent flags straight through the storage, with no cached copy, and
 * announces changes through events.
 */
#include "services/consent/GdprModel.h"

#include "services/consent/IDataStorage.h"

namespace game::services {

bool GdprModel::FirstRun() {
  // The key's presence decides, so the first call writes it and every later one finds it.
  if (dataStorage_.HasKey(kFirstRun)) return false;
  dataStorage_.SetBool(kFirstRun, true);
  return true;
}

// Presence counts, not the value: after SetDialogShown(false) this still answers true.
bool GdprModel::DialogShown() const { return dataStorage_.HasKey(kDialogShown); }
void GdprModel::SetDialogShown(bool shown) { dataStorage_.SetBool(kDialogShown, shown); }

bool GdprModel::AcceptPrivacyPolicy() const { return dataStorage_.GetBool(kAcceptPrivacyPolicy); }

void GdprModel::SetAcceptPrivacyPolicy(bool accepted) {
  dataStorage_.SetBool(kAcceptPrivacyPolicy, accepted);
  // Handlers receive the choices as stored now, so both must be set before this call.
  privacyPolicyAccepted_.Raise(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
}

bool GdprModel::ShareAdvertisementData() const { return dataStorage_.GetBool(kShareAdvertisementData); }
void GdprModel::SetShareAdvertisementData(bool share) { dataStorage_.SetBool(kShareAdvertisementData, share); }

bool GdprModel::ShareAnalyticsAndSupportData() const { return dataStorage_.GetBool(kShareAnalyticsAndSupportData); }
void GdprModel::SetShareAnalyticsAndSupportData(bool share) {
  dataStorage_.SetBool(kShareAnalyticsAndSupportData, share);
}

void GdprModel::SetShareAdvertisementDataNotify(bool share) {
  // Raised before storing: a handler that reads the model still gets the previous choice and must
  // use its argument.
  ShareAdvertisementDataChanged.Raise(share);
  SetShareAdvertisementData(share);
}

void GdprModel::SetShareAnalyticsAndSupportDataNotify(bool share) {
  ShareAnalyticsDataChanged.Raise(share);
  SetShareAnalyticsAndSupportData(share);
}

}  // namespace game::services
