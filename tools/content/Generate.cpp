/*
 * Turns a model description and the location text into JSON text held in memory. BuildModelFile
 * sorts the cells by block type, sends each group through BuildOrder, and only afterwards resolves
 * the stages, because a stage may depend on the detail count of a block type later in the list.
 * ModelFileJson writes the result. Separately, ParseLocation fills a LocationSpec and LocationJson
 * writes the catalogue from it. Both paths take their sprite names from the same small helpers, so
 * a renamed sprite has to be changed there.
 */
#include "Generate.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "gameplay/RequiredData.h"

namespace tools::content {

using game::gameplay::GridCell;
using game::gameplay::ModelBlockData;
using game::gameplay::ModelFile;
using game::gameplay::ModelShapeData;

// ---- catalogue -----------------------------------------------------------------------------------

bool ParseLocation(const std::string& text, LocationSpec& out, std::string& error) {
  // Results are added to out, which is not cleared, so pass a fresh LocationSpec. After a failure
  // it still holds whatever was read before the bad word.
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::istringstream words(raw);
    std::vector<std::string> t;
    for (std::string w; words >> w;) t.push_back(w);
    // A # starts a comment only at the beginning of a line; further along a floor line it would be
    // taken as a model id.
    if (t.empty() || t[0][0] == '#') continue;
    if (t[0] == "floor" && t.size() > 1) {
      out.floors.emplace_back(t.begin() + 1, t.end());
    } else if (t[0] == "cost" && t.size() > 1) {
      for (std::size_t i = 1; i < t.size(); ++i) {
        double v = 0;
        std::istringstream number(t[i]);
        if (!(number >> v)) {
          error = fmt::format("location:{}: \"{}\" is not a number", line, t[i]);
          return false;
        }
        out.floorCosts.push_back(v);
      }
    } else {
      error = fmt::format("location:{}: expected \"floor\" or \"cost\"", line);
      return false;
    }
  }
  return true;
}

std::string FinishSpriteName(const std::string& modelId) { return "models/" + modelId + "_finish"; }
std::string BoxSpriteName(const std::string& modelId) { return "models/" + modelId + "_box"; }
std::string BlockSpriteName(const std::string& modelId, const std::string& blockId) {
  return "models/" + modelId + "_" + blockId;
}

// ---- build order ---------------------------------------------------------------------------------

namespace {

long long Dist2(const Cell& a, const Cell& b) {
  const long long dx = a[0] - b[0], dy = a[1] - b[1];
  return dx * dx + dy * dy;
}

// Lowest y, then x: the front left.
bool FrontLeft(const Cell& a, const Cell& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; }

}  // namespace

// The walk works on a set of positions, so a cell given twice comes out once. An empty input gives
// an empty order.
std::vector<Cell> BuildOrder(std::vector<Cell> cells) {
  std::map<int, std::vector<Cell>> layers;
  for (const Cell& c : cells) layers[c[2]].push_back(c);
  std::vector<Cell> order;
  order.reserve(cells.size());
  std::optional<Cell> anchor;
  for (auto& [z, layer] : layers) {
    std::sort(layer.begin(), layer.end(), FrontLeft);
    std::set<std::pair<int, int>> left;
    for (const Cell& c : layer) left.insert({c[0], c[1]});
    auto take = [&](const Cell& c) {
      left.erase({c[0], c[1]});
      order.push_back(c);
    };
    // The start: next to where the layer below started.
    Cell current = layer.front();
    if (anchor) {
      // The layer is sorted front left first and only a strictly smaller distance replaces the
      // best, so a tie goes to the front left cell.
      long long best = std::numeric_limits<long long>::max();
      for (const Cell& c : layer) {
        const long long d = Dist2(c, *anchor);
        if (d < best) best = d, current = c;
      }
    }
    // The anchor is the layer's first cell, not its last, which keeps the starts close together
    // from layer to layer.
    anchor = current;
    take(current);
    int dx = 1, dy = 0;
    while (!left.empty()) {
      // Straight on, then turns, then diagonals: the walk follows walls and rows.
      const int steps[8][2] = {{dx, dy},
                               {-dy, dx},
                               {dy, -dx},
                               {-dx, -dy},
                               {dx - dy, dy + dx},
                               {dx + dy, dy - dx},
                               {-dx - dy, -dy + dx},
                               {-dx + dy, -dy - dx}};
      bool moved = false;
      for (const auto& s : steps) {
        const int sx = std::clamp(s[0], -1, 1), sy = std::clamp(s[1], -1, 1);
        if (left.contains({current[0] + sx, current[1] + sy})) {
          current = {current[0] + sx, current[1] + sy, z};
          // A diagonal step leaves the heading alone. With a diagonal heading the table above
          // would try diagonals before straight steps.
          if (sx == 0 || sy == 0) dx = sx, dy = sy;
          moved = true;
          break;
        }
      }
      if (!moved) {
        // Jump to the nearest cell still to build (front left first on ties).
        long long best = std::numeric_limits<long long>::max();
        // The set is ordered by x and then y, so the front left rule needs its own comparison. The
        // first cell beats the starting best, so the blank next is never compared.
        Cell next{};
        for (const auto& [x, y] : left) {
          const Cell c{x, y, z};
          const long long d = Dist2(c, current);
          if (d < best || (d == best && FrontLeft(c, next))) best = d, next = c;
        }
        current = next;
      }
      take(current);
    }
  }
  return order;
}

