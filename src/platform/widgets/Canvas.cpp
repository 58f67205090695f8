/*
 * Fits canvases to the screen, works out their scale and lists the root ones in draw order for
 * layout. Enabling a canvas enters it in a shared registry and disabling removes it; RootCanvases
 * filters and sorts that registry, and ForceUpdateCanvases places each result before laying out
 * its contents. The scale comes from the scaler on the outermost canvas, so nested canvases share
 * it. The screen size is read from Input on each call, so a resize takes effect at the next pass.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/ComponentKinds.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {
namespace {

// Enabled canvases of the current world (root and nested), in no particular order.
// Refs, so that a canvas freed without its OnDisable (a torn-down world) is simply skipped.
std::vector<engine::Ref<Canvas>>& Registry() {
  static std::vector<engine::Ref<Canvas>> canvases;
  return canvases;
}

// The kind bit is what makes the static_cast valid. The enabled state is not checked, so a
// disabled canvas still counts as an ancestor.
Canvas* CanvasOn(const engine::GameObject& go) {
  for (const auto& c : go.Components())
    if (detail::KindsOf(*c) & detail::kCanvas) return static_cast<Canvas*>(c.get());
  return nullptr;
}

glm::vec2 ScreenSize() {
  const engine::Input& input = engine::GetInput();
  return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

}  // namespace

Canvas::Canvas() { EnsureRect(GetGameObject()); }

RectTransform& Canvas::GetRectTransform() const { return EnsureRect(GetGameObject()); }

bool Canvas::IsRootCanvas() const {
  const engine::Transform* parent = GetTransform().Parent();
  return !parent || CanvasOf(*parent) == nullptr;
}

// Climbs to the top without stopping at the first match, so the outermost canvas wins.
Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (const engine::Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (Canvas* c = CanvasOn(t->GetGameObject())) root = c;
  return *root;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  const CanvasScaler* scaler = root.GetGameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1.0f;
}

engine::Rect Canvas::PixelRect() const {
  const glm::vec2 size = ScreenSize();
  return {0.0f, 0.0f, size.x, size.y};
}

glm::vec2 Canvas::ScreenOffset() const {
  return origin_ == CanvasOrigin::Centre ? ScreenSize() * 0.5f : glm::vec2(0.0f);
}

// On a 540 x 960 screen with scale 0.5 the rectangle becomes 1080 x 1920 units, which cover the
// screen again once scaled.
void Canvas::PlaceOnScreen() {
  RectTransform& rt = GetRectTransform();
  const float scale = ScaleFactor();
  const glm::vec2 screen = ScreenSize();
  rt.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rt.SetPivot(glm::vec2(0.5f));
  rt.SetSizeDelta(screen / scale);
  const engine::Transform* parent = rt.Parent();
  const float parentScale = parent ? parent->LossyScale().x : 1.0f;
  // Dividing by the parent's scale cancels what a nested canvas inherits: under a root scaled 0.5
  // its local scale is 1, not 0.5. A parent scale of zero would divide by zero, so the plain scale
  // is used then. Only x is read, which assumes uniform scaling.
  const float localScale = parentScale != 0.0f ? scale / parentScale : scale;
  if (rt.LocalScale() != glm::vec3(localScale)) rt.SetLocalScale(glm::vec3(localScale));
  const glm::vec3 centre = origin_ == CanvasOrigin::Centre ? glm::vec3(0.0f) : glm::vec3(screen * 0.5f, 0.0f);
  if (rt.Rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rt.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The world position goes last, correcting any shift from the setters above. The tolerance keeps
  // float rounding from causing a write on every pass.
  if (glm::any(glm::greaterThan(glm::abs(rt.Position() - centre), glm::vec3(1e-4f)))) rt.SetPosition(centre);
}

Canvas* Canvas::CanvasOf(const engine::Transform& t) {
  for (const engine::Transform* p = &t; p; p = p->Parent())
    if (Canvas* c = CanvasOn(p->GetGameObject())) return c;
  return nullptr;
}

glm::vec2 Canvas::ScreenOffsetFor(const engine::Transform& t) {
  const Canvas* c = CanvasOf(t);
  return c ? c->ScreenOffset() : glm::vec2(0.0f);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  auto& registry = Registry();
  // Dead references must go first, because the loop below dereferences Get() without a null test.
  std::erase_if(registry, [](const engine::Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> roots;
  for (const engine::Ref<Canvas>& ref : registry)
    if (Canvas* c = ref.Get(); c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // Lower orders come first and so are drawn underneath. The instance ID settles ties, since
    // registry order changes whenever a canvas is disabled and enabled again.
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : RootCanvases()) {
    // Placing comes before the rebuild because stretched children take their size from the
    // canvas's rectangle.
    canvas->PlaceOnScreen();
    LayoutRebuild(canvas->GetRectTransform());
  }
}

void Canvas::OnEnable() {
  auto& registry = Registry();
  // The search keeps a canvas from being listed, and so laid out, twice.
  if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase_if(Registry(), [this](const engine::Ref<Canvas>& c) { return !c || c == this; });
}

float CanvasScaler::ScaleFactor() const { return ComputeScale(ScreenSize(), reference_, match_); }

float CanvasScaler::ComputeScale(glm::vec2 screen, glm::vec2 reference, float match) {
  // Keeps log2 away from zero and negative ratios; PlaceOnScreen also divides by the result.
  if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Blending logarithms makes doubling and halving cancel out: 2160 x 960 against 1080 x 1920
  // gives logs 1 and -1, so a match of 0.5 yields scale 1, where a plain average of 2 and 0.5
  // would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace platform::widgets
