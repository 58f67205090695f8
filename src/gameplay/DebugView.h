#pragma once
// The testers' debug panel: grants currency, erases the saves, brings the current model within one
// detail of completion, shows the A/B segment and a vertex count, and sets the audio volumes directly.
// DebugView holds every operation and the panel's labels; on the desktop a developer-tool window
// (DebugPanelWindow.h) draws them with Dear ImGui and only calls the operations, so the panel needs no
// templates or sprites and stays out of the players' UI dumps (and, while closed, of screenshots).
//
// What a caller may rely on:
//   - It exists only where IsAvailable: a debug build, or the setting debug_panel on (the Ui scene's
//     builder makes it with Create). F12 opens and closes it (SetPanelState).
//   - SetPanelState(open): scene input is off while the panel is open (IPlayerInput::SetIsDisabled).
//   - AddMoney: adds to the coins the larger of 10^60 and a day of idle income (IdleIncome x 86400).
//   - AddCrystalls: adds 1000 rubies.
//   - ResetData: erases the saves (DataController::ResetData) and then every preference, the consent
//     choice included. The records in memory stay, so the next save writes them again.
//   - SetAlmostDone: in the current model's block records, in order, each placed count becomes its
//     total and the last one's max(0, total - 1): one detail left. The scene is not redrawn. Without a
//     current model (or with no block records) nothing changes and it is logged.
//   - ShowInter: starts an interstitial advertisement with an empty placement
//     (AdsService::ShowInterstitialAwaitable) and does not wait for it.
//   - UpdateRendererStats: rendererText = "Vertices: <red count>.  DateTime: H:M:S", the count 8000 plus
//     the vertices of every active object's mesh whose renderer some camera drew in the last frame
//     (none headless).
//   - SetABSegmentName: 5000 ms later (on the process-wide cancellation token; a cancel logs "Cancel
//     debug segment name setup" and skips it), segmentName = "AB segment name: <green value>.
//     DateTime: H:M:S" with the remote "ab_segment_name", escaped so it shows as written. Every remote
//     update (OnUpdated, subscribed at creation) starts one; the subscription and every wait end with
//     the component.
//   - OnSoundVolumeChanged / OnMusicVolumeChanged(text): a text that is wholly a finite float (no
//     locale: "1.5", " -20 "; not "nan", "inf", "1,5", "2x") is written to "soundVol" / "musicVol"
//     (AudioManager::ChangeSoundVolume / ChangeMusicVolume) and the label shows it green; any other
//     text shows red and changes nothing. The label's text is the typed text, escaped.
// Labels are rich text: a coloured value is "<color=#RRGGBB>" + value + "</color>" (green 00FF00, red
// FF0000); times are the local time of day without leading zeros ("9:5:7"). A Ui scene component,
// injected through Construct with the Game scene's services (the level flow's GameController among
// them) and the frontend, which is there on the desktop only. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace platform::render {
class IFrontend;
}
namespace game::common {
class BaseUserProfileModel;
}
namespace game::config {
class GameRemoteConfig;
}
namespace game::economy {
class EconomyController;
}
namespace game::services {
class AdsService;
class AudioManager;
}  // namespace game::services

namespace game::gameplay {

class DataController;
class DebugPanelWindow;
class GameController;
class IPlayerInput;
struct DebugPanelSettings;

class DebugView : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kObjectName = "DebugView";
  static constexpr std::int64_t kBaseVertexCount = 8000;
  static constexpr double kMinimumMoneyGrant = 1e60;
  static constexpr double kCrystalGrant = 1000;
  static constexpr std::int64_t kSegmentNameDelayMs = 5000;

  // ---- the panel's labels (rich text)
  std::string rendererText;
  std::string segmentName;
  std::string soundVolumeText;
  std::string musicVolumeText;

  static bool IsAvailable(const DebugPanelSettings& settings);
  // Makes the object "DebugView" with the component in the scene being built.
  static DebugView& Create();

  DebugView();
  ~DebugView() override;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(IPlayerInput& playerInput, DataController& dataController, common::BaseUserProfileModel& profile,
                 services::AdsService& adsService, GameController& gameController,
                 config::GameRemoteConfig& remoteConfig, services::AudioManager& audioManager,
                 economy::EconomyController& economyController, platform::render::IFrontend* frontend);

  bool IsPanelOpen() const { return panelOpen_; }
  void SetPanelState(bool state);
  void AddMoney();
  void AddCrystalls();
  void ResetData();
  void SetAlmostDone();
  void ShowInter();
  void UpdateRendererStats();
  void SetABSegmentName(bool fromServer);
  void OnSoundVolumeChanged(std::string_view text);
  void OnMusicVolumeChanged(std::string_view text);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::tasks::Task<> WaitAndUpdateSegmentName();
  void UpdateSegmentName();
  // Writes the volume in `text` through `change` and colours the label by whether it was one.
  void ApplyVolume(std::string_view text, std::string& label, void (services::AudioManager::*change)(float));

  IPlayerInput* playerInput = nullptr;
  DataController* dataController = nullptr;
  common::BaseUserProfileModel* profile = nullptr;
  services::AdsService* adsService = nullptr;
  GameController* gameController = nullptr;  // the level flow; no operation needs more of it
  config::GameRemoteConfig* remoteConfig = nullptr;
  services::AudioManager* audioManager = nullptr;
  economy::EconomyController* economyController = nullptr;
  platform::render::IFrontend* frontend_ = nullptr;
  std::uint64_t devTool_ = 0;
  std::unique_ptr<DebugPanelWindow> window_;
  bool panelOpen_ = false;
  bool subscribed_ = false;
};

}  // namespace game::gameplay
