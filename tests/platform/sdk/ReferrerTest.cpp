#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/referrer/InstallReferrer.h"
#include "support/SceneWorld.h"
#include "support/TestEnvironment.h"

using platform::sdk::InstallReferrer;
using platform::sdk::InstallReferrerSettings;
using Mode = InstallReferrerSettings::Mode;

namespace {

// The app's receiving end: records every message it is sent.
class Receiver : public platform::engine::Component {
 public:
  explicit Receiver(std::vector<std::string>& got) : got_(got) {}
  bool OnMessage(std::string_view method, std::string_view argument) override {
    got_.push_back(std::string(method) + ":" + std::string(argument));
    return true;
  }

 private:
  std::vector<std::string>& got_;
};

class ReferrerTest : public ::testing::Test, protected testsupport::SceneWorld {
 protected:
  std::vector<std::string> got;

  void AddReceiver(const std::string& name = "InstallReffererBridge") {
    platform::engine::GameObject::Create(name).AddComponent<Receiver>(got);
  }
  std::unique_ptr<InstallReferrer> Make(InstallReferrerSettings settings) {
    auto referrer = std::make_unique<InstallReferrer>(std::move(settings));
    referrer->SetContext(&platform::sdk::CurrentActivity());
    return referrer;
  }
};

TEST_F(ReferrerTest, AnswersTheConfiguredTextToTheNamedObjectAfterItsDelay) {
  struct Case {
    std::string answer;
    std::string expected;
  };
  const Case cases[] = {{InstallReferrerSettings{}.answer, "AndroidCallback:no referrer"},
                        {"utm_source=store&utm_medium=organic", "AndroidCallback:utm_source=store&utm_medium=organic"}};
  AddReceiver();
  for (const Case& c : cases) {
    got.clear();
    InstallReferrerSettings settings;
    settings.answer = c.answer;
    settings.delayMs = 300;
    auto referrer = Make(settings);
    referrer->GetAttributionDetails();
    runtime.RunFor(0.25);
    EXPECT_TRUE(got.empty());
    runtime.RunFor(0.1);
    EXPECT_EQ(got, std::vector<std::string>{c.expected});
    runtime.RunFor(1.0);
    EXPECT_EQ(got.size(), 1u) << "one answer per request";
    EXPECT_EQ(referrer->RecordedCalls(), (std::vector<std::string>{"SetContext(com.morvell.builder.MainActivity)",
                                                                   "GetAttributionDetails", "Answered"}));
  }
}

TEST_F(ReferrerTest, TestModesNeverAnswerOrThrow) {
  AddReceiver();
  auto silent = Make({Mode::NeverAnswer, "x", 0, "InstallReffererBridge"});
  silent->GetAttributionDetails();
  runtime.RunFor(5.0);
  EXPECT_TRUE(got.empty());

  auto failing = Make({Mode::Throw, "x", 0, "InstallReffererBridge"});
  EXPECT_THROW(failing->GetAttributionDetails(), std::runtime_error);
  runtime.RunFor(1.0);
  EXPECT_TRUE(got.empty());

  InstallReferrer noContext;
  EXPECT_THROW(noContext.GetAttributionDetails(), std::logic_error);
}

TEST_F(ReferrerTest, AnAnswerWithoutItsObjectIsLostWithAWarning) {
  AddReceiver("SomeOtherObject");
  platform::log::LogCapture capture;
  auto referrer = Make({Mode::Answer, "x", 0, "InstallReffererBridge"});
  referrer->GetAttributionDetails();
  runtime.RunFrame();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(referrer->RecordedCalls().back(), "AnswerNotDelivered");
  EXPECT_TRUE(capture.Contains("InstallReffererBridge", platform::log::Level::Warning));
}

TEST_F(ReferrerTest, AnswersStillDueWhenTheStandInGoesAreNeverSent) {
  AddReceiver();
  auto referrer = Make({Mode::Answer, "x", 500, "InstallReffererBridge"});
  referrer->GetAttributionDetails();
  referrer.reset();
  runtime.RunFor(1.0);
  EXPECT_TRUE(got.empty());
}

}  // namespace
