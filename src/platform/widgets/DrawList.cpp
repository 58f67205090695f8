/*
 * Turns the canvas walk into a flat list of screen-space quads and text blocks. BuildDrawList asks
 * for graphics and particle systems without a point filter and sends each entry to AddText,
 * AddMesh or AddParticles, which append to the same list, so the order of the walk becomes the
 * order of drawing. Each of them multiplies the group alpha into its colours and leaves out pieces
 * that are transparent or outside the clip.
 */
#include "platform/widgets/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/CanvasWalk.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform::widgets {
namespace {

// False when the box [lo, hi] lies wholly outside the clip (nothing of it would show).
bool Overlaps(const std::optional<engine::Rect>& clip, glm::vec2 lo, glm::vec2 hi) {
  return !clip || (hi.x >= clip->XMin() && lo.x <= clip->XMax() && hi.y >= clip->YMin() && lo.y <= clip->YMax());
}

// Scales alpha only: 255 at factor 0.5 is 127.5, stored as 128. The factor is expected in 0..1, as
// nothing is clamped here.
engine::Color32 Faded(engine::Color32 c, float factor) {
  c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * factor));
  return c;
}

// The colour times the tint (white leaves it as it is).
engine::Color32 Tinted(engine::Color32 c, const engine::Color& tint) {
  if (tint == engine::Color::White()) return c;
  const auto channel = [](std::uint8_t v, float t) {
    // A tint above 1 saturates instead of wrapping round: 200 times 1.5 is 300, kept at 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(static_cast<float>(v) * t, 0.0f, 255.0f)));
  };
  return engine::Color32(channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b), channel(c.a, tint.a));
}

void AddText(const detail::WalkEntry& e, const Text& text, float factor, DrawList& list) {
  if (text.GetText().empty()) return;
  const TextLayout& layout = text.Layout();
  const engine::Rect r = e.rect->GetRect();
  // The first matrix column is where the local x axis ends up: its length is the scale and its
  // direction the angle. An object scaled by 2 and turned 90 degrees gives (0, 2), so scale 2 and
  // angle pi/2.
  const glm::vec2 axisX(e.localToWorld[0]);
  const float scale = glm::length(axisX);
  DrawText block;
  block.angle = std::atan2(axisX.y, axisX.x);
  for (const TextRun& run : layout.runs) {
    const engine::Color32 color = Faded(Tinted(run.color, text.Tint()), factor);
    if (color.a == 0) continue;
    // Run offsets count down from the rect's top-left corner while y points up, hence YMax minus
    // the offset.
    const glm::vec2 a = detail::ToScreen(e, {r.XMin() + run.offset.x, r.YMax() - run.offset.y});
    const glm::vec2 b =
        detail::ToScreen(e, {r.XMin() + run.offset.x + run.width, r.YMax() - run.offset.y - run.lineHeight});
    if (!Overlaps(e.clip, glm::min(a, b), glm::max(a, b))) continue;
    DrawTextRun out;
    out.text = run.text;
    out.position = detail::ToScreen(e, {r.XMin() + run.offset.x, r.YMax() - run.offset.y});
    out.pixelSize = run.size * scale;
    out.width = run.width * scale;
    out.color = color;
    out.bold = run.bold;
    out.link = run.link;
    block.runs.push_back(std::move(out));
  }
  if (block.runs.empty()) return;
  list.items.push_back(DrawItem{std::move(block), e.clip, e.object->GetInstanceID()});
}

void AddMesh(const detail::WalkEntry& e, float factor, UiMesh& mesh, DrawList& list) {
  e.graphic->BuildMesh(mesh);
  const std::string sprite = e.graphic->SpriteName();
  const engine::Color tint = e.graphic->Tint();
  // Four vertices make one quad and an incomplete last group is ignored: 10 vertices give two
  // quads.
  for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
    DrawQuad quad;
    quad.sprite = sprite;
    bool visible = false;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < 4; ++i) {
      const UiVertex& v = mesh.vertices[q + i];
      quad.corners[i] = detail::ToScreen(e, v.position);
      quad.uvs[i] = v.uv;
      quad.colors[i] = Faded(Tinted(v.color, tint), factor);
      // One corner with some alpha is enough, so a gradient that fades to transparent is still
      // drawn.
      visible = visible || quad.colors[i].a > 0;
      lo = glm::min(lo, quad.corners[i]);
      hi = glm::max(hi, quad.corners[i]);
    }
    if (visible && Overlaps(e.clip, lo, hi))
      list.items.push_back(DrawItem{std::move(quad), e.clip, e.object->GetInstanceID()});
  }
}

// Every particle as a plain square of its colour and size, turned by its rotation: positions in the
// system's space (Local, through the object's transform) or in the canvas's world (World), sizes in
// canvas units scaled like the object.
void AddParticles(const detail::WalkEntry& e, const engine::ParticleSystem& system, float factor, DrawList& list) {
  const glm::vec2 axisX(e.localToWorld[0]);
  const float scale = glm::length(axisX);
  const float turn = std::atan2(axisX.y, axisX.x);
  const bool local = system.simulationSpace == engine::SimulationSpace::Local;
  for (const engine::Particle& p : system.Particles()) {
    const engine::Color32 color = Faded(engine::Color32(p.color), factor);
    if (color.a == 0) continue;
    const glm::vec2 world = local ? glm::vec2(e.localToWorld * glm::vec4(p.position, 1.0f)) : glm::vec2(p.position);
    const glm::vec2 centre = world + e.screenOffset;
    const float half = 0.5f * p.size * scale;
    const float angle = turn + glm::radians(p.rotation);
    const glm::vec2 u = glm::vec2(std::cos(angle), std::sin(angle)) * half;  // along the square's x
    // v is u turned by 90 degrees, so centre plus or minus both gives the corners. Size 10 at
    // scale 2 without rotation has u = (10, 0) and v = (0, 10).
    const glm::vec2 v(-u.y, u.x);                                            // along its y
    DrawQuad quad;
    quad.corners = {centre - u - v, centre - u + v, centre + u + v, centre + u - v};
    quad.uvs = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    quad.colors.fill(color);
    // Half extents of the box around the turned square, for the clip test: with half = 10 at 45
    // degrees, each is about 14.1.
    const glm::vec2 reach(std::fabs(u.x) + std::fabs(v.x), std::fabs(u.y) + std::fabs(v.y));
    if (Overlaps(e.clip, centre - reach, centre + reach))
      list.items.push_back(DrawItem{std::move(quad), e.clip, e.object->GetInstanceID()});
  }
}

}  // namespace

DrawList BuildDrawList() {
  DrawList list;
  const engine::Input& input = engine::GetInput();
  list.screenSize = {input.ScreenWidth(), input.ScreenHeight()};
  // One buffer serves all graphics of the build, so BuildMesh has to replace its contents, not
  // append.
  UiMesh mesh;
  detail::WalkCanvases(
      [&](const detail::WalkEntry& e) {
        // Must come first: graphic is null in a particle entry.
        if (e.particles) {
          if (e.alpha > 0.0f) AddParticles(e, *e.particles, e.alpha, list);
          return;
        }
        const float factor = e.alpha * e.graphic->FadeAlpha();
        if (factor <= 0.0f) return;
        if (const auto* text = dynamic_cast<const Text*>(e.graphic))
          AddText(e, *text, factor, list);
        else
          AddMesh(e, factor, mesh, list);
      },
      std::nullopt, true);
  return list;
}

}  // namespace platform::widgets
