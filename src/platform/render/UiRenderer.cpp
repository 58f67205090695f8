/*
 * Turns the widgets' draw list into ImGui vertices and indices. Draw walks the items in order,
 * sets an item's clip rectangle and passes its content to DrawQuad or DrawText. Both flip y by
 * subtracting it from the same height, and both pop each texture they push, so the ImGui stacks
 * are balanced after every item. DrawQuad writes either a nine-part grid or a single quad, with
 * the placeholder lines on top for a missing sprite. The statistics restart with each Draw.
 */
#include "platform/render/UiRenderer.h"

#include <imgui.h>

#include <cmath>
#include <cstdint>

#include "platform/render/Fonts.h"
#include "platform/render/SpriteStore.h"

namespace platform::render {

namespace {

// The GL name itself travels in the pointer-sized id; it is not an address and must not be
// dereferenced.
ImTextureID AsTextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)); }

ImU32 Pack(const engine::Color32& c) { return IM_COL32(c.r, c.g, c.b, c.a); }

glm::vec4 Unpack(const engine::Color32& c) { return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f; }

ImU32 Pack(glm::vec4 c) {
  // Adding 0.5 before the truncating casts rounds to the nearest step: 0.5 becomes 128. The clamp
  // keeps each channel within a byte, as 1.0 gives 255.5 and thus 255.
  c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return IM_COL32(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), static_cast<int>(c.a));
}

// Points and colours of a quad by its own (u, v); corners bottom-left, top-left, top-right, bottom-right.
struct QuadMap {
  std::array<glm::vec2, 4> p;
  std::array<glm::vec4, 4> c;
  float height;
  // Bilinear blend of the four corners: (0, 0) gives p[0], (1, 0) gives p[3] and (0, 1) gives
  // p[1]. Working from the corners keeps grid points right on a rotated quad too. Color uses the
  // same weights, so gradients run across all nine parts.
  ImVec2 Position(float u, float v) const {
    const glm::vec2 q = p[0] * (1 - u) * (1 - v) + p[3] * u * (1 - v) + p[1] * (1 - u) * v + p[2] * u * v;
    return ImVec2(q.x, height - q.y);
  }
  ImU32 Color(float u, float v) const {
    return Pack(c[0] * (1 - u) * (1 - v) + c[3] * u * (1 - v) + c[1] * (1 - u) * v + c[2] * u * v);
  }
};

bool ShowsWholeSprite(const widgets::DrawQuad& quad) {
  return quad.uvs[0] == glm::vec2(0, 0) && quad.uvs[1] == glm::vec2(0, 1) && quad.uvs[2] == glm::vec2(1, 1) &&
         quad.uvs[3] == glm::vec2(1, 0);
}

// Where the two borders of one axis end, as fractions of the quad (a) and of the sprite (b).
void SliceAxis(float low, float high, float quadLength, float spriteLength, float scale, std::array<float, 4>& a,
               std::array<float, 4>& b) {
  // With borders of 20 and 20, scale 2 and a quad length of 60, the borders want 80 pixels;
  // shrinking by 0.75 leaves 30 each, so a is {0, 0.5, 0.5, 1}. For a sprite length of 100, b
  // stays {0, 0.2, 0.8, 1}: the whole border is still shown, only smaller.
  float lowPx = low * scale, highPx = high * scale;
  if (lowPx + highPx > quadLength && lowPx + highPx > 0.0f) {
    const float shrink = quadLength / (lowPx + highPx);
    lowPx *= shrink;
    highPx *= shrink;
  }
  // Keeps a quad of zero length from dividing by zero.
  const float length = std::max(quadLength, 1e-3f);
  a = {0.0f, lowPx / length, 1.0f - highPx / length, 1.0f};
  const float sprite = std::max(spriteLength, 1e-3f);
  b = {0.0f, low / sprite, 1.0f - high / sprite, 1.0f};
}

}  // namespace

void UiRenderer::Draw(const widgets::DrawList& list, ImDrawList& out, float screenHeight, float uiScale) {
  stats_ = UiStats{};
  const float height = list.screenSize.y > 0 ? static_cast<float>(list.screenSize.y) : screenHeight;
  for (const widgets::DrawItem& item : list.items) {
    if (item.clip) {
      const engine::Rect& c = *item.clip;
      if (c.width <= 0.0f || c.height <= 0.0f) continue;
      // The flip swaps the edges, so YMax gives the top: at height 1920, a clip from y 100 to 300
      // becomes 1620 to 1820. The last argument intersects it with the clip already in force.
      out.PushClipRect(ImVec2(c.XMin(), height - c.YMax()), ImVec2(c.XMax(), height - c.YMin()), true);
    }
    if (const auto* quad = std::get_if<widgets::DrawQuad>(&item.content)) DrawQuad(*quad, out, height, uiScale);
    if (const auto* text = std::get_if<widgets::DrawText>(&item.content)) DrawText(*text, out, height);
    if (item.clip) out.PopClipRect();
  }
}

