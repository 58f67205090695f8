/*
 * Maps a component to a bit mask of the roles its class can be cast to. KindsOf looks the dynamic
 * type up in a static table, then in an overflow map, and calls Classify only for a type it has
 * not stored yet. A result is kept for good, so it may depend on the type alone; whether the
 * component is active or enabled is for the caller to check.
 */
#include "platform/widgets/ComponentKinds.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace platform::widgets::detail {

namespace {

std::uint16_t Classify(const engine::Component& c) {
  std::uint16_t kinds = 0;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= kGraphic;
  if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= kCanvasGroup;
  if (dynamic_cast<const ScrollRect*>(&c)) kinds |= kScrollRect;
  if (dynamic_cast<const Canvas*>(&c)) kinds |= kCanvas;
  if (dynamic_cast<const ILayoutController*>(&c)) kinds |= kLayoutController;
  if (dynamic_cast<const ContentSizeFitter*>(&c)) kinds |= kContentSizeFitter;
  if (dynamic_cast<const LayoutGroup*>(&c)) kinds |= kLayoutGroup;
  if (dynamic_cast<const ILayoutElement*>(&c)) kinds |= kLayoutElement;
  if (dynamic_cast<const RectTransform*>(&c)) kinds |= kRectTransform;
  if (dynamic_cast<const engine::ParticleSystem*>(&c)) kinds |= kParticleSystem;
  return kinds;
}

}  // namespace

std::uint16_t KindsOf(const engine::Component& c) {
  // Keyed by the type_info's address (a type seen under two addresses is merely classified twice): a
  // small open-addressed table in front of a map, as this runs for every component of every walk.
  struct Slot {
    const std::type_info* type = nullptr;
    std::uint16_t kinds = 0;
  };
  static constexpr std::size_t kSlots = 256;
  static Slot table[kSlots];
  static std::unordered_map<const std::type_info*, std::uint16_t> overflow;
  const std::type_info* type = &typeid(c);
  // Drops the low four address bits and keeps the next eight: 0x1230 becomes 0x123, masked to slot
  // 0x23, or 35.
  std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
  for (std::size_t probe = 0; probe < 8; ++probe, i = (i + 1) & (kSlots - 1)) {
    if (table[i].type == type) return table[i].kinds;
    // Slots are never emptied, so a free one within the probes proves the type is not stored
    // further on or in the map.
    if (!table[i].type) {
      table[i] = {type, Classify(c)};
      return table[i].kinds;
    }
  }
  auto it = overflow.find(type);
  if (it == overflow.end()) it = overflow.emplace(type, Classify(c)).first;
  return it->second;
}

}  // namespace platform::widgets::detail
