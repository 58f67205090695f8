// The stored consent: how edited preferences read, the replay of an accepted policy, and the order of
// announcing and storing a changed choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Preferences.h"
#include "services/consent/GdprModel.h"
#include "services/consent/IDataStorage.h"
#include "support/TestEnvironment.h"

namespace {

using game::services::GdprModel;
using game::services::PrefsDataStorage;
using platform::core::GetPreferences;
using V = std::vector<std::string>;

// storage and model are constructed before the constructor body installs the preferences, so
// building them must not need anything stored. The preferences file lies in a new temporary folder
// for each test, so no choice carries over.
class GdprModelTest : public ::testing::Test {
 public:
  testsupport::TempDir data;
  PrefsDataStorage storage;
  GdprModel model{storage};
  V seen;

  GdprModelTest() {
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(data.Path() / "preferences.json"));
  }
  // This body runs before the members are destroyed, so the preferences go while the folder that
  // holds their file still exists.
  ~GdprModelTest() override { platform::core::SetPreferences(nullptr); }

  // Writes advertising first and analytics second: false and true give "accepted 01".
  void OnAccepted(bool ads, bool analytics) {
    seen.push_back(std::string("accepted ") + (ads ? "1" : "0") + (analytics ? "1" : "0"));
  }
};

TEST_F(GdprModelTest, AStoredChoiceReadsTrueOnlyForTheInteger1) {
  struct Case {
    const char* name;
    std::function<void()> store;
    bool reads;
  };
  const Case cases[] = {
      {"absent", [] {}, false},
      {"1", [] { GetPreferences().SetInt(GdprModel::kShareAdvertisementData, 1); }, true},
      {"0", [] { GetPreferences().SetInt(GdprModel::kShareAdvertisementData, 0); }, false},
      {"2", [] { GetPreferences().SetInt(GdprModel::kShareAdvertisementData, 2); }, false},
      {"-1", [] { GetPreferences().SetInt(GdprModel::kShareAdvertisementData, -1); }, false},
      {"the float 1", [] { GetPreferences().SetFloat(GdprModel::kShareAdvertisementData, 1.0f); }, false},
      {"the text \"1\"", [] { GetPreferences().SetString(GdprModel::kShareAdvertisementData, "1"); }, false},
  };
  for (const auto& c : cases) {
    // Without this, the value of the case before, perhaps of another type, could decide the
    // result.
    GetPreferences().DeleteAll();
    c.store();
    EXPECT_EQ(model.ShareAdvertisementData(), c.reads) << c.name;
  }
  model.SetShareAnalyticsAndSupportData(true);
  // The default of -1 keeps a missing key from passing as a stored 1.
  EXPECT_EQ(GetPreferences().GetInt(GdprModel::kShareAnalyticsAndSupportData, -1), 1) << "stored as the int 1";

  // The dialog counts as shown whatever the key holds.
  GetPreferences().SetString(GdprModel::kDialogShown, "no");
  EXPECT_TRUE(model.DialogShown());
}

TEST_F(GdprModelTest, AnAcceptedPolicyReplaysToANewHandlerAndAPendingOneHearsTheAcceptance) {
  model.AddPrivacyPolicyAccepted(this, &GdprModelTest::OnAccepted);
  EXPECT_TRUE(seen.empty());
  model.SetShareAdvertisementData(false);
  model.SetShareAnalyticsAndSupportData(true);
  // The waiting handler gets the two choices stored just above, not the value passed here.
  model.SetAcceptPrivacyPolicy(true);
  EXPECT_EQ(seen, V{"accepted 01"}) << "the stored choices";

  seen.clear();
  // Removed first, so that the one entry expected below comes from the replay inside Add and not
  // from the earlier registration.
  model.RemovePrivacyPolicyAccepted(this, &GdprModelTest::OnAccepted);
  model.AddPrivacyPolicyAccepted(this, &GdprModelTest::OnAccepted);
  EXPECT_EQ(seen, V{"accepted 01"}) << "already accepted: called at once";
  // A handler that Add had both called and kept would now be called again and make two entries.
  model.SetAcceptPrivacyPolicy(true);
  EXPECT_EQ(seen.size(), 1u) << "and not kept";
}

TEST_F(GdprModelTest, AChangedChoiceIsAnnouncedBeforeItIsStored) {
  model.SetShareAdvertisementData(true);
  // The handler reads the model back during the event, so each entry holds the new value next to
  // the one still stored.
  model.ShareAdvertisementDataChanged.Add([&](bool v) {
    seen.push_back(std::string("announced ") + (v ? "true" : "false") + ", stored " +
                   (model.ShareAdvertisementData() ? "true" : "false"));
  });
  model.SetShareAdvertisementDataNotify(false);
  // By now false is stored, and the event is still raised for the same value.
  model.SetShareAdvertisementDataNotify(false);
  EXPECT_EQ(seen, (V{"announced false, stored true", "announced false, stored false"})) << "also when unchanged";
  EXPECT_FALSE(model.ShareAdvertisementDataNotify());
}

}  // namespace
