#pragma once
// A list used as a queue whose front is its LAST element (the quest chain keeps its quests so):
// Enqueue inserts at index 0 (the back), Peek reads the last element, Dequeue removes and returns it.
// Peek and Dequeue of an empty list throw std::out_of_range. Works on any sequence with insert, back
// and pop_back (std::deque keeps the other elements at their addresses; std::vector does not).
#include <stdexcept>
#include <utility>

namespace game::foundation {

struct ListExtensions {
  ListExtensions() = delete;

  template <class List, class V>
  static void Enqueue(List& list, V&& value) {
    list.insert(list.begin(), std::forward<V>(value));
  }

  template <class List>
  static auto& Peek(List& list) {
    if (list.empty()) throw std::out_of_range("Peek on an empty queue");
    return list.back();
  }

  template <class List>
  static auto Dequeue(List& list) {
    if (list.empty()) throw std::out_of_range("Dequeue on an empty queue");
    auto front = std::move(list.back());
    list.pop_back();
    return front;
  }
};

}  // namespace game::foundation
