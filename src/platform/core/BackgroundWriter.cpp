/*
 * Hands files from callers to one worker through order_, which holds each waiting path once, and
 * queued_, which holds its latest bytes. Both change together under mutex_, and changed_ wakes the
 * worker as well as threads waiting in Flush.
 */
#include "platform/core/BackgroundWriter.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform::core {

BackgroundWriter::BackgroundWriter(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {
  if (!onFailure_) {
    onFailure_ = [](const std::filesystem::path& file, const std::string& error) {
      log::Error("File {} could not be written: {}", file.string(), error);
    };
  }
  // Started last, once onFailure_ is settled, because Run may use it at once.
  thread_ = std::thread([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::Write(std::filesystem::path file, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    // A path already queued keeps its place and only its bytes are replaced: A, B, A writes A's
    // second bytes, then B.
    auto [it, added] = queued_.try_emplace(file);
    it->second = std::move(bytes);
    if (added) order_.push_back(std::move(file));
  }
  changed_.notify_all();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return order_.empty() && !writing_; });
}

bool BackgroundWriter::IsPending(const std::filesystem::path& file) const {
  std::lock_guard lock(mutex_);
  return queued_.contains(file) || writing_ == file;
}

void BackgroundWriter::Run() {
  for (;;) {
    std::filesystem::path file;
    std::string bytes;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !order_.empty(); });
      if (order_.empty()) return;  // stopping, and everything is written
      file = std::move(order_.front());
      order_.pop_front();
      auto it = queued_.find(file);
      bytes = std::move(it->second);
      queued_.erase(it);
      // Set under the same lock that dequeues the file, so Flush and IsPending never see it as
      // neither queued nor being written.
      writing_ = file;
    }
    // Runs without the lock, so callers can keep queueing during the disk work.
    const FileResult result = AtomicFile::Write(file, bytes);
    if (!result) Guarded("file writer failure handler", [&] { onFailure_(file, result.error); });
    {
      std::lock_guard lock(mutex_);
      writing_.reset();
    }
    changed_.notify_all();
  }
}

}  // namespace platform::core
