// The Game scene's stage as the game builds it (GameStage.h: orbit camera, sky, clouds) around a
// part-built model, and the build-button card in its looks, drawn by the renderer and checked for
// content. With MORVELL_SHOTS set to a folder, the screenshots are written there for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RenderFixture.h"
#include "gameplay/DetailView.h"
#include "gameplay/GameStage.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/camera/CameraView.h"
#include "gameplay/view/GameView.h"
#include "gameplay/view/SkyboxColors.h"
#include "platform/render/Image.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Widgets.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;
using game::gameplay::ModelView;

class LevelFlowRenderTest : public UiRenderTest {
 protected:
  LevelFlowRenderTest() { windowSize = {540, 960}; }  // the game's window
  void BeforeAttach() override {
    UiRenderTest::BeforeAttach();
    platform::tween::Install(runtime);
  }

  // The model's instance with its block types built in order up to `fraction` of all its details,
  // complete ranges merged, as a model in progress shows.
  ModelView* BuildPart(const std::string& id, float fraction) {
    ModelView* view = InstantiateShippedModel(id);
    if (!view) return nullptr;
    int all = 0;
    for (auto* block : view->BlockDatas()) all += static_cast<int>(block->Details().size());
    int left = static_cast<int>(static_cast<float>(all) * fraction);
    for (auto* block : view->BlockDatas()) {
      const int n = std::min(left, static_cast<int>(block->Details().size()));
      for (int i = 0; i < n; ++i) block->ShowDetail(i);
      block->MergeCompleteRanges(n);
      if (n > 0) last = block->Details()[n - 1]->GetTransform().Position();
      left -= n;
        }
        return view;
  }

  glm::vec3 last{0.0f};
};

bool IsCloud(const Rgba& p) { return p[0] > 225 && p[1] > 230 && p[2] > 235; }

TEST_F(LevelFlowRenderTest, APartBuiltModelStandsUnderTheSkyAndItsClouds) {
  const auto stage = game::gameplay::GameStage::Build();
  ASSERT_NE(BuildPart("House", 0.6f), nullptr);
  stage.cameraView->FocusAtBlock(last, false);  // as the level flow leaves it after a start
  runtime.RunFor(1.0);
  const Image first = window->Capture();
  KeepShot(first, "stage.png");
  runtime.RunFor(3.0);
  const Image later = window->Capture();
  KeepShot(later, "stage_later.png");

  // The sky: its top colour at the top, lighter towards the bottom.
  const game::gameplay::SkyboxColors sky;
  const Rgba top = Pixel(first, 2, first.height - 3);
  EXPECT_LE(ChannelDistance(top, ToRgba(sky.TopColor())), 24) << "sky top";
  EXPECT_GT(int(Pixel(first, 2, 20)[0]), int(top[0]) + 40) << "lighter near the horizon";

  // The model: many colours over a good part of the picture, around the middle.
  std::set<int> colours;
  int model = 0, clouds = 0, changed = 0;
  for (int y = 0; y < first.height; ++y)
    for (int x = 0; x < first.width; ++x) {
      const Rgba p = Pixel(first, x, y);
      const Rgba skyHere = ToRgba(Color::Lerp(sky.BotColor(), sky.TopColor(), static_cast<float>(y) / first.height));
      if (IsCloud(p)) {
        ++clouds;
      } else if (ChannelDistance(p, skyHere) > 40) {
        ++model;
        colours.insert((p[0] / 32) * 64 + (p[1] / 32) * 8 + p[2] / 32);
      }
      changed += ChannelDistance(p, Pixel(later, x, y)) > 16 ? 1 : 0;
    }
  const int pixels = first.width * first.height;
  EXPECT_GT(model, pixels / 12) << "the model covers too little of the picture";
  EXPECT_GE(colours.size(), 8u) << "the block types' colours do not show";
  EXPECT_GT(clouds, pixels / 200) << "no clouds in the sky";
  EXPECT_GT(changed, pixels / 100) << "the camera's idle spin and the clouds move the picture";

  // A finished model's confetti, in the scene and over the user interface.
  stage.gameView->PlayConfetti(10.0f);
  runtime.RunFor(2.5);
  const Image confetti = window->Capture();
  KeepShot(confetti, "confetti.png");
  int pink = 0, blue = 0;
  for (int y = 0; y < confetti.height; ++y)
    for (int x = 0; x < confetti.width; ++x) {
      const Rgba p = Pixel(confetti, x, y);
      pink += p[0] > 200 && p[1] < 140 && p[2] < 170 ? 1 : 0;
      blue += p[0] < 120 && p[1] > 150 && p[2] > 220 ? 1 : 0;
    }
  EXPECT_GT(pink, 200) << "confetti of the first colour";
  EXPECT_GT(blue, 100) << "and of the second";
}

