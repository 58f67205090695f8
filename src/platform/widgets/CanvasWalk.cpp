/*
 * Walks each root canvas depth first and hands the visitor a WalkEntry for each graphic or
 * particle system that passes the filters. WalkCanvases seeds a State per root canvas, and
 * Walker::Visit folds the object's components into its own copy before visiting the object and
 * recursing, so children inherit from parents and never from siblings. Scroll view viewports
 * travel differently: they wait in pending_, shared by the whole walk, until the viewport's own
 * object is reached, and each Visit must undo its changes there before returning.
 */
#include "platform/widgets/CanvasWalk.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ComponentKinds.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace platform::widgets::detail {
namespace {

struct State {
  glm::mat4 parentToWorld{1.0f};
  glm::vec2 screenOffset{0.0f};
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<engine::Rect> clip;
};

// Axis-aligned box around the four transformed corners, so a rotated rect yields a box larger than
// itself: a 100 by 100 rect turned 45 degrees gives about 141 by 141.
engine::Rect ScreenBounds(const glm::mat4& localToWorld, glm::vec2 offset, const engine::Rect& r) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec2 c : {glm::vec2(r.XMin(), r.YMin()), glm::vec2(r.XMin(), r.YMax()), glm::vec2(r.XMax(), r.YMax()),
                            glm::vec2(r.XMax(), r.YMin())}) {
    const glm::vec2 p = glm::vec2(localToWorld * glm::vec4(c, 0.0f, 1.0f)) + offset;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// Disjoint rects give an empty rect rather than an inverted one: for x ranges 0..10 and 20..30, x0
// is 20 and x1 is 10, and the max raises the right edge back to 20.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return engine::Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// What every visit of `go` carries: where it is drawn and what the canvas groups and clipping above
// it say; the caller adds the graphic or the particle system.
WalkEntry EntryAt(engine::GameObject& go, RectTransform* rect, const glm::mat4& localToWorld, const State& state) {
  WalkEntry entry;
  entry.object = &go;
  entry.rect = rect;
  entry.localToWorld = localToWorld;
  entry.screenOffset = state.screenOffset;
  entry.alpha = state.alpha;
  entry.blocksRaycasts = state.blocksRaycasts;
  entry.clip = state.clip;
  return entry;
}

class Walker {
 public:
  Walker(const std::function<void(const WalkEntry&)>& visit, std::optional<glm::vec2> point, bool particles)
      : visit_(visit), point_(point), particles_(particles) {}

  void Visit(engine::Transform& t, State state, bool isRoot) {
    engine::GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    RectTransform* rt = AsRect(t);
    if (!rt) {
      // A plain object under a canvas is not UI, nor is anything below it; its particles still draw.
      if (particles_ && !(point_ && !ClipContains(state.clip, *point_))) VisitPlain(t, state);
      return;
    }

    const glm::mat4 localToWorld = state.parentToWorld * t.LocalMatrix();
    const std::size_t mark = pending_.size();
    // These two lists are shared by the whole recursion, so they are filled and used up before any
    // child is visited; a child's Visit clears them.
    graphics_.clear();
    systems_.clear();
    const auto& components = go.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {
      engine::Component* c = components[i].get();
      const std::uint16_t kinds = KindsOf(*c);
      if (!kinds) continue;
      // A nested canvas replaces the inherited offset; the root's was already set by WalkCanvases.
      if ((kinds & kCanvas) && !isRoot && c->IsActiveAndEnabled())
        state.screenOffset = static_cast<const Canvas*>(c)->ScreenOffset();
      if ((kinds & kCanvasGroup) && c->IsActiveAndEnabled()) {
        const auto* group = static_cast<const CanvasGroup*>(c);
        // Groups multiply along the path: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
      }
      // A scroll view clips even while disabled (switching scrolling off must not un-clip the list).
      if (kinds & kScrollRect) pending_.push_back(&static_cast<const ScrollRect*>(c)->ViewRect());
      if ((kinds & kGraphic) && c->IsActiveAndEnabled()) graphics_.push_back(static_cast<Graphic*>(c));
      if (particles_ && (kinds & kParticleSystem) && c->IsActiveAndEnabled())
        systems_.push_back(static_cast<const engine::ParticleSystem*>(c));
    }
    const std::size_t reachedMark = reached_.size();
    // Runs after the component loop, so a scroll view that is its own viewport is found too, and
    // the bounds use the final screen offset. The clip then holds for this object as well as for
    // its children.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      if (pending_[i] != rt) continue;
      const engine::Rect bounds = ScreenBounds(localToWorld, state.screenOffset, rt->GetRect());
      state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
      pending_[i] = nullptr;
      reached_.push_back(i);
    }
    const bool clippedAway = point_ && !ClipContains(state.clip, *point_);

    if (!clippedAway && (!graphics_.empty() || !systems_.empty())) {
      WalkEntry entry = EntryAt(go, rt, localToWorld, state);
      for (std::size_t i = 0; i < graphics_.size(); ++i) {
        entry.graphic = graphics_[i];
        visit_(entry);
      }
      // The entry is reused for the whole object; clearing graphic before the particle systems
      // lets a visitor tell the two by which pointer is set.
      entry.graphic = nullptr;
      for (const engine::ParticleSystem* system : systems_) {
        entry.particles = system;
        visit_(entry);
      }
    }

    state.parentToWorld = localToWorld;
    // Visitors do not change the hierarchy; the index loop stays in bounds even if one did.
    if (!clippedAway)
      for (std::size_t i = 0; i < t.Children().size(); ++i) Visit(*t.Children()[i], state, false);

    // Put back the viewports matched here and drop the ones this object added, so the caller's
    // next sibling sees pending_ as it was before this call. Children have already restored their
    // own.
    for (std::size_t k = reachedMark; k < reached_.size(); ++k) pending_[reached_[k]] = rt;
    reached_.resize(reachedMark);
    pending_.resize(mark);
  }

 private:
  // Particle systems on a plain object and the plain objects below it.
  void VisitPlain(engine::Transform& t, const State& state) {
    engine::GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    const glm::mat4 localToWorld = state.parentToWorld * t.LocalMatrix();
    for (const auto& component : go.Components()) {
      const engine::Component* c = component.get();
      // Canvas groups on plain objects are not read, so alpha, offset and clip stay those of the
      // nearest UI object above.
      if (!(KindsOf(*c) & kParticleSystem) || !c->IsActiveAndEnabled()) continue;
      WalkEntry entry = EntryAt(go, nullptr, localToWorld, state);
      entry.particles = static_cast<const engine::ParticleSystem*>(c);
      visit_(entry);
    }
    State below = state;
    below.parentToWorld = localToWorld;
    for (std::size_t i = 0; i < t.Children().size(); ++i)
      if (!AsRect(*t.Children()[i])) VisitPlain(*t.Children()[i], below);
  }

  const std::function<void(const WalkEntry&)>& visit_;
  std::optional<glm::vec2> point_;
  bool particles_ = false;
  std::vector<const engine::ParticleSystem*> systems_;
  std::vector<const RectTransform*> pending_;  // viewports of scroll views above, not reached yet
  std::vector<std::size_t> reached_;           // indexes in pending_ reached on the current path
  std::vector<Graphic*> graphics_;
};

}  // namespace

void WalkCanvases(const std::function<void(const WalkEntry&)>& visit, std::optional<glm::vec2> point, bool particles) {
  Walker walker(visit, point, particles);
  for (Canvas* canvas : Canvas::RootCanvases()) {
    engine::Transform& t = canvas->GetTransform();
    // A root canvas may sit below other objects, so the matrix chain starts from its parent's
    // world matrix; without a parent it stays identity. Alpha, raycast blocking and clip start
    // afresh for each root canvas.
    State state;
    if (const engine::Transform* parent = t.Parent()) state.parentToWorld = parent->LocalToWorldMatrix();
    state.screenOffset = canvas->ScreenOffset();
    walker.Visit(t, state, true);
  }
}

}  // namespace platform::widgets::detail
