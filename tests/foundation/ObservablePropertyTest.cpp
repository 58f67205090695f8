/*
 * Checks a value holder that tells its subscribers about changes. Add calls a new handler at once
 * with the current value, unless that value is null, and SetValue calls the handlers in the order
 * they were added when the new value differs from the old. Recorder collects what a handler
 * receives, so most tests compare the whole history, including that first call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ObservableProperty.h"

using game::foundation::ObservableProperty;

namespace {
enum class QuestPopupState { Hidden = 0, Active = 1, Completed = 2 };

template <class T>
struct Recorder {
  std::vector<T> seen;
  std::function<void(const T&)> Handler() {
    // The handler holds a pointer to this Recorder, so the Recorder must stay in place for as long
    // as the property may still call it.
    return [this](const T& v) { seen.push_back(v); };
  }
};
}  // namespace

TEST(ObservableProperty, NotifiesOnlyOnChange) {
  ObservableProperty<bool> active;
  Recorder<bool> a, b;
  active.OnValueChanged.Add(a.Handler());
  active.OnValueChanged.Add(b.Handler());
  EXPECT_EQ(a.seen, std::vector<bool>{false});  // brought up to date at once

  // The property already holds false, so nothing is sent.
  active.SetValue(false);
  EXPECT_EQ(a.seen, std::vector<bool>{false});
  active.SetValue(true);
  active.SetValue(true);
  EXPECT_EQ(a.seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(b.seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(active.Value());
}

TEST(ObservableProperty, EnumerationComparesByMember) {
  ObservableProperty<QuestPopupState> state(QuestPopupState::Active);
  Recorder<QuestPopupState> r;
  state.OnValueChanged.Add(r.Handler());
  state.SetValue(QuestPopupState::Active);
  state.SetValue(QuestPopupState::Completed);
  EXPECT_EQ(r.seen, (std::vector<QuestPopupState>{QuestPopupState::Active, QuestPopupState::Completed}));
}

TEST(ObservableProperty, NullableValueIsSentOnlyWhenPresent) {
  ObservableProperty<std::shared_ptr<std::string>> name;
  Recorder<std::shared_ptr<std::string>> r;
  name.OnValueChanged.Add(r.Handler());
  EXPECT_TRUE(r.seen.empty());

  name.SetValue(std::make_shared<std::string>("house"));
  // This is a different pointer to an equal string. The pointed-to values are compared, so it
  // counts as no change.
  name.SetValue(std::make_shared<std::string>("house"));  // equal by the value's own ==
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(*r.seen[0], "house");
  // A change to null is sent to existing subscribers, although a null value is not sent on
  // subscribing. The second null equals the first and is dropped.
  name.SetValue(nullptr);
  name.SetValue(nullptr);
  ASSERT_EQ(r.seen.size(), 2u);
  EXPECT_EQ(r.seen[1], nullptr);

  ObservableProperty<std::optional<int>> count(7);
  Recorder<std::optional<int>> late;
  count.OnValueChanged.Add(late.Handler());
  EXPECT_EQ(late.seen, std::vector<std::optional<int>>{7});
}

TEST(ObservableProperty, SubscribersSeeTheNewValueInOrder) {
  ObservableProperty<int> level;
  std::vector<std::string> calls;
  level.OnValueChanged.Add(
      [&](const int& v) { calls.push_back("first " + std::to_string(v) + " " + std::to_string(level.Value())); });
  level.OnValueChanged.Add([&](const int& v) {
    calls.push_back("second " + std::to_string(v));
    if (v == 1) level.SetValue(2);  // a nested change is delivered in full, then the outer one goes on
  });
  level.OnValueChanged.Add([&](const int& v) { calls.push_back("third " + std::to_string(v)); });
  // Drops the calls made while subscribing, so that the list holds just what SetValue causes.
  calls.clear();
  level.SetValue(1);
  // The second handler sets 2 while 1 is still being delivered. All three handlers get 2 first,
  // then the outer delivery resumes and hands the third its own 1, although the property already
  // holds 2. The last value a handler receives may therefore be older than Value().
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1 1", "second 1", "first 2 2", "second 2", "third 2", "third 1"}));
}

TEST(ObservableProperty, RemovedOrDisposedSubscribersHearNothing) {
  ObservableProperty<int> value;
  Recorder<int> kept, removed, twice;
  value.OnValueChanged.Add(kept.Handler());
  const auto token = value.OnValueChanged.Add(removed.Handler());
  const auto first = value.OnValueChanged.Add(twice.Handler());
  // Adding an equal handler again makes a second subscription with its own token, so each change
  // is recorded twice until one of them is removed.
  value.OnValueChanged.Add(twice.Handler());
  value.OnValueChanged.Remove(token);
  value.SetValue(1);
  EXPECT_EQ(removed.seen, std::vector<int>{0});
  EXPECT_EQ(twice.seen, (std::vector<int>{0, 0, 1, 1}));
  value.OnValueChanged.Remove(first);
  value.SetValue(2);
  EXPECT_EQ(twice.seen, (std::vector<int>{0, 0, 1, 1, 2}));

  // Dispose drops the subscribers but not the property: it still stores values and accepts new
  // subscriptions.
  value.Dispose();
  value.SetValue(3);
  EXPECT_EQ(value.Value(), 3);
  EXPECT_EQ(kept.seen, (std::vector<int>{0, 1, 2}));
  Recorder<int> after;
  value.OnValueChanged.Add(after.Handler());
  value.SetValue(4);
  EXPECT_EQ(after.seen, (std::vector<int>{3, 4}));
}

TEST(ObservableProperty, FailingSubscriberDoesNotStopTheOthers) {
  ObservableProperty<bool> flag;
  // Throws on true alone, so the false sent on subscribing passes without an exception.
  flag.OnValueChanged.Add([](const bool& v) {
    if (v) throw std::runtime_error("view gone");
  });
  Recorder<bool> r;
  flag.OnValueChanged.Add(r.Handler());
  flag.SetValue(true);
  EXPECT_TRUE(flag.Value());
  // The recorder was added after the throwing handler, so receiving true proves that delivery went
  // on past the exception.
  EXPECT_EQ(r.seen, (std::vector<bool>{false, true}));
}
