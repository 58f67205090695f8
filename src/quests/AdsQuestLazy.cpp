/*
 * Draws one advertisement quest at random by weight and forwards the quest calls to it. The
 * accessors go through TryGeneratedQuest, which turns a failed draw into a fallback value, while
 * AddQuestComplete and StartQuest use GeneratedQuest and let the exception out. Even a plain read
 * such as Name can trigger the draw, so ResolveDependencies must come first unless a quest is
 * already present.
 */
#include "quests/AdsQuestLazy.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/GameRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "quests/AdsQuestsAvailableService.h"

namespace game::quests {

// Walks the running sum until it exceeds r. With weights 3, 0 and 2 for A, B and C, r = 2.9 picks
// A, r = 3 picks C because 3 < 3 fails and B is skipped, and r = 5 passes through the whole loop
// and returns last, which is C.
std::optional<AdsQuestLazy::Source> AdsQuestLazy::Pick(const std::vector<Candidate>& candidates, float r) {
  float sum = 0.0f;
  const Candidate* last = nullptr;
  for (const Candidate& c : candidates) {
    if (c.weight <= 0) continue;
    sum += static_cast<float>(c.weight);
    if (r < sum) return c.source;
    last = &c;
  }
  // r = S: the closed end of the draw belongs to the last candidate that can be chosen.
  if (last) return last->source;
  return std::nullopt;
}

std::unique_ptr<AdsQuest> AdsQuestLazy::GenerateQuest() {
  if (!container_ || !remote_ || !available_)
    throw std::runtime_error(fmt::format("AdsQuestLazy {}: not resolved, no offer can be drawn", QuestNumber));
  std::vector<Candidate> candidates;
  float total = 0.0f;
  if (const auto& weights = remote_->AdsQuestsWeightsDictionary()) {
    for (const auto& [name, weight] : *weights) {
      const std::optional<Source> source = SourceFromName(name);
      if (!source) {
        platform::log::Warning("AdsQuestLazy {}: \"ads_quests_weights\" names an unknown offer \"{}\"; left out",
                               QuestNumber, name);
        continue;
      }
      if (weight <= 0 || !available_->IsAvailable(*source)) continue;
      candidates.push_back({*source, weight});
      // Added in the same order and precision as in Pick, so total equals the final sum there.
      total += static_cast<float>(weight);
    }
  }
  if (candidates.empty()) throw std::runtime_error("Something wrong");
  const float r = platform::core::GetRandom().Range(0.0f, total);
  const std::optional<Source> chosen = Pick(candidates, r);
  if (!chosen) throw std::runtime_error("Something wrong");
  auto quest = std::make_unique<AdsQuest>(*chosen, Reward, QuestNumber);
  // If this throws, the new quest is discarded and generatedQuest stays empty.
  quest->ResolveDependencies(*container_);
  return quest;
}

AdsQuest& AdsQuestLazy::GeneratedQuest() {
  if (!generatedQuest) {
    generatedQuest = GenerateQuest();
    failureLogged_ = false;
  }
  return *generatedQuest;
}

// Only the first failure is logged; later calls still retry the draw, silently, until one
// succeeds.
AdsQuest* AdsQuestLazy::TryGeneratedQuest() {
  try {
    return &GeneratedQuest();
  } catch (const std::exception& e) {
    if (!failureLogged_) platform::log::Error("AdsQuestLazy {}: {}", QuestNumber, e.what());
    failureLogged_ = true;
    return nullptr;
  }
}

platform::EventToken AdsQuestLazy::AddQuestComplete(CompleteHandler handler) {
  return GeneratedQuest().AddQuestComplete(std::move(handler));
}

void AdsQuestLazy::RemoveQuestComplete(platform::EventToken token) {
  if (generatedQuest) generatedQuest->RemoveQuestComplete(token);
}

std::string AdsQuestLazy::Name() {
  AdsQuest* quest = TryGeneratedQuest();
  return quest ? quest->Name() : std::string();
}

std::string AdsQuestLazy::Description() {
  AdsQuest* quest = TryGeneratedQuest();
  return quest ? quest->Description() : std::string();
}

int AdsQuestLazy::TargetPoints() {
  AdsQuest* quest = TryGeneratedQuest();
  // The fallback 1 equals AdsQuest::TargetPoints, so the target does not change once a quest is
  // drawn.
  return quest ? quest->TargetPoints() : 1;
}

int AdsQuestLazy::CurrentPoints() {
  AdsQuest* quest = TryGeneratedQuest();
  return quest ? quest->CurrentPoints() : 0;
}

void AdsQuestLazy::SetCurrentPoints(int points) {
  if (AdsQuest* quest = TryGeneratedQuest()) quest->SetCurrentPoints(points);
}

void AdsQuestLazy::ResolveDependencies(platform::di::Container& container) {
  container_ = &container;
  remote_ = &container.Resolve<config::GameRemoteConfig>();
  available_ = &container.Resolve<AdsQuestsAvailableService>();
  // A quest restored from a save has no texts or subscription until this call.
  if (generatedQuest) generatedQuest->ResolveDependencies(container);
}

void AdsQuestLazy::StartQuest() {
  GeneratedQuest().StartQuest();
  QuestStart.Raise(*this);
}

// The drawn quest is kept and GeneratedQuest still returns it, but without one no draw is possible
// until the next ResolveDependencies.
void AdsQuestLazy::Unresolve() {
  container_ = nullptr;
  remote_ = nullptr;
  available_ = nullptr;
  if (generatedQuest) generatedQuest->Unresolve();
}

}  // namespace game::quests
