/*
 * Turns the text of a model description into a sparse voxel grid plus its block types and stages.
 * ParseDescription splits the text into words and hands each line to Parser::Line, which stores
 * settings itself and passes shapes to Shape; most shapes reduce to a bounding box and a predicate
 * run by Apply. All lines work on one shared Description, so block types must be declared before
 * they are used and shapes act on the cells left by earlier lines. The first error stops the
 * parse. Enclosed cells are dropped only after the last line.
 */
#include "Description.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>

namespace tools::content {

// The returned position is the number stored in the grid's cells. It stays valid because parsing
// only appends to the block list.
int Description::BlockIndex(const std::string& blockId) const {
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].id == blockId) return static_cast<int>(i);
  return -1;
}

namespace {

using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Squared distance from p to the triangle abc (the closest point by its Voronoi regions).
double TriangleDistance2(const Vec& p, const Vec& a, const Vec& b, const Vec& c) {
  const Vec ab = Sub(b, a), ac = Sub(c, a), ap = Sub(p, a);
  // Squared distance from p to the point a + v*ab + w*ac; each region below only has to find its v
  // and w.
  auto at = [&](double v, double w) {
    const Vec q{a[0] + ab[0] * v + ac[0] * w, a[1] + ab[1] * v + ac[1] * w, a[2] + ab[2] * v + ac[2] * w};
    const Vec d = Sub(p, q);
    return Dot(d, d);
  };
  // The signs of these projections tell which corner, edge or face is nearest. Corners and edges
  // must be ruled out first, as the face formula at the end holds only for points that project
  // inside the triangle.
  const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return at(0, 0);
  const Vec bp = Sub(p, b);
  const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return at(1, 0);
  const double vc = d1 * d4 - d3 * d2;
  // Nearest to edge ab. For a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12 and
  // vc is -128, so v = 4/16 = 0.25; the closest point is (1,0,0) and the result 4.
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return at(d1 / (d1 - d3), 0);
  const Vec cp = Sub(p, c);
  const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return at(0, 1);
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return at(0, d2 / (d2 - d6));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return at(1 - w, w);
  }
  // Inside the face, va, vb and vc are proportional to the weights of the corners a, b and c;
  // dividing by their sum makes them add up to 1.
  const double denom = 1.0 / (va + vb + vc);
  return at(vb * denom, vc * denom);
}

// A fixed 64-bit hash of a cell (splitmix64).
std::uint64_t Mix(const Cell& c, std::uint64_t seed) {
  std::uint64_t x = seed;
  for (int v : c) {
    // Each coordinate is mixed into the state left by the previous one, so (1,2,3) and (3,2,1)
    // follow different paths. The unsigned cast gives negative coordinates a defined value.
    // Changing anything here moves the cells picked by existing sprinkle and scatter lines.
    x += 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(v);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
  }
  return x;
}

// State of one parse: the description built so far, the first error, and the current line number
// for messages. Methods that return bool report failure through Fail, and callers pass the false
// straight up.
struct Parser {
  Description d;
  std::string error;
  int line = 0;

  bool Fail(const std::string& why) {
    // Uses the source name held in the description, which therefore has to be set before the first
    // line is parsed.
    error = d.sourceName + ":" + std::to_string(line) + ": " + why;
    return false;
  }

  static std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole word must be consumed, so "3m" is refused. from_chars also accepts "inf" and
    // "nan", hence the finiteness check.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  }

  // Reads every word from `from` to the end. `out` ends up with count to count + optional values,
  // and callers look at its size to learn whether the optional one was given.
  bool Numbers(const std::vector<std::string>& t, std::size_t from, std::size_t count, std::vector<double>& out,
               std::size_t optional = 0) {
    out.clear();
    if (t.size() < from + count || t.size() > from + count + optional)
      return Fail("\"" + t[0] + "\" takes " + std::to_string(count) + " numbers" +
                  (optional ? " (and " + std::to_string(optional) + " optional)" : ""));
    for (std::size_t i = from; i < t.size(); ++i) {
      auto v = Number(t[i]);
      if (!v) return Fail("\"" + t[i] + "\" is not a number");
      out.push_back(*v);
    }
    return true;
  }

