#pragma once
// The debug panel's developer-tool window on the desktop (Dear ImGui): while the DebugView's panel is
// open it draws a window with a button per operation, the labels from their rich-text spans
// (ParseRichText; a label is never a format string) and a field for each volume, applied with Enter.
// Closing the window closes the panel. It only calls DebugView's operations; the frontend runs Draw
// once per drawn frame inside an ImGui frame.
namespace game::gameplay {

class DebugView;

class DebugPanelWindow {
 public:
  explicit DebugPanelWindow(DebugView& view) : view_(view) {}
  void Draw();

 private:
  DebugView& view_;
  char soundVolume_[32] = "0";
  char musicVolume_[32] = "0";
};

}  // namespace game::gameplay