// ---- shape ---------------------------------------------------------------------------------------

ModelShapeData MakeBrickShape(float size) {
  // A cube with cut edges and corners, made of 6 faces, 12 edge strips and 8 corner triangles: 96
  // vertices and 44 triangles. Polygons share no vertices, so each one keeps its own flat normal.
  ModelShapeData shape;
  shape.name = "Brick";
  // For size 1, h is 0.485, e is 0.12 and i is 0.365. A face lies at distance h from the centre
  // and ends at i, where the bevel begins; neighbours are 0.03 apart.
  const float h = size * 0.5f * 0.97f;  // a thin gap between neighbours shows each brick
  const float e = size * 0.12f;         // the bevel
  const float i = h - e;

  auto addPolygon = [&](std::vector<glm::vec3> points, glm::vec3 normal) {
    normal = glm::normalize(normal);
    const auto base = static_cast<std::uint32_t>(shape.positions.size() / 3);
    for (const glm::vec3& p : points) {
      shape.positions.insert(shape.positions.end(), {p.x, p.y, p.z});
      shape.normals.insert(shape.normals.end(), {normal.x, normal.y, normal.z});
    }
    // A fan from the first point, so the polygon must be convex: a quad gives (0,1,2) and (0,2,3),
    // a corner just one triangle. The swap lets callers list the points in either direction.
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
      std::uint32_t a = base, b = base + static_cast<std::uint32_t>(k), c = base + static_cast<std::uint32_t>(k + 1);
      // Front faces are clockwise seen from outside: (b - a) x (c - a) points out.
      if (glm::dot(glm::cross(points[k] - points[0], points[k + 1] - points[0]), normal) < 0) std::swap(b, c);
      shape.triangles.insert(shape.triangles.end(), {a, b, c});
    }
  };
  auto axisPoint = [](int axis, float a, int u, float bu, int v, float bv) {
    glm::vec3 p(0.0f);
    p[axis] = a;
    p[u] = bu;
    p[v] = bv;
    return p;
  };

  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = s;
      addPolygon({axisPoint(axis, s * h, u, -i, v, -i), axisPoint(axis, s * h, u, i, v, -i),
                  axisPoint(axis, s * h, u, i, v, i), axisPoint(axis, s * h, u, -i, v, i)},
                 n);
    }
  }
  // Each pair of axes with its four sign combinations gives four strips running along the
  // remaining axis. The three indices add up to 3, so a = 0 and b = 2 leave c = 1.
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      const int c = 3 - a - b;
      for (float sa : {-1.0f, 1.0f})
        for (float sb : {-1.0f, 1.0f}) {
          auto p = [&](float pa, float pb, float pc) {
            glm::vec3 q(0.0f);
            q[a] = pa;
            q[b] = pb;
            q[c] = pc;
            return q;
          };
          glm::vec3 n(0.0f);
          n[a] = sa;
          n[b] = sb;
          // The strip runs from the border of the face on axis a to that of the face on axis b,
          // reusing their exact coordinates so that no crack opens.
          addPolygon({p(sa * h, sb * i, -i), p(sa * i, sb * h, -i), p(sa * i, sb * h, i), p(sa * h, sb * i, i)}, n);
        }
    }
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        addPolygon({{sx * h, sy * i, sz * i}, {sx * i, sy * h, sz * i}, {sx * i, sy * i, sz * h}}, {sx, sy, sz});
  return shape;
}