  // Applies `inside` to every cell of the box lo..hi (inclusive).
  void Apply(int block, bool paint, Cell lo, Cell hi, const std::function<bool(double, double, double)>& inside) {
    for (int i = 0; i < 3; ++i)
      if (lo[i] > hi[i]) std::swap(lo[i], hi[i]);
    for (int x = lo[0]; x <= hi[0]; ++x)
      for (int y = lo[1]; y <= hi[1]; ++y)
        for (int z = lo[2]; z <= hi[2]; ++z) {
          // Shapes are tested at the cell's centre: cell 3 is probed at 3.5, and a predicate gets
          // the index back with Floor.
          if (!inside(x + 0.5, y + 0.5, z + 0.5)) continue;
          const Cell c{x, y, z};
          // A negative block clears the cell; painting changes filled cells only and never adds
          // one.
          if (block < 0) {
            d.cells.erase(c);
          } else if (paint) {
            if (auto it = d.cells.find(c); it != d.cells.end()) it->second = block;
          } else {
            d.cells[c] = block;
          }
        }
  }

  // A bare cast rounds toward zero and would put -0.5 into cell 0; flooring first puts it into
  // cell -1.
  static int Floor(double v) { return static_cast<int>(std::floor(v)); }

  bool Shape(const std::vector<std::string>& t, bool paint) {
    if (t.size() < 2) return Fail("\"" + t[0] + "\" needs a block id");
    const std::string& kind = t[0];
    // Stays -1 for "-", which Apply takes as clearing.
    int block = -1;
    if (t[1] != "-") {
      block = d.BlockIndex(t[1]);
      if (block < 0) return Fail("unknown block type \"" + t[1] + "\"");
    } else if (paint) {
      return Fail("\"paint\" needs a block id");
    }
    std::vector<double> n;
    if (kind == "box" || kind == "shell") {
      if (!Numbers(t, 2, 6, n)) return false;
      Cell lo{Floor(std::min(n[0], n[3])), Floor(std::min(n[1], n[4])), Floor(std::min(n[2], n[5]))};
      Cell hi{Floor(std::max(n[0], n[3])), Floor(std::max(n[1], n[4])), Floor(std::max(n[2], n[5]))};
      const bool shell = kind == "shell";
      // The height is ignored, so a shell has neither floor nor lid: a 3 by 3 footprint leaves 8
      // cells per layer.
      Apply(block, paint, lo, hi, [&](double x, double y, double) {
        if (!shell) return true;
        const int ix = Floor(x), iy = Floor(y);
        return ix == lo[0] || ix == hi[0] || iy == lo[1] || iy == hi[1];
      });
      return true;
    }
    if (kind == "cyl" || kind == "cone") {
      if (t.size() < 3) return Fail("\"" + kind + "\" needs an axis");
      const std::string& axis = t[2];
      if (axis != "x" && axis != "y" && axis != "z") return Fail("axis must be x, y or z");
      const bool cone = kind == "cone";
      if (!Numbers(t, 3, cone ? 6 : 5, n, 1)) return false;
      // The ends are sorted for the loop, but r0 still belongs to the end written first; `flip`
      // below remembers a swap.
      const double c1 = n[0], c2 = n[1], a0 = std::min(n[2], n[3]), a1 = std::max(n[2], n[3]);
      const double r0 = n[4], r1 = cone ? n[5] : n[4];
      const double wall = n.size() > (cone ? 6u : 5u) ? n.back() : 0.0;
      const bool flip = n[2] > n[3];
      const int ax = axis == "x" ? 0 : axis == "y" ? 1 : 2;
      // The two axes across the cylinder, in ascending order: x gives y,z; y gives x,z; z gives
      // x,y.
      const int u = ax == 0 ? 1 : 0, v = ax == 2 ? 1 : 2;
      // One cell of margin; the box may be too large because the predicate makes the final choice.
      const double rMax = std::max(r0, r1) + 1;
      Cell lo{}, hi{};
      lo[ax] = Floor(a0);
      hi[ax] = Floor(a1);
      lo[u] = Floor(c1 - rMax);
      hi[u] = Floor(c1 + rMax);
      lo[v] = Floor(c2 - rMax);
      hi[v] = Floor(c2 + rMax);
      Apply(block, paint, lo, hi, [&](double x, double y, double z) {
        const double p[3] = {x, y, z};
        const double span = std::floor(a1) - std::floor(a0);
        // Measured in whole layers so that the end layers get exactly r0 and r1. From layer 0 to 4
        // with radii 4 and 0, layer 2 has f = 0.5 and radius 2.
        double f = span > 0 ? (std::floor(p[ax]) - std::floor(a0)) / span : 0.0;
        if (flip) f = 1.0 - f;
        const double r = r0 + (r1 - r0) * f;
        // The centre is used as written, without a half-cell shift. Centre 5,5 with radius 1 lies
        // on a corner between cells and fills 2 by 2; centre 5.5,5.5 fills one cell and its four
        // side neighbours.
        const double du = p[u] - c1, dv = p[v] - c2;
        const double d2 = du * du + dv * dv;
        if (d2 > r * r) return false;
        return wall <= 0 || d2 >= (r - wall) * (r - wall);
      });
      return true;
    }
    if (kind == "sphere" || kind == "ellipsoid") {
      const bool sphere = kind == "sphere";
      if (!Numbers(t, 2, sphere ? 4 : 6, n, 1)) return false;
      const double cx = n[0], cy = n[1], cz = n[2];
      const double rx = n[3], ry = sphere ? n[3] : n[4], rz = sphere ? n[3] : n[5];
      const double wall = n.size() > (sphere ? 4u : 6u) ? n.back() : 0.0;
      Cell lo{Floor(cx - rx - 1), Floor(cy - ry - 1), Floor(cz - rz - 1)};
      Cell hi{Floor(cx + rx + 1), Floor(cy + ry + 1), Floor(cz + rz + 1)};
      Apply(block, paint, lo, hi, [&](double x, double y, double z) {
        // Normalised squared distance: 1 is the surface.
        const double e = std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) + std::pow((z - cz) / rz, 2);
        if (e > 1.0) return false;
        if (wall <= 0) return true;
        // The hollow is a second ellipsoid, smaller by the wall on each radius. If the wall uses
        // up any radius, there is no hollow and the shape stays solid.
        const double ix = rx - wall, iy = ry - wall, iz = rz - wall;
        if (ix <= 0 || iy <= 0 || iz <= 0) return true;
        return std::pow((x - cx) / ix, 2) + std::pow((y - cy) / iy, 2) + std::pow((z - cz) / iz, 2) >= 1.0;
      });
      return true;
    }
    if (kind == "roof") {
      if (t.size() < 8 || t.size() > 9) return Fail("\"roof\" takes x0 y0 x1 y1 z axis [t]");
      // The axis word stands between the numbers and the optional thickness, so only the first
      // seven words go through Numbers and the rest is read by hand.
      std::vector<std::string> nums(t.begin(), t.begin() + 7);
      if (!Numbers(nums, 2, 5, n)) return false;
      const std::string& axis = t[7];
      if (axis != "x" && axis != "y") return Fail("a roof's ridge runs along x or y");
      int thick = 1;
      if (t.size() == 9) {
        auto th = Number(t[8]);
        if (!th || *th < 1) return Fail("roof thickness must be at least 1");
        thick = static_cast<int>(*th);
      }
      const int x0 = Floor(std::min(n[0], n[2])), x1 = Floor(std::max(n[0], n[2]));
      const int y0 = Floor(std::min(n[1], n[3])), y1 = Floor(std::max(n[1], n[3]));
      const int z = Floor(n[4]);
      const bool alongX = axis == "x";
      // The range across the ridge, which narrows by one cell on both sides per layer.
      const int lo = alongX ? y0 : x0, hi = alongX ? y1 : x1;
      // Across 0..6 the layers are 0..6, 1..5, 2..4 and 3..3, giving a ridge one cell wide; across
      // 0..5 the last is 2..3, a ridge two cells wide.
      for (int k = 0; lo + k <= hi - k; ++k) {
        for (int a = (alongX ? x0 : y0); a <= (alongX ? x1 : y1); ++a) {
          for (int s = lo + k; s <= hi - k; ++s) {
            // Keeps only the sloping skin, so the gable ends are left open and need their own
            // shapes.
            const bool edge = s < lo + k + thick || s > hi - k - thick;
            if (!edge) continue;
            const Cell c = alongX ? Cell{a, s, z + k} : Cell{s, a, z + k};
            // A one-cell box, so that clearing and painting follow the same rules as in other
            // shapes.
            Apply(block, paint, c, c, [](double, double, double) { return true; });
          }
        }
      }
      return true;
    }
    if (kind == "pyramid") {
      if (!Numbers(t, 2, 5, n, 1)) return false;
      // Values below 1 are raised to 1 here, whereas a roof refuses them.
      const int thick = n.size() > 5 ? std::max(1, static_cast<int>(n[5])) : 1;
      const int x0 = Floor(std::min(n[0], n[2])), x1 = Floor(std::max(n[0], n[2]));
      const int y0 = Floor(std::min(n[1], n[3])), y1 = Floor(std::max(n[1], n[3]));
      const int z = Floor(n[4]);
      // Ends when the shorter side runs out: a 5 by 9 base has three layers, the top one 1 by 5.
      for (int k = 0; x0 + k <= x1 - k && y0 + k <= y1 - k; ++k) {
        Apply(block, paint, Cell{x0 + k, y0 + k, z + k}, Cell{x1 - k, y1 - k, z + k}, [&](double x, double y, double) {
          const int ix = Floor(x), iy = Floor(y);
          return ix < x0 + k + thick || ix > x1 - k - thick || iy < y0 + k + thick || iy > y1 - k - thick;
        });
      }
      return true;
    }
    if (kind == "line") {
      if (!Numbers(t, 2, 6, n, 1)) return false;
      const double r = n.size() > 6 ? n[6] : 0.5;
      // Moves the end points to cell centres, so whole coordinates with the default radius of 0.5
      // give a line one cell thick along an axis.
      const double ax = n[0] + 0.5, ay = n[1] + 0.5, az = n[2] + 0.5;
      const double bx = n[3] + 0.5, by = n[4] + 0.5, bz = n[5] + 0.5;
      Cell lo{Floor(std::min(ax, bx) - r - 1), Floor(std::min(ay, by) - r - 1), Floor(std::min(az, bz) - r - 1)};
      Cell hi{Floor(std::max(ax, bx) + r + 1), Floor(std::max(ay, by) + r + 1), Floor(std::max(az, bz) + r + 1)};
      const double dx = bx - ax, dy = by - ay, dz = bz - az;
      const double len2 = dx * dx + dy * dy + dz * dz;
      Apply(block, paint, lo, hi, [&](double x, double y, double z) {
        // Position of the nearest point along the segment. Clamping it to 0..1 rounds the ends
        // off, and a segment of zero length becomes a ball around its point.
        double f = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy + (z - az) * dz) / len2 : 0.0;
        f = std::clamp(f, 0.0, 1.0);
        const double px = ax + f * dx - x, py = ay + f * dy - y, pz = az + f * dz - z;
        return px * px + py * py + pz * pz <= r * r;
      });
      return true;
    }
    if (kind == "sprinkle" || kind == "scatter") {
      // `count` cells of the source block type that can be seen from the side or from above (scatter:
      // that have nothing above them), chosen by a fixed hash so the result never changes, no two of
      // them touching. sprinkle recolours them; scatter puts a new cell on top of each.
      const bool onTop = kind == "scatter";
      if (t.size() != 5) return Fail("\"" + kind + "\" takes a block, a source block, a count and a seed");
      if (block < 0) return Fail("\"sprinkle\" needs a block id");
      const int source = d.BlockIndex(t[2]);
      if (source < 0) return Fail("unknown block type \"" + t[2] + "\"");
      const auto count = Number(t[3]);
      const auto seed = Number(t[4]);
      if (!count || !seed) return Fail("\"sprinkle\" needs a count and a seed");
      // Collected from the grid as earlier lines left it, so moving the line within the
      // description can change the result.
      std::vector<std::pair<std::uint64_t, Cell>> candidates;
      for (const auto& [c, b] : d.cells) {
        if (b != source) continue;
        bool seen = false;
        // Four sides and the top; a cell open only from below does not count as seen.
        for (const Cell& o : {Cell{1, 0, 0}, Cell{-1, 0, 0}, Cell{0, 1, 0}, Cell{0, -1, 0}, Cell{0, 0, 1}})
          seen = seen || (!onTop && !d.cells.contains(Cell{c[0] + o[0], c[1] + o[1], c[2] + o[2]}));
        if (onTop) seen = !d.cells.contains(Cell{c[0], c[1], c[2] + 1});
        if (seen) candidates.push_back({Mix(c, static_cast<std::uint64_t>(*seed)), c});
      }
      // Sorted by hash and then by cell, so equal hashes still have a fixed order.
      std::sort(candidates.begin(), candidates.end());
      std::vector<Cell> chosen;
      for (const auto& [hash, c] : candidates) {
        // The count is an upper limit: fewer cells are placed when the candidates run out.
        if (static_cast<double>(chosen.size()) >= *count) break;
        // Diagonal neighbours count as touching: (0,0,0) rules out (1,1,1) but not (2,0,0).
        const bool touching = std::any_of(chosen.begin(), chosen.end(), [&](const Cell& o) {
          return std::abs(o[0] - c[0]) <= 1 && std::abs(o[1] - c[1]) <= 1 && std::abs(o[2] - c[2]) <= 1;
        });
        if (!touching) chosen.push_back(c);
      }
      // Written only after the choice is complete, so new cells cannot affect which candidates
      // were visible. The cell above a scatter candidate was checked to be free.
      for (const Cell& c : chosen) d.cells[onTop ? Cell{c[0], c[1], c[2] + 1} : c] = block;
      return true;
    }
    if (kind == "tri") {
      if (!Numbers(t, 2, 9, n, 1)) return false;
      const double r = n.size() > 9 ? n[9] : 0.5;
      const Vec a{n[0] + 0.5, n[1] + 0.5, n[2] + 0.5}, b{n[3] + 0.5, n[4] + 0.5, n[5] + 0.5},
          c{n[6] + 0.5, n[7] + 0.5, n[8] + 0.5};
      Cell lo{}, hi{};
      for (int i = 0; i < 3; ++i) {
        lo[i] = Floor(std::min({a[i], b[i], c[i]}) - r - 1);
        hi[i] = Floor(std::max({a[i], b[i], c[i]}) + r + 1);
      }
      Apply(block, paint, lo, hi, [&](double x, double y, double z) {
        // Both sides are squared, which avoids a square root per cell.
        return TriangleDistance2({x, y, z}, a, b, c) <= r * r;
      });
      return true;
    }
    if (kind == "merlons" || kind == "cmerlons") {
      // Battlements: every other cell of a ring, rectangular or round.
      const bool round = kind == "cmerlons";
      if (!Numbers(t, 2, round ? 5 : 5, n)) return false;
      if (round) {
        const double cx = n[0], cy = n[1], r = n[3], wall = n[4];
        const int z = Floor(n[2]);
        Apply(block, paint, Cell{Floor(cx - r - 1), Floor(cy - r - 1), z},
              Cell{Floor(cx + r + 1), Floor(cy + r + 1), z}, [&](double x, double y, double) {
                const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                // Parity follows the grid, not the ring's start: with y = 0, even x is filled and
                // odd x left out. Across a thicker wall this gives a checkerboard. Negative odd
                // sums leave -1, which also fails the test.
                return d2 <= r * r && d2 >= (r - wall) * (r - wall) && (Floor(x) + Floor(y)) % 2 == 0;
              });
      } else {
        const int x0 = Floor(std::min(n[0], n[2])), x1 = Floor(std::max(n[0], n[2]));
        const int y0 = Floor(std::min(n[1], n[3])), y1 = Floor(std::max(n[1], n[3]));
        const int z = Floor(n[4]);
        Apply(block, paint, Cell{x0, y0, z}, Cell{x1, y1, z}, [&](double x, double y, double) {
          const int ix = Floor(x), iy = Floor(y);
          return (ix == x0 || ix == x1 || iy == y0 || iy == y1) && (ix + iy) % 2 == 0;
        });
      }
      return true;
    }
    return Fail("unknown line \"" + kind + "\"");
  }

  // Handles one line of at least one word. Settings are recognised first; every other keyword goes
  // to Shape, which reports unknown ones.
  bool Line(const std::vector<std::string>& t) {
    const std::string& k = t[0];
    if (k == "model") {
      if (t.size() != 2) return Fail("\"model\" takes an id");
      d.id = t[1];
      return true;
    }
    if (k == "minutes" || k == "merge") {
      std::vector<double> n;
      if (!Numbers(t, 1, 1, n)) return false;
      if (n[0] <= 0) return Fail("\"" + k + "\" must be positive");
      if (k == "minutes")
        d.minutes = n[0];
      else
        d.mergeSize = static_cast<int>(n[0]);
      return true;
    }
    if (k == "block") {
      if (t.size() != 3) return Fail("\"block\" takes an id and a colour");
      // Lookup returns the first match, so a second type with the same id could never be reached.
      if (d.BlockIndex(t[1]) >= 0) return Fail("block type \"" + t[1] + "\" is declared twice");
      d.blocks.push_back({t[1], t[2], {}});
      return true;
    }
    if (k == "stage") {
      if (t.size() != 5) return Fail("\"stage\" takes a block, a required block (or -), a count and a total");
      const int b = d.BlockIndex(t[1]);
      if (b < 0) return Fail("unknown block type \"" + t[1] + "\"");
      if (t[2] != "-" && d.BlockIndex(t[2]) < 0) return Fail("unknown block type \"" + t[2] + "\"");
      for (const std::string& count : {t[3], t[4]}) {
        // One trailing percent sign is removed before the number is checked: "50%" and "12" pass,
        // "-3", "1.5" and a lone "%" fail.
        const std::string number = !count.empty() && count.back() == '%' ? count.substr(0, count.size() - 1) : count;
        int value = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (count != "all" && (ec != std::errc() || ptr != number.data() + number.size() || value < 0))
          return Fail("a stage count is a whole number, a percentage or \"all\", not \"" + count + "\"");
      }
      // The counts are checked but kept as text, since later lines can still change how many cells
      // a type has.
      d.blocks[b].stages.push_back({t[2] == "-" ? "" : t[2], t[3], t[4]});
      return true;
    }
    if (k == "paint") {
      // Drops the leading "paint", so that Shape finds the shape's keyword in first place as
      // usual.
      std::vector<std::string> rest(t.begin() + 1, t.end());
      if (rest.empty()) return Fail("\"paint\" needs a shape");
      return Shape(rest, true);
    }
    return Shape(t, false);
  }
};

