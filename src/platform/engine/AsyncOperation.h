#pragma once
// The progress of a scene load or unload started by SceneManager.
//
// A load reports 0 until its scene is built (at the start of the next frame), then 0.9; while
// AllowSceneActivation is false it stays at 0.9. Once allowed, the scene activates at the start of a
// later frame and the operation is done with progress 1. An unload is done when the scene is gone.
// An operation on an unknown scene is done at once, Failed() and with progress 0 (logged).
// Completed fires once, when the operation is done (at once for a handler added afterwards).
#include "platform/core/Event.h"

namespace platform::engine {

class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  LatchedEvent<> Completed;

 private:
  friend class SceneManager;
  void Finish(bool failed) {
    if (done_) return;
    failed_ = failed;
    done_ = true;
    if (!failed) progress_ = 1.0f;
    Completed.Fire();
  }

  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
};

}  // namespace platform::engine