// ---- model file ----------------------------------------------------------------------------------

namespace {

// The parameter of is the count that "all" and percentages refer to. Percentages round up and stay
// within 0..of, so 25% of 10 gives 3. A plain number is returned as it is, and BuildModelFile then
// runs ClampStageCounts on the results. Text without a leading number makes stod or stoi throw.
int ResolveCount(const std::string& countText, int of) {
  if (countText == "all") return of;
  if (!countText.empty() && countText.back() == '%') {
    const double percent = std::stod(countText.substr(0, countText.size() - 1));
    return std::clamp(static_cast<int>(std::ceil(of * percent / 100.0)), 0, of);
  }
  return std::stoi(countText);
}

}  // namespace

ModelFile BuildModelFile(const Description& d) {
  ModelFile file;
  file.format = game::gameplay::kModelFileFormat;
  file.id = d.id;

  // The description needs at least one cell; with none, lo and hi would keep these extreme values
  // and the extent below would mean nothing.
  Cell lo{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  Cell hi{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  std::vector<std::vector<Cell>> perBlock(d.blocks.size());
  for (const auto& [cell, block] : d.cells) {
    perBlock[block].push_back(cell);
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], cell[a]), hi[a] = std::max(hi[a], cell[a]);
  }
  // The + 1 counts cells, not steps: x from 0 to 11 is 12 cells wide. The detail size is then 8 /
  // 12, rounded to two decimals: 0.67.
  const int extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) + 1;
  file.detailSize = std::round(kModelExtent / static_cast<float>(extent) * 100.0f) / 100.0f;
  // The middle of the footprint at the bottom of the lowest layer. A cell reaches from its index
  // to the next one, so cells 0 to 3 have their middle at 2.
  file.origin = {(lo[0] + hi[0] + 1) * 0.5f, (lo[1] + hi[1] + 1) * 0.5f, static_cast<float>(lo[2])};
  file.shapes.push_back(MakeBrickShape(file.detailSize));

  for (std::size_t b = 0; b < d.blocks.size(); ++b) {
    ModelBlockData& block = file.blocks.emplace_back();
    block.id = d.blocks[b].id;
    block.color = d.blocks[b].color;
    block.shape = 0;
    block.viewSprite = BlockSpriteName(d.id, block.id);
    for (const Cell& c : BuildOrder(perBlock[b])) block.details.push_back(GridCell{c[0], c[1], c[2]});
    const int n = static_cast<int>(block.details.size());
    // Both ends of a range are included and the last range may be shorter: 10 details with a
    // mergeSize of 4 give 0-3, 4-7 and 8-9. mergeSize must be above zero, or the loop would not
    // advance.
    for (int start = 0; start < n; start += d.mergeSize)
      block.merges.push_back({start, std::min(n, start + d.mergeSize) - 1});
  }

  // A second pass, because the details of all block types must be in place before they can be
  // counted. Nothing is added to file.blocks any more, so the pointers from FindBlock stay valid.
  for (std::size_t b = 0; b < d.blocks.size(); ++b) {
    ModelBlockData& block = file.blocks[b];
    const int own = static_cast<int>(block.details.size());
    std::vector<game::gameplay::StageCounts> counts;
    for (const StageSpec& s : d.blocks[b].stages) {
      // Without a required block type the count is resolved against 0 details, so "all" and
      // percentages both become 0.
      const ModelBlockData* required = s.requiredBlock.empty() ? nullptr : file.FindBlock(s.requiredBlock);
      const int requiredDetails = required ? static_cast<int>(required->details.size()) : 0;
      counts.push_back(
          {required != nullptr, requiredDetails, ResolveCount(s.count, requiredDetails), ResolveCount(s.total, own)});
    }
    game::gameplay::ClampStageCounts(counts, own);
    for (std::size_t s = 0; s < counts.size(); ++s)
      block.stages.push_back({d.blocks[b].stages[s].requiredBlock, counts[s].requiredCount, counts[s].totalAvailable});
  }
  return file;
}

// ---- text ----------------------------------------------------------------------------------------

