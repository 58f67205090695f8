/*
 * Completes a quest when an accepted-offer signal carries the quest's own source, and supplies its
 * texts from the storage asset. ResolveDependencies finds the storage and subscribes, OnAccepted
 * stops listening and completes, and Unresolve drops both links. Name and Description read through
 * texts_, so they give empty strings before resolving and after Unresolve.
 */
#include "quests/AdsQuest.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "quests/AdsQuestsDataStorage.h"

namespace game::quests {

using foundation::MonetizationAcceptedSignalSources;

const char* SourceName(MonetizationAcceptedSignalSources source) {
  switch (source) {
    case MonetizationAcceptedSignalSources::TimeTravel:
      return "TimeTravel";
    case MonetizationAcceptedSignalSources::FortuneWheel:
      return "FortuneWheel";
    case MonetizationAcceptedSignalSources::ParachuteGift:
      return "ParachuteGift";
    case MonetizationAcceptedSignalSources::X5:
      return "X5";
  }
  // Reached by a number outside the enum, which callers must expect as null.
  return nullptr;
}

// Compares with SourceName's own strings, so both directions share one spelling, and the match is
// case-sensitive. A new offer has to be added to this list as well as to the switch.
std::optional<MonetizationAcceptedSignalSources> SourceFromName(std::string_view name) {
  for (const auto source :
       {MonetizationAcceptedSignalSources::TimeTravel, MonetizationAcceptedSignalSources::FortuneWheel,
        MonetizationAcceptedSignalSources::ParachuteGift, MonetizationAcceptedSignalSources::X5})
    if (name == SourceName(source)) return source;
  return std::nullopt;
}

const AdsQuestData* AdsQuest::Entry() {
  const AdsQuestData* entry = texts_ ? texts_->Find(signalSource) : nullptr;
  if (!entry && !textErrorLogged_) {
    platform::log::Error("AdsQuest {}: no texts for offer {}{}", QuestNumber, static_cast<int>(signalSource),
                         texts_ ? "" : " (the quest is not resolved)");
    // Never reset, so a quest logs this at most once, even when it is resolved again.
    textErrorLogged_ = true;
  }
  return entry;
}

std::string AdsQuest::Name() {
  const AdsQuestData* entry = Entry();
  return entry ? entry->name : std::string();
}

std::string AdsQuest::Description() {
  const AdsQuestData* entry = Entry();
  return entry ? entry->description : std::string();
}

void AdsQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& bus = container.Resolve<platform::di::SignalBus>();
  texts_ = &container.Resolve<AdsQuestsDataStorage>();
  if (!SourceName(signalSource))
    platform::log::Error("AdsQuest {}: offer {} is none of the four; the quest cannot complete", QuestNumber,
                         static_cast<int>(signalSource));
  // Placed after texts_ is set, so a completed quest keeps its name and description but takes no
  // subscription.
  if (IsCompleted()) return;
  const platform::di::SignalToken token = bus.Subscribe<foundation::MonetizationPopupAcceptedSignal>(
      [this](const foundation::MonetizationPopupAcceptedSignal& s) { OnAccepted(s); });
  Listen([&bus, token] { bus.TryUnsubscribe(token); });
}

void AdsQuest::OnAccepted(const foundation::MonetizationPopupAcceptedSignal& signal) {
  if (signal.Source() != signalSource) return;
  // Listening stops first, so another claim raised during Complete does not find this quest still
  // waiting.
  StopListening();
  currentPoints = 1;
  Complete();
}

void AdsQuest::Unresolve() {
  StopListening();
  texts_ = nullptr;
}

}  // namespace game::quests