void UiRenderer::DrawQuad(const widgets::DrawQuad& quad, ImDrawList& out, float height, float uiScale) {
  ++stats_.quads;
  const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const SpriteLook* look = quad.sprite.empty() ? nullptr : &sprites_.Find(quad.sprite);
  const bool picture = look != nullptr && look->kind == SpriteLook::Kind::Picture;
  QuadMap map{quad.corners, {}, height};
  for (int i = 0; i < 4; ++i) map.c[static_cast<std::size_t>(i)] = Unpack(quad.colors[static_cast<std::size_t>(i)]);
  // Without a picture every vertex samples the atlas's white pixel, so only the vertex colours
  // show. With one, the quad's 0..1 coordinates are mapped into the sprite's own rectangle of its
  // texture.
  const auto texcoord = [&](glm::vec2 uv) {
    if (!picture) return white;
    const glm::vec2 t = look->uvBottomLeft + (look->uvTopRight - look->uvBottomLeft) * uv;
    return ImVec2(t.x, t.y);
  };
  out.PushTextureID(picture && !look->inAtlas ? AsTextureId(look->texture) : atlas);

  if (picture && look->Sliced() && ShowsWholeSprite(quad)) {
    ++stats_.sliced;
    std::array<float, 4> qu{}, su{}, qv{}, sv{};
    // Lengths are measured along the quad's own edges, bottom and left, so rotation does not
    // change the border size.
    SliceAxis(look->border.x, look->border.z, glm::length(quad.corners[3] - quad.corners[0]), look->size.x, uiScale, qu,
              su);
    SliceAxis(look->border.y, look->border.w, glm::length(quad.corners[1] - quad.corners[0]), look->size.y, uiScale, qv,
              sv);
    // A 4 by 4 grid of shared vertices and two triangles for each of nine cells; the counts must
    // match exactly what is written below.
    out.PrimReserve(9 * 6, 16);
    // Read after PrimReserve, which may start a new vertex offset and reset this index when 16-bit
    // indices would run out.
    const auto base = static_cast<ImDrawIdx>(out._VtxCurrentIdx);
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i)
        out.PrimWriteVtx(map.Position(qu[i], qv[j]), texcoord({su[i], sv[j]}), map.Color(qu[i], qv[j]));
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        const auto bl = static_cast<ImDrawIdx>(base + j * 4 + i);
        // One step right adds 1 and one row up adds 4. For i = 1, j = 2 the base offset is 9,
        // giving triangles 9, 13, 14 and 9, 14, 10.
        for (int k : {0, 4, 5, 0, 5, 1}) out.PrimWriteIdx(static_cast<ImDrawIdx>(bl + k));
      }
    }
    out.PopTextureID();
    return;
  }

  out.PrimReserve(6, 4);
  const auto base = static_cast<ImDrawIdx>(out._VtxCurrentIdx);
  for (std::size_t i = 0; i < 4; ++i)
    out.PrimWriteVtx(ImVec2(quad.corners[i].x, height - quad.corners[i].y), texcoord(quad.uvs[i]),
                     Pack(quad.colors[i]));
  for (int i : {0, 1, 2, 0, 2, 3}) out.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
  out.PopTextureID();

  if (look != nullptr && look->kind == SpriteLook::Kind::Missing) {
    ++stats_.missing;
    // ImGui's line drawing takes its coordinates from the font atlas, so the atlas must be the
    // current texture.
    out.PushTextureID(atlas);
    const ImU32 magenta = IM_COL32(255, 0, 255, 255);
    ImVec2 corners[4];
    for (std::size_t i = 0; i < 4; ++i) corners[i] = ImVec2(quad.corners[i].x, height - quad.corners[i].y);
    out.AddPolyline(corners, 4, magenta, ImDrawFlags_Closed, 2.0f);
    out.AddLine(corners[0], corners[2], magenta, 2.0f);
    out.AddLine(corners[1], corners[3], magenta, 2.0f);
    out.PopTextureID();
  }
}

void UiRenderer::DrawText(const widgets::DrawText& text, ImDrawList& out, float height) {
  out.PushTextureID(ImGui::GetIO().Fonts->TexID);
  const float c = std::cos(text.angle);
  const float s = std::sin(text.angle);
  for (const widgets::DrawTextRun& run : text.runs) {
    if (run.text.empty() || run.pixelSize <= 0.0f) continue;
    ++stats_.runs;
    float size = 0.0f;
    ImFont* font = fonts_.Pick(run.pixelSize, run.bold, size);
    const ImVec2 pivot(run.position.x, height - run.position.y);
    // Marks where this run's vertices begin, so the rotation below leaves earlier ones alone.
    const int first = out.VtxBuffer.Size;
    out.AddText(font, size, pivot, Pack(run.color), run.text.data(), run.text.data() + run.text.size());
    if (text.angle != 0.0f) {
      // Counter-clockwise on screen is clockwise in ImGui's y-down coordinates.
      for (int i = first; i < out.VtxBuffer.Size; ++i) {
        ImVec2& p = out.VtxBuffer[i].pos;
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        // At a quarter turn c is 0 and s is 1, so a point 10 pixels right of the pivot lands 10
        // pixels above it.
        p = ImVec2(pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c);
      }
    }
  }
  out.PopTextureID();
}

}  // namespace platform::render