namespace {

// Escapes quotes and backslashes only, so the text must hold no control characters such as line
// breaks.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A perLine of 0 keeps the list on one line. Otherwise indent needs at least two characters,
// because the closing bracket stands two columns to its left.
template <class T>
std::string List(const std::vector<T>& values, std::size_t perLine, const std::string& indent) {
  std::string out = "[";
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k) out += ",";
    if (perLine && k % perLine == 0) out += "\n" + indent;
    out += fmt::format("{}", values[k]);
  }
  if (perLine && !values.empty()) out += "\n" + indent.substr(0, indent.size() - 2);
  return out + "]";
}

}  // namespace

std::string ModelFileJson(const ModelFile& file) {
  std::string out = "{\n";
  out += fmt::format("  \"format\": {},\n", file.format);
  out += fmt::format("  \"id\": {},\n", Quote(file.id));
  out += fmt::format("  \"detailSize\": {},\n", file.detailSize);
  out += fmt::format("  \"origin\": [{}, {}, {}],\n", file.origin[0], file.origin[1], file.origin[2]);
  out += "  \"shapes\": [\n";
  for (std::size_t s = 0; s < file.shapes.size(); ++s) {
    const ModelShapeData& shape = file.shapes[s];
    out += "    {\n";
    out += fmt::format("      \"name\": {},\n", Quote(shape.name));
    out += fmt::format("      \"positions\": {},\n", List(shape.positions, 12, "        "));
    out += fmt::format("      \"normals\": {},\n", List(shape.normals, 12, "        "));
    out += fmt::format("      \"triangles\": {}\n", List(shape.triangles, 24, "        "));
    out += s + 1 < file.shapes.size() ? "    },\n" : "    }\n";
  }
  out += "  ],\n  \"blocks\": [\n";
  for (std::size_t b = 0; b < file.blocks.size(); ++b) {
    const ModelBlockData& block = file.blocks[b];
    out += "    {\n";
    out += fmt::format("      \"id\": {},\n", Quote(block.id));
    out += fmt::format("      \"color\": {},\n", Quote(block.color));
    out += fmt::format("      \"shape\": {},\n", block.shape);
    out += fmt::format("      \"viewSprite\": {},\n", Quote(block.viewSprite));
    out += "      \"details\": [";
    for (std::size_t k = 0; k < block.details.size(); ++k) {
      if (k) out += ",";
      if (k % 10 == 0) out += "\n        ";
      const GridCell& c = block.details[k];
      out += fmt::format("[{},{},{}]", c[0], c[1], c[2]);
    }
    out += "\n      ],\n      \"stages\": [";
    for (std::size_t s = 0; s < block.stages.size(); ++s)
      out += fmt::format("{}{{\"requiredBlock\": {}, \"requiredCount\": {}, \"totalAvailable\": {}}}", s ? ", " : "",
                         Quote(block.stages[s].requiredBlock), block.stages[s].requiredCount,
                         block.stages[s].totalAvailable);
    out += "],\n      \"merges\": [";
    for (std::size_t r = 0; r < block.merges.size(); ++r)
      out += fmt::format("{}{{\"start\": {}, \"finish\": {}}}", r ? ", " : "", block.merges[r].start,
                         block.merges[r].finish);
    out += "]\n";
    out += b + 1 < file.blocks.size() ? "    },\n" : "    }\n";
  }
  out += "  ]\n}\n";
  return out;
}

// floorCosts is not written here. The reference is relative to the content folder, which is how
// ValidateContent opens the model files.
std::string LocationJson(const LocationSpec& location) {
  std::string out = "{\n  \"floorData\": [\n";
  for (std::size_t f = 0; f < location.floors.size(); ++f) {
    out += "    {\"levelDatas\": [\n";
    const auto& models = location.floors[f];
    for (std::size_t m = 0; m < models.size(); ++m) {
      const std::string& id = models[m];
      // The first floor is open from the start; the others open by finishing or buying.
      const int state = f == 0 ? 3 : 1;
      out += fmt::format(
          "      {{\"levelId\": {}, \"reference\": {}, \"boxFloorSprite\": {}, \"finishFloorSprite\": {}, "
          "\"initialState\": {}}}{}\n",
          Quote(id), Quote("models/" + id + ".json"), Quote(BoxSpriteName(id)), Quote(FinishSpriteName(id)), state,
          m + 1 < models.size() ? "," : "");
    }
    out += f + 1 < location.floors.size() ? "    ]},\n" : "    ]}\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace tools::content
