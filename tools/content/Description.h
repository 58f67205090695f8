#pragma once
// Compact model descriptions (tools/content/models/*.model) and their voxel grid.
//
// A description is a text of lines; a line starting with "#" is a comment. Grid cells are integer
// (x right, y depth, z up); y = 0 is the model's front. Shapes fill the cells whose centres lie inside
// them; later lines overwrite earlier ones.
//
//   model House                      the model id
//   minutes 4                        target time to finish (idle income only), for the balance
//   merge 40                         details per merge range (default 40)
//   block Walls #F2E3C6              a block type and its colour, in designer order
//   box    <B> x0 y0 z0 x1 y1 z1     filled box, corners included
//   shell  <B> x0 y0 z0 x1 y1 z1     the box's four side walls
//   cyl    <B> <axis> c1 c2 a0 a1 r [t]       cylinder along axis x|y|z from a0 to a1 (cells included);
//                                             c1 c2 the centre in the other two axes (x,y / y,z / x,z);
//                                             t: wall thickness of a tube
//   cone   <B> <axis> c1 c2 a0 a1 r0 r1 [t]   radius r0 at a0 to r1 at a1
//   sphere <B> cx cy cz r [t]
//   ellipsoid <B> cx cy cz rx ry rz [t]
//   roof   <B> x0 y0 x1 y1 z <axis> [t]       gable roof over the rectangle from height z, ridge along axis
//   pyramid <B> x0 y0 x1 y1 z [t]             hip roof: rings shrinking by one cell per layer
//   line   <B> x0 y0 z0 x1 y1 z1 [r]          cells within r (default 0.5) of the segment
//   tri    <B> x0 y0 z0 x1 y1 z1 x2 y2 z2 [r] cells within r (default 0.5) of the triangle
//   sprinkle <B> <Source> count seed          recolours `count` visible cells of Source, none touching
//   scatter  <B> <Source> count seed          the same, but puts a cell on top of each
//   merlons <B> x0 y0 x1 y1 z                 battlements: every other cell of the rectangle's ring
//   cmerlons <B> cx cy z r t                  the same on a round ring of width t
//   stage  <B> <Required|-> <count> <total>   unlock stage; count and total: N, N%, or "all"
// <B> is a block id, or "-" to clear the cells. A shape line may start with "paint": it then only
// recolours cells that are already filled.
// Cells enclosed on all six sides are dropped (nobody sees them).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tools::content {

using Cell = std::array<int, 3>;

struct StageSpec {
  std::string requiredBlock;  // empty: none
  std::string count;          // "12", "50%", "all"
  std::string total;
};

struct BlockSpec {
  std::string id;
  std::string color;  // "#RRGGBB"
  std::vector<StageSpec> stages;
};

struct Description {
  std::string id;
  std::string sourceName;
  double minutes = 5.0;
  int mergeSize = 40;
  std::vector<BlockSpec> blocks;
  std::map<Cell, int> cells;  // cell -> block index

  int BlockIndex(const std::string& id) const;
};

// Parses a description; nullopt with the reason ("file:line: ...") in `error`.
std::optional<Description> ParseDescription(const std::string& text, const std::string& sourceName, std::string& error);

}  // namespace tools::content
