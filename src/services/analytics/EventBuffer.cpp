#include "services/analytics/EventBuffer.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "services/analytics/IAnalytics.h"

namespace game::services {

void EventBuffer::Add(std::string_view eventName, const platform::core::ParamMap* parameters) {
  std::lock_guard lock(mutex_);
  buffer_.push_back(HolderItem{std::string(eventName), parameters ? *parameters : platform::core::ParamMap{}});
}

void EventBuffer::ClearBuffer() {
  std::lock_guard lock(mutex_);
  buffer_.clear();
}

std::vector<HolderItem> EventBuffer::Buffer() const {
  std::lock_guard lock(mutex_);
  return buffer_;
}

std::size_t EventBuffer::Count() const {
  std::lock_guard lock(mutex_);
  return buffer_.size();
}

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalytics& target) {
  std::lock_guard lock(buffer.mutex_);
  const std::size_t count = buffer.buffer_.size();
  std::size_t replayed = 0;
  // The bound is checked against the live list too: a target that clears the buffer ends the replay.
  for (; replayed < count && replayed < buffer.buffer_.size(); ++replayed) {
    // A copy: the replay may add to the buffer, which moves its items.
    HolderItem item = buffer.buffer_[replayed];
    platform::Guarded("analytics buffer flush", [&] { target.Track(item.EventName, &item.Parameters); });
  }
  replayed = std::min(replayed, buffer.buffer_.size());
  buffer.buffer_.erase(buffer.buffer_.begin(), buffer.buffer_.begin() + static_cast<std::ptrdiff_t>(replayed));
}

}  // namespace game::services
