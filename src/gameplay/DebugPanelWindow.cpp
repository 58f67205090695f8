/*
 * Draws the debug panel in immediate mode: each frame it reads the view's public labels and turns
 * a click or a confirmed field into a call on the view. The only state kept here is the text typed
 * into the two volume fields. Whether the panel is open belongs to the view, which is asked at the
 * start of Draw and told at the end if the user closed the window.
 */
#include "gameplay/DebugPanelWindow.h"

#include <imgui.h>

#include <string>

#include "gameplay/DebugView.h"
#include "platform/widgets/RichText.h"

namespace game::gameplay {
namespace {

// One label from its rich-text spans, each span in its own colour, on one line.
void RichLabel(const std::string& text) {
  bool first = true;
  for (const platform::widgets::TextSpan& span : platform::widgets::ParseRichText(text)) {
    // Zero spacing joins a span to the one before it, so "Vertices: " and a red "8124" read as one
    // text.
    if (!first) ImGui::SameLine(0.0f, 0.0f);
    first = false;
    if (span.color) {
      const platform::engine::Color32 c = *span.color;
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(c.r, c.g, c.b, 255));
    }
    ImGui::TextUnformatted(span.text.c_str(), span.text.c_str() + span.text.size());
    if (span.color) ImGui::PopStyleColor();
  }
  // A text that yields no spans still takes up a row.
  if (first) ImGui::NewLine();
}

// The array is taken by reference so that sizeof gives 32 and not a pointer's size; 31 characters
// fit beside the terminator.
bool VolumeField(const char* label, char (&buffer)[32]) {
  ImGui::SetNextItemWidth(120.0f);
  return ImGui::InputText(label, buffer, sizeof(buffer), ImGuiInputTextFlags_EnterReturnsTrue);
}

}  // namespace

void DebugPanelWindow::Draw() {
  if (!view_.IsPanelOpen()) return;
  bool open = true;
  ImGui::SetNextWindowPos(ImVec2(16.0f, 16.0f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(460.0f, 0.0f), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug panel (F12)", &open)) {
    if (ImGui::Button("Add money")) view_.AddMoney();
    ImGui::SameLine();
    if (ImGui::Button("Add crystals")) view_.AddCrystalls();
    ImGui::SameLine();
    if (ImGui::Button("Almost done")) view_.SetAlmostDone();
    ImGui::SameLine();
    if (ImGui::Button("Reset data")) view_.ResetData();
    if (ImGui::Button("Show interstitial")) view_.ShowInter();

    ImGui::Separator();
    RichLabel(view_.rendererText);
    ImGui::SameLine();
    if (ImGui::SmallButton("Update")) view_.UpdateRendererStats();
    if (view_.segmentName.empty())
      ImGui::TextDisabled("AB segment name: not updated yet");
    else
      RichLabel(view_.segmentName);

    ImGui::Separator();
    if (VolumeField("Sound volume (dB)", soundVolume_)) view_.OnSoundVolumeChanged(soundVolume_);
    RichLabel(view_.soundVolumeText);
    if (VolumeField("Music volume (dB)", musicVolume_)) view_.OnMusicVolumeChanged(musicVolume_);
    RichLabel(view_.musicVolumeText);
  }
  // ImGui requires End after every Begin, even when Begin returns false for a collapsed window, so
  // it stands outside the branch.
  ImGui::End();
  if (!open) view_.SetPanelState(false);
}

}  // namespace game::gameplay
