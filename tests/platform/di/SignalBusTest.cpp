/*
 * Exercises a typed signal bus: declaring signal types, firing values at subscribers, and dropping
 * subscriptions by owner and method or by token. The fixture declares three signal types on a new
 * bus for each test, and handlers append strings to one shared vector, so comparing that vector
 * with an expected list checks which handlers ran and in what order. Later tests change
 * subscriptions, fire again or throw from inside a running handler, where the order of delivery is
 * hardest to keep. The last test leaves the fixture and obtains the bus through a parent and a
 * child injection context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DiErrors.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/SignalBus.h"

namespace di = platform::di;
using di::SignalBus;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

struct OnButtonViewClickSignal {
  std::string Id;
};
struct OnStartLoadingFinished {};
struct BuildButtonHoldSignal {
  int HoldState = 0;
};
// The fixture's constructor leaves this type out, and the tests for rejected signals depend on
// that: declaring it there would make them fail.
struct NeverDeclared {};

struct Listener {
  // Borrowed from the fixture and shared by several listeners, so that entries of different
  // handlers form one sequence.
  std::vector<std::string>* calls;
  std::string name;
  void OnClick(const OnButtonViewClickSignal& s) { calls->push_back(name + ":" + s.Id); }
  // Without a parameter the method does not reveal a signal type, so subscribing it needs the type
  // as an explicit template argument. In return it can serve different signals.
  void OnLoaded() { calls->push_back(name + ":loaded"); }
};

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBusTest() {
    // The order of these three calls is part of what is tested: DeclaredSignals must report the
    // types in the same order.
    bus.DeclareSignal<OnButtonViewClickSignal>();
    bus.DeclareSignal<OnStartLoadingFinished>();
    bus.DeclareSignal<BuildButtonHoldSignal>();
  }
  SignalBus bus;
  std::vector<std::string> calls;
};

using ditest::ErrorOf;

}  // namespace

TEST_F(SignalBusTest, DeclaresInOrderAndOnlyOnce) {
  EXPECT_EQ(bus.DeclaredSignals(), (std::vector<di::TypeId>{di::TypeId::Of<OnButtonViewClickSignal>(),
                                                            di::TypeId::Of<OnStartLoadingFinished>(),
                                                            di::TypeId::Of<BuildButtonHoldSignal>()}));
  EXPECT_TRUE(bus.IsDeclared<OnStartLoadingFinished>());
  EXPECT_FALSE(bus.IsDeclared<NeverDeclared>());
  // Declaring a type twice throws; it is not silently accepted as a repeat.
  EXPECT_THROW(bus.DeclareSignal<OnStartLoadingFinished>(), di::Error);
}

TEST_F(SignalBusTest, UsingAnUndeclaredSignalIsAnErrorNamingTheType) {
  Listener l{&calls, "l"};
  // TryUnsubscribe belongs in this list too: it tolerates a subscription that does not exist, but
  // not a signal type the bus does not know.
  const std::vector<std::function<void()>> uses{
      [&] { bus.Fire(NeverDeclared{}); },
      [&] { bus.Subscribe<NeverDeclared>([] {}); },
      [&] { bus.Subscribe<NeverDeclared>(&l, &Listener::OnLoaded); },
      [&] { bus.Unsubscribe<NeverDeclared>(&l, &Listener::OnLoaded); },
      [&] { bus.TryUnsubscribe<NeverDeclared>(&l, &Listener::OnLoaded); },
  };
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const std::string error = ErrorOf(uses[i]);
    // The index is streamed into the message because the checks are shared by five lambdas, and it
    // tells which of them failed.
    EXPECT_NE(error.find("NeverDeclared"), std::string::npos) << i << ": " << error;
    EXPECT_NE(error.find("never declared"), std::string::npos) << i << ": " << error;
  }
}

TEST_F(SignalBusTest, FiresSynchronouslyInSubscriptionOrder) {
  bus.Fire(OnButtonViewClickSignal{"nobody"});  // no subscriber: nothing happens
  Listener a{&calls, "a"}, b{&calls, "b"};
  // The signal type is deduced here from the parameter of OnClick.
  bus.Subscribe(&a, &Listener::OnClick);
  bus.Subscribe<OnButtonViewClickSignal>([&](const OnButtonViewClickSignal& s) { calls.push_back("lambda:" + s.Id); });
  bus.Subscribe(&b, &Listener::OnClick);
  bus.Subscribe<OnButtonViewClickSignal>(&a, &Listener::OnLoaded);  // handler without the payload
  bus.Subscribe<OnStartLoadingFinished>(&b, &Listener::OnLoaded);

  bus.Fire(OnButtonViewClickSignal{"floor"});
  // Listener a shows up twice because it holds two subscriptions to this signal, one for each
  // method, and each keeps its own place in the order.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:floor", "lambda:floor", "b:floor", "a:loaded"}));
  calls.clear();
  bus.Fire(OnStartLoadingFinished{});
  EXPECT_EQ(calls, (std::vector<std::string>{"b:loaded"}));
}

TEST_F(SignalBusTest, UnsubscribeByOwnerMethodOrTokenAndTryUnsubscribe) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  bus.Subscribe(&a, &Listener::OnClick);
  bus.Subscribe(&b, &Listener::OnClick);
  bus.Subscribe(&a, &Listener::OnClick);  // twice: called twice
  di::SignalToken token =
      bus.Subscribe<OnButtonViewClickSignal>([&](const OnButtonViewClickSignal&) { calls.push_back("token"); });
  bus.Fire(OnButtonViewClickSignal{"1"});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1", "token"}));
  calls.clear();

  // The position shows which one went. With a, b, a subscribed, dropping the last leaves "a:2",
  // "b:2"; dropping the first would leave "b:2", "a:2".
  bus.Unsubscribe(&a, &Listener::OnClick);  // the most recent of the two
  bus.Unsubscribe(token);
  bus.Fire(OnButtonViewClickSignal{"2"});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
  EXPECT_EQ(bus.SubscriberCount<OnButtonViewClickSignal>(), 2u);

  // Same owner, another method, or another owner: not the same subscription.
  EXPECT_FALSE(bus.TryUnsubscribe<OnButtonViewClickSignal>(&a, &Listener::OnLoaded));
  Listener c{&calls, "c"};
  EXPECT_FALSE(bus.TryUnsubscribe(&c, &Listener::OnClick));
  // The token was used up by the Unsubscribe above. For a subscription that is gone, the Try form
  // returns false, while the plain form below throws.
  EXPECT_FALSE(bus.TryUnsubscribe(token));
  EXPECT_THROW(bus.Unsubscribe(&c, &Listener::OnClick), di::Error);
  EXPECT_THROW(bus.Unsubscribe(token), di::Error);
  EXPECT_TRUE(bus.TryUnsubscribe(&a, &Listener::OnClick));
  EXPECT_TRUE(bus.TryUnsubscribe(&b, &Listener::OnClick));
  EXPECT_EQ(bus.SubscriberCount<OnButtonViewClickSignal>(), 0u);
}

TEST_F(SignalBusTest, HandlersMayUnsubscribeAndSubscribeDuringAFiring) {
  // Both tokens are declared before the lambda because it captures them by reference. It reads
  // their values when the signal fires, and by then both have been assigned.
  di::SignalToken self, later;
  self = bus.Subscribe<OnStartLoadingFinished>([&] {
    calls.push_back("self");
    // The lambda goes on using its captures after this call, so the bus must keep the running
    // callable alive until it returns, although its subscription is already gone.
    bus.Unsubscribe(self);                                                     // itself
    bus.Unsubscribe(later);                                                    // one not yet called: skipped
    bus.Subscribe<OnStartLoadingFinished>([&] { calls.push_back("added"); });  // not in this firing
  });
  bus.Subscribe<OnStartLoadingFinished>([&] { calls.push_back("middle"); });
  later = bus.Subscribe<OnStartLoadingFinished>([&] { calls.push_back("later"); });

  bus.Fire(OnStartLoadingFinished{});
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle"}));
  calls.clear();
  // By now "self" and "later" are gone, and the handler added during the first firing takes its
  // turn after "middle".
  bus.Fire(OnStartLoadingFinished{});
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "added"}));
}

TEST_F(SignalBusTest, HandlersMayFireSignalsNested) {
  bus.Subscribe<BuildButtonHoldSignal>([&](const BuildButtonHoldSignal& s) {
    calls.push_back("hold" + std::to_string(s.HoldState));
    // This condition ends the recursion: the nested firing carries 1, so the handler does not fire
    // again.
    if (s.HoldState == 0) {
      bus.Fire(OnButtonViewClickSignal{"nested"});
      bus.Fire(BuildButtonHoldSignal{1});  // the same type, re-entered
    }
  });
  bus.Subscribe<OnButtonViewClickSignal>([&](const OnButtonViewClickSignal& s) { calls.push_back("click:" + s.Id); });
  di::SignalToken second = bus.Subscribe<BuildButtonHoldSignal>(
      [&](const BuildButtonHoldSignal& s) { calls.push_back("second" + std::to_string(s.HoldState)); });

  bus.Fire(BuildButtonHoldSignal{0});
  // The outer firing waits inside its first handler while the nested one runs to completion. Value
  // 1 therefore reaches both handlers ("hold1", "second1") before the outer firing gets to its
  // second handler with 0 ("second0").
  EXPECT_EQ(calls, (std::vector<std::string>{"hold0", "click:nested", "hold1", "second1", "second0"}));
  EXPECT_TRUE(bus.TryUnsubscribe(second));
}

TEST_F(SignalBusTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
  // Created before the firing, whose error messages it has to hold.
  LogCapture log;
  bus.Subscribe<OnStartLoadingFinished>([&] { calls.push_back("first"); });
  bus.Subscribe<OnStartLoadingFinished>([]() { throw std::runtime_error("handler failed"); });
  bus.Subscribe<OnStartLoadingFinished>([&] { calls.push_back("third"); });
  bus.Fire(OnStartLoadingFinished{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  // The exception does not reach the caller of Fire. The log at Error level must carry both its
  // text and the name of the signal type, so that the failing handler can be traced.
  EXPECT_TRUE(log.Contains("handler failed", Level::Error));
  EXPECT_TRUE(log.Contains("OnStartLoadingFinished", Level::Error));
}

TEST(SignalBus, InstalledAsASingleThatScenesResolveFromTheProject) {
  di::Context project("Project");
  struct Install : di::Installer {
    void InstallBindings(di::Container& c) override {
      // The returned reference lets the installer declare signals at once, while bindings are
      // still being set up.
      SignalBus& bus = di::InstallSignalBus(c);
      bus.DeclareSignal<OnButtonViewClickSignal>();
    }
  } installer;
  project.AddInstaller(installer);
  project.Start();
  di::Context ui("Ui", &project);
  ui.Start();
  // Addresses are compared, since equal addresses prove that both containers hand out one bus and
  // not two alike.
  EXPECT_EQ(&ui.GetContainer().Resolve<SignalBus>(), &project.GetContainer().Resolve<SignalBus>());
  EXPECT_TRUE(ui.GetContainer().Resolve<SignalBus>().IsDeclared<OnButtonViewClickSignal>());
}
