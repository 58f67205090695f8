#pragma once
// EventBuffer: events held back by a network until its SDK is ready; EventFlusher replays them.
//
// What a caller may rely on:
//   - Add keeps a copy of the event's parameters (the common parameters already in them, so a replayed
//     event carries the timestamp of the moment it was first tracked); null parameters are kept as an
//     empty map. Items stay in arrival order.
//   - The buffer is guarded by its own reentrant lock, held by Add, ClearBuffer, Buffer and for the
//     whole of a flush over it; Lock() lets a caller hold it across a test and an Add (the backend
//     network's readiness test), also on a thread that already holds it.
//   - FlushEvents(buffer, target) calls target.Track for each item that was in the buffer when the
//     flush began, in arrival order, then removes exactly those items: an item the replay itself adds
//     (a target that buffers again) stays for the next flush and is not replayed in this one. A Track
//     that throws is logged and the flush goes on with the next item.
//   - Every network that asks for a buffer gets its own (the container binds it as transient).
// Thread-safe.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ParamMap.h"

namespace game::services {

class IAnalytics;

struct HolderItem {
  std::string EventName;
  platform::core::ParamMap Parameters;
};

class EventBuffer {
 public:
  void Add(std::string_view eventName, const platform::core::ParamMap* parameters);
  void ClearBuffer();
  // A copy of the items.
  std::vector<HolderItem> Buffer() const;
  std::size_t Count() const;

  std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex_); }

 private:
  friend class EventFlusher;
  mutable std::recursive_mutex mutex_;
  std::vector<HolderItem> buffer_;
};

class EventFlusher {
 public:
  void FlushEvents(EventBuffer& buffer, IAnalytics& target);
};

}  // namespace game::services