TEST_F(LevelFlowRenderTest, TheBuildButtonCardShowsItsLooks) {
  game::gameplay::BuildButtonTemplates::Register();
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  widgets::RectTransform& back = widgets::CreateUiObject("Back", &canvas);
  back.SetAnchors({0, 0}, {1, 1});
  back.SetSizeDelta({0, 0});
  back.GetGameObject().AddComponent<widgets::Image>().SetColor(Color(0.93f, 0.95f, 0.98f));
  const auto templ = platform::engine::GetTemplates().Find(game::gameplay::BuildButtonTemplates::kBuildButton);
  game::gameplay::ButtonView* cards[4];
  const glm::vec2 places[4] = {{-180, 300}, {180, 300}, {-180, -160}, {180, -160}};
  const char* blocks[4] = {"Walls", "Roof", "Windows", "Door"};
  for (int i = 0; i < 4; ++i) {
    cards[i] = &templ.Instantiate<game::gameplay::ButtonView>(&canvas);
    cards[i]->GetGameObject().GetComponent<widgets::RectTransform>()->SetAnchoredPosition(places[i]);
    cards[i]->SetLabelAndId(blocks[i]);
    cards[i]->SetBlockImage(platform::engine::Sprite{std::string("models/House_") + blocks[i]});
    cards[i]->SetCount(12 + 20 * i, 134);
    cards[i]->SetCost(i == 1 ? "2.45K" : "385");
    cards[i]->SetIncome("+" + std::to_string(3 + i));
    cards[i]->SetButtonInteractable(i != 1);
  }
  cards[2]->SetRequiredButtonData(5, platform::engine::Sprite{"models/House_Walls"});
  cards[2]->SetRequiredDataState(true);
  cards[3]->SetCount(134, 134);
  cards[3]->SetFinishedState(true);
  cards[0]->EnableClickTutorial();
  runtime.RunFor(0.2);
  const Image shot = window->Capture();
  KeepShot(shot, "build_buttons.png");

  // The green build button of the first card, the white card around it, the dark veil of the locked one.
  const glm::ivec2 centre(shot.width / 2, shot.height / 2);
  const float scale = static_cast<float>(shot.height) / 1920.0f;
  auto at = [&](glm::vec2 reference) {
    return Pixel(shot, centre.x + static_cast<int>(reference.x * scale),
                 centre.y + static_cast<int>(reference.y * scale));
  };
  const Rgba button = at(places[0] + glm::vec2(-120.0f, -150.0f));
  EXPECT_GT(int(button[1]), int(button[0]) + 60) << "green";
  const Rgba card = at(places[0] + glm::vec2(-140.0f, 120.0f));
  EXPECT_GT(int(card[0]), 220) << "white card";
  const Rgba veil = at(places[2] + glm::vec2(-130.0f, -160.0f));
  EXPECT_LT(int(veil[0]), 110) << "the locked card is veiled";
  int dark = 0;  // text and outlines
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) dark += Pixel(shot, x, y)[0] < 80 ? 1 : 0;
  EXPECT_GT(dark, 200);
}

}  // namespace
}  // namespace rendertest
