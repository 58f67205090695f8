/*
 * Carries out the debug panel's operations on the game's services and keeps the label texts that
 * the window shows. Construct stores the services, Awake then subscribes to remote updates and
 * registers the window with the frontend, and OnDestroy undoes both. In between, F12 or the window
 * switches the panel through SetPanelState, and the window's buttons call the operations directly.
 * Most operations check their service pointer first and do nothing without it. Labels are rebuilt
 * only when an operation runs, not every frame, which is why two of them carry the time they were
 * made.
 */
#include "gameplay/DebugView.h"

#include <algorithm>
#include <cmath>

#include "common/BaseUserProfileModel.h"
#include "common/CustomCurrencies.h"
#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "foundation/CancellationRoot.h"
#include "gameplay/DataController.h"
#include "gameplay/DebugPanelSettings.h"
#include "gameplay/DebugPanelWindow.h"
#include "gameplay/input/IPlayerInput.h"
#include "gameplay/level/GameController.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/render/Frontend.h"
#include "platform/tasks/Delay.h"
#include "platform/widgets/RichText.h"
#include "services/ads/AdsService.h"
#include "services/audio/AudioManager.h"

namespace game::gameplay {

namespace engine = platform::engine;
namespace log = platform::log;

namespace {

constexpr const char* kGreen = "00FF00";
constexpr const char* kRed = "FF0000";

// The value is inserted as it is, so text from outside must go through EscapeRichText first or its
// own tags would be parsed.
std::string Colored(const char* rgb, std::string_view value) {
  return std::string("<color=#") + rgb + ">" + std::string(value) + "</color>";
}

// The local time of day without leading zeros: "9:5:7".
std::string TimeOfDay() {
  // The clock is read once, so the three parts belong to the same instant.
  const platform::core::DateTime now = platform::core::GetClock().Now();
  return std::to_string(now.Hour()) + ":" + std::to_string(now.Minute()) + ":" + std::to_string(now.Second());
}

}  // namespace

bool DebugView::IsAvailable(const DebugPanelSettings& settings) {
  return platform::core::AppInfo::IsDebug() || settings.debug_panel;
}

DebugView& DebugView::Create() { return engine::GameObject::Create(kObjectName).AddComponent<DebugView>(); }

// The constructor and destructor are defined here because the unique_ptr member needs the complete
// DebugPanelWindow type, which the header only forward-declares.
DebugView::DebugView() = default;
DebugView::~DebugView() = default;

void DebugView::InjectDependencies(platform::di::Injector& injector) { injector.Invoke(*this, &DebugView::Construct); }

// Has to run before Awake, which subscribes and registers only for the pointers set here. A null
// frontend means that no window is made.
void DebugView::Construct(IPlayerInput& input, DataController& data, common::BaseUserProfileModel& wallet,
                          services::AdsService& ads, GameController& level, config::GameRemoteConfig& remote,
                          services::AudioManager& audio, economy::EconomyController& economy,
                          platform::render::IFrontend* frontend) {
  adsService = &ads;
  gameController = &level;
  playerInput = &input;
  dataController = &data;
  profile = &wallet;
  remoteConfig = &remote;
  audioManager = &audio;
  economyController = &economy;
  frontend_ = frontend;
}

void DebugView::Awake() {
  if (remoteConfig) {
    remoteConfig->OnUpdated.Add(this, &DebugView::SetABSegmentName);
    subscribed_ = true;
  }
  if (frontend_) {
    window_ = std::make_unique<DebugPanelWindow>(*this);
    devTool_ = frontend_->AddDevTool("Debug panel", [window = window_.get()] { window->Draw(); });
  }
}

void DebugView::OnDestroy() {
  if (subscribed_) remoteConfig->OnUpdated.Remove(this, &DebugView::SetABSegmentName);
  subscribed_ = false;
  // The registered callback holds a raw pointer to window_, so it is removed here, before the
  // component's destruction frees the window.
  if (frontend_ && devTool_ != 0) frontend_->RemoveDevTool(devTool_);
  devTool_ = 0;
  // Closing an open panel turns scene input back on; otherwise it would stay disabled after the
  // component is gone.
  if (panelOpen_) SetPanelState(false);
}

void DebugView::Update() {
  if (engine::GetInput().GetKeyDown(engine::KeyCode::F12)) SetPanelState(!panelOpen_);
}

// The one place where the open flag and the input lock change, which keeps them in step. The
// vertex count is refreshed on opening only; after that it waits for the Update button.
void DebugView::SetPanelState(bool state) {
  if (playerInput) playerInput->SetIsDisabled(state);
  panelOpen_ = state;
  if (state) UpdateRendererStats();
}

void DebugView::AddMoney() {
  if (!economyController) return;
  // The floor decides until idle income passes about 1.16e55: an income of 1e50 gives 8.64e54 for
  // the day, so 1e60 is granted, while 1e56 gives 8.64e60 and that is granted.
  economyController->UpdatePlayerMoney(std::max(kMinimumMoneyGrant, economyController->IdleIncome() * 86400.0));
}

void DebugView::AddCrystalls() {
  if (profile && !profile->TryUpdateWallet(common::CustomCurrencies::RUBY, kCrystalGrant))
    log::Warning("Debug panel: the crystals were not added");
}

void DebugView::ResetData() {
  if (dataController) dataController->ResetData();
  platform::core::GetPreferences().DeleteAll();
  log::Info("Debug panel: saves and preferences erased");
}

void DebugView::SetAlmostDone() {
  // CurrentLevel is tested first because CurrentModelProgress throws when there is no current
  // model.
  if (!dataController || !dataController->CurrentLevel()) {
    log::Warning("Debug panel: no current model to bring close to done");
    return;
  }
  auto& blocks = dataController->CurrentModelProgress().allLevelBlockProgress;
  if (!blocks || blocks->empty()) {
    log::Warning("Debug panel: the current model has no block records yet");
    return;
  }
  for (auto& block : *blocks) {
    BlockIndexes& indexes = block.GetBlockIndexes();
    indexes.currentBlockIndex = indexes.allBlockCount;
  }
  // Totals of 4, 6 and 5 end as placed counts of 4, 6 and 4. The max keeps a last total of 0 at 0
  // instead of -1.
  BlockIndexes& last = blocks->back().GetBlockIndexes();
  last.currentBlockIndex = std::max(0, last.allBlockCount - 1);
}

void DebugView::ShowInter() {
  if (adsService) adsService->ShowInterstitialAwaitable("").Forget();
}

void DebugView::UpdateRendererStats() {
  std::int64_t vertices = kBaseVertexCount;
  for (const engine::MeshRenderer* renderer : engine::MeshRenderer::All()) {
    // Two visible, active objects with meshes of 24 and 100 vertices give 8000 + 124 = 8124. A
    // renderer without a mesh filter or a drawn mesh adds nothing.
    if (!renderer->IsVisible() || !renderer->GetGameObject().ActiveInHierarchy()) continue;
    const auto* filter = renderer->GetComponent<engine::MeshFilter>();
    if (const engine::Mesh* mesh = filter ? filter->DrawnMesh() : nullptr) vertices += mesh->VertexCount();
  }
  rendererText = "Vertices: " + Colored(kRed, std::to_string(vertices)) + ".  DateTime: " + TimeOfDay();
}

void DebugView::SetABSegmentName(bool fromServer) {
  (void)fromServer;
  // Each update starts its own wait, so updates 2 s apart refresh the label twice, also 2 s apart.
  // The wait is bound to the component's lifetime because the coroutine uses its members after the
  // delay.
  WaitAndUpdateSegmentName().BindTo(GetLifetime()).Forget();
}

platform::tasks::Task<> DebugView::WaitAndUpdateSegmentName() {
  try {
    co_await platform::tasks::Delay(kSegmentNameDelayMs, foundation::CancellationRoot::Token());
  } catch (const platform::tasks::OperationCanceledException&) {
    log::Info("Cancel debug segment name setup");
    co_return;
  }
  // The value is read only now, after the delay, so the label shows what the configuration holds
  // at this moment and not what it held when the event was raised.
  UpdateSegmentName();
}

void DebugView::UpdateSegmentName() {
  const std::string value = remoteConfig ? remoteConfig->abTestSegmentName : std::string();
  segmentName =
      "AB segment name: " + Colored(kGreen, platform::widgets::EscapeRichText(value)) + ".  DateTime: " + TimeOfDay();
}

void DebugView::OnSoundVolumeChanged(std::string_view text) {
  ApplyVolume(text, soundVolumeText, &services::AudioManager::ChangeSoundVolume);
}

void DebugView::OnMusicVolumeChanged(std::string_view text) {
  ApplyVolume(text, musicVolumeText, &services::AudioManager::ChangeMusicVolume);
}

// Shared by both volume handlers, which differ only in the label and the AudioManager method
// passed in. "1.5" calls that method with 1.5 and turns the label green; "1,5" does not parse, so
// the method is not called and the label turns red.
void DebugView::ApplyVolume(std::string_view text, std::string& label, void (services::AudioManager::*change)(float)) {
  const std::optional<float> value = platform::core::ParseFloat(text);
  const bool ok = value && std::isfinite(*value);
  if (ok && audioManager) (audioManager->*change)(*value);
  label = Colored(ok ? kGreen : kRed, platform::widgets::EscapeRichText(text));
}

}  // namespace game::gameplay
