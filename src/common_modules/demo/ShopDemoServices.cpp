/*
 * Simulates a rewarded advertisement as a delayed task that reports its outcome to the handler,
 * raising OnChanged as playback and mode change.
 */
#include "common_modules/demo/ShopDemoServices.h"

#include "platform/tasks/Delay.h"

namespace game::common_modules::demo {

void DemoRewardManager::GetReward(std::function<void(bool rewarded)> handler) {
  ++playing_;
  OnChanged.Raise();
  Play(std::move(handler)).BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<> DemoRewardManager::Play(std::function<void(bool)> handler) {
  co_await platform::tasks::Delay(kAdMilliseconds);
  // Lowered before the handler runs, so Playing() is already false inside it unless another
  // advertisement overlaps.
  --playing_;
  // The mode is read after the delay: switching from Grants to Declines during the 1500 ms makes
  // the running advertisement decline.
  const bool rewarded = mode_ == Mode::Grants;
  if (handler) handler(rewarded);
  OnChanged.Raise();
}

void DemoRewardManager::SetMode(Mode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  OnChanged.Raise();
}

void DemoRewardManager::NextMode() {
  SetMode(mode_ == Mode::Grants ? Mode::Declines : mode_ == Mode::Declines ? Mode::Unavailable : Mode::Grants);
}

std::string DemoRewardManager::ModeText(Mode mode) {
  switch (mode) {
    case Mode::Grants:
      return "AD REWARDS";
    case Mode::Declines:
      return "AD SKIPPED";
    case Mode::Unavailable:
      return "NO AD";
  }
  return {};
}

}  // namespace game::common_modules::demo
