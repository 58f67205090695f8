/*
 * Builds shapes as closures that map a point to a signed distance, and paints them pixel by pixel
 * onto a premultiplied float canvas. A caller composes an Sdf and a Paint, then Canvas::Fill
 * samples both at each pixel centre, turns distance into coverage and blends over what is already
 * there, so call order is stacking order. Closures hold their parts by value, so a composed shape
 * does not depend on the lifetime of its parts. Pixels turns the canvas into straight 8-bit
 * colour, which WritePng passes to stb.
 */
#include "Raster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tools::sprites {
namespace {

constexpr float kPi = 3.14159265358979f;

V Sub(V a, V b) { return {a.x - b.x, a.y - b.y}; }
float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Length(V a) { return std::sqrt(Dot(a, a)); }

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// ---- colours and paints

Rgba Hex(const char* hex, float alpha) {
  // Expects six digits, read as one number with red in the top byte: "#FF9500" gives 255, 149 and
  // 0 before scaling.
  if (*hex == '#') ++hex;
  const unsigned long v = std::strtoul(hex, nullptr, 16);
  return {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Paint::At(V p) const {
  switch (kind) {
    case Kind::Solid:
      return a;
    case Kind::Linear: {
      // Projects p onto the line p0 to p1, so points beside the line share its colour. From (0, 4)
      // to (0, 44), y = 24 gives t = 0.5. Equal end points give colour a everywhere.
      const V e = Sub(p1, p0);
      const float len2 = Dot(e, e);
      const float t = len2 > 0.0f ? Dot(Sub(p, p0), e) / len2 : 0.0f;
      return Mix(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial:
      return Mix(a, b, std::clamp(Length(Sub(p, p0)) / std::max(radius, 1e-3f), 0.0f, 1.0f));
  }
  return a;
}

Paint Solid(Rgba c) {
  Paint p;
  p.a = p.b = c;
  return p;
}

Paint Linear(Rgba from, V p0, Rgba to, V p1) {
  Paint p;
  p.kind = Paint::Kind::Linear;
  p.a = from;
  p.b = to;
  p.p0 = p0;
  p.p1 = p1;
  return p;
}

Paint Radial(Rgba centre, V c, Rgba edge, float radius) {
  Paint p;
  p.kind = Paint::Kind::Radial;
  p.a = centre;
  p.b = edge;
  p.p0 = c;
  p.radius = radius;
  return p;
}

// ---- shapes

Sdf Circle(V c, float r) {
  return [=](V p) { return Length(Sub(p, c)) - r; };
}

Sdf RoundRect(V min, V max, float radius) {
  const V c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  const V half{(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f};
  // The cap keeps the corner circles inside the rectangle; a radius of half the shorter side gives
  // semicircular ends.
  const float r = std::min({radius, half.x, half.y});
  return [=](V p) {
    // Symmetry folds p into one quadrant, measured from that corner's circle centre. For a 40 by
    // 20 box with radius 5, a point 23 right of the centre gives q = (8, -5) and distance 8 - 5 =
    // 3.
    const V q{std::abs(p.x - c.x) - half.x + r, std::abs(p.y - c.y) - half.y + r};
    const V outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Sdf Segment(V a, V b, float width) {
  return [=](V p) {
    const V pa = Sub(p, a), ba = Sub(b, a);
    const float len2 = Dot(ba, ba);
    // Clamping to the nearer end point makes the round caps; equal end points leave a disc of
    // diameter `width`.
    const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(V{pa.x - ba.x * h, pa.y - ba.y * h}) - width * 0.5f;
  };
}

Sdf Polygon(std::vector<V> v) {
  return [v = std::move(v)](V p) {
    const std::size_t n = v.size();
    // Also guards the read of v[0] below; the huge distance makes Fill paint nothing.
    if (n < 3) return 1e9f;
    float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
      const V e = Sub(v[j], v[i]);
      const V w = Sub(p, v[i]);
      const float len2 = Dot(e, e);
      const float t = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
      const V b{w.x - e.x * t, w.y - e.y * t};
      d = std::min(d, Dot(b, b));
      // Flips the sign for each edge that crosses p's horizontal line on one side of p. The
      // half-open y test counts a vertex shared by two edges once, and both edge directions are
      // handled, so either winding order works.
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

std::vector<V> StarPoints(V c, float outer, float inner, int points) {
  std::vector<V> out;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    // Starts at -90 degrees, which is up with y down. Five tips give ten vertices 36 degrees
    // apart.
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(points);
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

Sdf Union(Sdf a, Sdf b) {
  return [=](V p) { return std::min(a(p), b(p)); };
}

Sdf Union(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](V p) {
    float d = 1e9f;
    for (const auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Sdf Subtract(Sdf from, Sdf cut) {
  return [=](V p) { return std::max(from(p), -cut(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [=](V p) { return std::max(a(p), b(p)); };
}

Sdf Grow(Sdf shape, float d) {
  return [=](V p) { return shape(p) - d; };
}

Sdf Outline(Sdf shape, float width) {
  return [=](V p) { return std::abs(shape(p)) - width * 0.5f; };
}

Sdf Move(Sdf shape, V by) {
  return [=](V p) { return shape(V{p.x - by.x, p.y - by.y}); };
}

Sdf Rotate(Sdf shape, V c, float degrees) {
  // Negated because the sample point is turned back into the unrotated shape, which turns the
  // picture forwards.
  const float a = -degrees * kPi / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  return [=](V p) {
    const V d = Sub(p, c);
    return shape(V{c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs});
  };
}

Sdf HalfPlane(V a, V b) {
  const V e = Sub(b, a);
  const float len = std::max(Length(e), 1e-6f);
  return [=](V p) {
    const V w = Sub(p, a);
    // The cross product over the length is the distance to the line, negative to the right of a→b:
    // for an edge pointing right, 5 pixels below gives -5.
    return -(e.x * w.y - e.y * w.x) / len;
  };
}

// ---- canvas

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float opacity, float soft) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const V p{x + 0.5f, y + 0.5f};
      const float d = shape(p);
      // A hard edge ramps over one pixel: d = -0.5 is full, 0 is half and 0.5 is empty. A soft
      // edge ramps from -soft to +soft, so it also thins the shape inside its outline.
      const float cover = soft > 0.0f ? Smooth((soft - d) / (2.0f * soft)) : std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const Rgba c = paint.At(p);
      const float a = std::clamp(c.a * cover * opacity, 0.0f, 1.0f);
      Rgba& dst = px_[static_cast<std::size_t>(y) * width_ + x];
      // The paint is straight colour, so it is multiplied by a here to match the premultiplied
      // canvas.
      dst.r = c.r * a + dst.r * (1.0f - a);
      dst.g = c.g * a + dst.g * (1.0f - a);
      dst.b = c.b * a + dst.b * (1.0f - a);
      dst.a = a + dst.a * (1.0f - a);
    }
  }
}

void Canvas::Shadow(const Sdf& shape, V offset, float blur, float opacity) {
  // Must run before the shape itself is filled, or the shadow lands on top of it.
  Fill(Move(shape, offset), Solid(Hex("#1B2340")), opacity, blur);
}

std::vector<std::uint8_t> Canvas::Pixels() const {
  std::vector<std::uint8_t> out(px_.size() * 4);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const Rgba& c = px_[i];
    const float inv = c.a > 1e-6f ? 1.0f / c.a : 0.0f;
    out[i * 4 + 0] = byte(c.r * inv);
    out[i * 4 + 1] = byte(c.g * inv);
    out[i * 4 + 2] = byte(c.b * inv);
    out[i * 4 + 3] = byte(c.a);
  }
  // Bleed the edge colours into the fully transparent pixels around them, so a filtered sample at
  // an edge does not pull in black.
  std::vector<bool> known(px_.size());
  // Tested on the rounded byte, so a pixel whose faint alpha rounds to 0 also takes its
  // neighbours' colour.
  for (std::size_t i = 0; i < px_.size(); ++i) known[i] = out[i * 4 + 3] > 0;
  for (int pass = 0; pass < 4; ++pass) {
    // Pixels filled in this pass become sources only in the next, so colour spreads one pixel per
    // pass, four in all, whatever the scan order.
    std::vector<bool> next = known;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const std::size_t j = static_cast<std::size_t>(ny) * width_ + nx;
            if (!known[j]) continue;
            for (int k = 0; k < 3; ++k) sum[k] += out[j * 4 + k];
            ++n;
          }
        }
        if (n == 0) continue;
        for (int k = 0; k < 3; ++k) out[i * 4 + k] = static_cast<std::uint8_t>(sum[k] / n);
        next[i] = true;
      }
    }
    known = std::move(next);
  }
  return out;
}

bool Canvas::WritePng(const std::string& path) const {
  const std::vector<std::uint8_t> pixels = Pixels();
  return stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
}

}  // namespace tools::sprites