// Cells with all six neighbours filled cannot be seen.
void DropEnclosed(std::map<Cell, int>& cells) {
  // Collected first and erased afterwards: erasing during the scan would make neighbours look
  // exposed and end the iterator in use. A solid 5 by 5 by 5 cube loses its inner 27 cells and
  // keeps 98.
  std::vector<Cell> enclosed;
  for (const auto& [c, block] : cells) {
    bool all = true;
    for (int axis = 0; axis < 3 && all; ++axis)
      for (int s : {-1, 1}) {
        Cell n = c;
        n[axis] += s;
        if (!cells.contains(n)) {
          all = false;
          break;
        }
      }
    if (all) enclosed.push_back(c);
  }
  for (const Cell& c : enclosed) cells.erase(c);
}

}  // namespace

std::optional<Description> ParseDescription(const std::string& text, const std::string& sourceName,
                                            std::string& error) {
  Parser p;
  p.d.sourceName = sourceName;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    // Counts blank and comment lines too, so messages match the text's own numbering.
    ++p.line;
    std::istringstream words(raw);
    std::vector<std::string> t;
    for (std::string w; words >> w;) t.push_back(w);
    // Only a first word starting with "#" makes a comment; a colour such as #F2E3C6 later in the
    // line is an ordinary word.
    if (t.empty() || t[0][0] == '#') continue;
    if (!p.Line(t)) {
      error = p.error;
      return std::nullopt;
    }
  }
  if (p.d.id.empty()) {
    error = sourceName + ": no \"model\" line";
    return std::nullopt;
  }
  // Must wait for the last line: a shape that clears cells could otherwise cut into a solid that
  // is already hollow, and scatter would see gaps inside it.
  DropEnclosed(p.d.cells);
  // The move is explicit because a member of a local is not moved on return by itself; without it
  // the whole grid would be copied.
  return std::move(p.d);
}

}  // namespace tools::content
