/*
 * Draws each sprite as a stack of Canvas fills at fixed pixel coordinates, and lists the sprites
 * in a table of name, size, optional 9-slice border and draw function. SpriteBook only builds the
 * table; painting happens when a caller runs an entry's draw on a canvas of that entry's size,
 * which the coordinates here assume. Later fills cover earlier ones, so shadows and rims go down
 * before the faces above them. Glyph icons are composed into a single Sdf and painted by Glyph,
 * while Cartoon adds the rim and shadow to items that have a single main fill.
 */
#include "SpriteBook.h"

#include <cmath>

// Sections: palette and helpers · currencies · panels and bars · buttons · wheel and toggles ·
// glyph icons (white, tintable) · coloured icons · splash and loading screens · library shop · location
// screen · play screen and HUD · plain shapes · the book

namespace tools::sprites {
namespace {

constexpr float kPi = 3.14159265358979f;

// ---- palette and helpers

// A button or bar face: light top, base colour below, a darker lip underneath.
struct Tone {
  // Plain pointers to string literals, parsed by Hex at each use; this keeps Tone constexpr and
  // trivial to copy into a Brick.
  const char* light;
  const char* base;
  const char* lip;
};
constexpr Tone kGreen{"#7BE77E", "#34C759", "#23913F"};
constexpr Tone kBlue{"#6EC6FF", "#2196F3", "#1565C0"};
constexpr Tone kOrange{"#FFC15E", "#FF9500", "#C96B00"};
constexpr Tone kRed{"#FF8A80", "#FF3B30", "#B71C1C"};
constexpr Tone kPurple{"#C39BFF", "#8E5CF7", "#5E35B1"};
constexpr Tone kGrey{"#E1E5EA", "#B8BFC8", "#8A929C"};

// Centre of a 128 by 128 sprite; canvases of another size need their own centre.
constexpr V kMid{64.0f, 64.0f};

// With y down, angles grow clockwise on screen and -90 points up: Polar({256, 256}, 226, -90) is
// (256, 30).
V Polar(V c, float radius, float degrees) {
  const float a = degrees * kPi / 180.0f;
  return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
}

// The region above the line y (smaller y on screen).
Sdf Above(float y) { return HalfPlane({1000.0f, y}, {-1000.0f, y}); }
// The region right of the line x.
Sdf RightOf(float x) { return HalfPlane({x, 1000.0f}, {x, -1000.0f}); }

// A white glyph with a soft shadow below it, so it reads on any button and can be tinted.
void Glyph(Canvas& c, const Sdf& shape) {
  // The shadow reaches 4 + 3 = 7 pixels below the shape, so glyphs need that much room at the
  // bottom: the clipboard ends at 116 and its shadow at 123.
  c.Shadow(shape, {0.0f, 4.0f}, 3.0f, 0.30f);
  c.Fill(shape, Solid(Hex("#FFFFFF")));
}

// A coloured shape with a darker outline and a soft shadow (the cartoon look of the item icons).
void Cartoon(Canvas& c, const Sdf& shape, const Paint& fill, const char* outline, float width = 5.0f) {
  // The rim is a larger copy painted underneath, so it lies wholly outside the shape, which keeps
  // its own size. The shadow is cast by the larger copy, or the rim would hide part of it.
  const Sdf outer = Grow(shape, width);
  c.Shadow(outer, {0.0f, 4.0f}, 3.0f, 0.25f);
  c.Fill(outer, Solid(Hex(outline)));
  c.Fill(shape, fill);
}

// Both points share x = 0, so only y matters. Above y0 and below y1 the end colours continue flat,
// because Paint::At clamps.
Paint Vertical(const char* top, float y0, const char* bottom, float y1) {
  return Linear(Hex(top), {0.0f, y0}, Hex(bottom), {0.0f, y1});
}

// ---- currencies

void DrawCoin(Canvas& c) {
  // The rim disc spans y 6 to 122 and the face drawn over it 7 to 115, which leaves 1 pixel of rim
  // at the top and 7 at the bottom and makes the coin look thick.
  const Sdf body = Circle({64, 64}, 58);
  c.Shadow(body, {0, 4}, 3, 0.25f);
  c.Fill(body, Solid(Hex("#D98E04")));
  c.Fill(Circle({64, 61}, 54), Vertical("#FFE066", 10, "#F5A623", 115));
  c.Fill(Outline(Circle({64, 61}, 42), 4), Solid(Hex("#E8A317")), 0.85f);
  // Growing the polygon rounds its sharp tips. The copy 2.5 pixels lower, in the rim's colour,
  // goes first and shows as the star's thickness.
  const Sdf star = Grow(Polygon(StarPoints({64, 63}, 22, 10, 5)), 2.5f);
  c.Fill(Move(star, {0, 2.5f}), Solid(Hex("#D98E04")));
  c.Fill(star, Solid(Hex("#FFF3B0")));
  // A disc minus the same disc moved by (8, 8) leaves a crescent of light at the upper left.
  c.Fill(Subtract(Circle({64, 61}, 50), Circle({72, 69}, 50)), Solid(Hex("#FFFFFF")), 0.45f);
}

void DrawCrystal(Canvas& c) {
  const Sdf gem = Polygon({{22, 48}, {44, 24}, {84, 24}, {106, 48}, {64, 112}});
  // The pink fill stays under the facets on purpose. Where two facets meet, each covers an edge
  // pixel only in part, and without this layer the dark outline colour would show through the
  // seams.
  Cartoon(c, gem, Solid(Hex("#FF6FB5")), "#8E1E5A", 4.0f);
  auto facet = [&](std::vector<V> pts, const char* colour) { c.Fill(Polygon(std::move(pts)), Solid(Hex(colour))); };
  // The six facets share corner points and tile the gem exactly, so moving one corner means moving
  // it in each facet that uses it and, if it is on the outside, in `gem` too.
  facet({{44, 24}, {84, 24}, {76, 48}, {52, 48}}, "#FFD1E8");
  facet({{22, 48}, {44, 24}, {52, 48}}, "#FF8CC6");
  facet({{84, 24}, {106, 48}, {76, 48}}, "#F25AA8");
  facet({{22, 48}, {52, 48}, {64, 112}}, "#E23D95");
  facet({{52, 48}, {76, 48}, {64, 112}}, "#FF6FB5");
  facet({{76, 48}, {106, 48}, {64, 112}}, "#C42A7C");
  c.Fill(Polygon(StarPoints({42, 36}, 11, 3, 4)), Solid(Hex("#FFFFFF")));
}

// ---- panels and bars

void DrawPanel(Canvas& c) {
  // The corner curve ends at x = 8 + 30 = 38, inside the sprite's 44-pixel border, so 9-slice
  // stretching leaves the corners alone. The shadow ends at 116 + 5 + 5 = 126, still on the
  // canvas.
  const Sdf body = RoundRect({8, 6}, {120, 116}, 30);
  c.Shadow(body, {0, 5}, 5, 0.28f);
  c.Fill(body, Solid(Hex("#FFFFFF")));
}

void DrawPanelInset(Canvas& c) {
  c.Fill(RoundRect({4, 4}, {124, 124}, 28), Solid(Hex("#D3DBE8")));
  // Starts 5 pixels lower than the darker rectangle but shares its other sides, so the dark strip
  // left along the top makes the panel look sunken.
  c.Fill(RoundRect({4, 9}, {124, 124}, 26), Solid(Hex("#EAF0F8")));
}

void DrawPill(Canvas& c) { c.Fill(RoundRect({2, 2}, {94, 62}, 30), Solid(Hex("#FFFFFF"))); }

void DrawBarBack(Canvas& c) {
  c.Fill(RoundRect({0, 0}, {128, 48}, 24), Solid(Hex("#1B2340", 0.40f)));
  // Both layers are translucent and add up: the middle has alpha 0.25 + 0.40 * 0.75 = 0.55 against
  // 0.40 at the rim.
  c.Fill(RoundRect({3, 6}, {125, 45}, 20), Solid(Hex("#1B2340", 0.25f)));
}

void DrawBarFill(Canvas& c) {
  // Inset by 4 pixels where DrawBarBack reaches the canvas edge, so at equal size the back shows
  // as a rim around the fill.
  c.Fill(RoundRect({4, 4}, {124, 44}, 20), Vertical(kGreen.light, 4, kGreen.base, 44));
  c.Fill(RoundRect({14, 8}, {114, 19}, 5), Solid(Hex("#FFFFFF")), 0.40f);
}

// ---- buttons

void DrawButton(Canvas& c, const Tone& t) {
  c.Shadow(RoundRect({4, 10}, {124, 122}, 32), {0, 3}, 4, 0.25f);
  // The lip ends at y = 122 and the face at 112, so 10 pixels of lip stay visible below. Changing
  // these heights or the radius also affects the `button` border in SpriteBook.
  c.Fill(RoundRect({4, 10}, {124, 122}, 32), Solid(Hex(t.lip)));
  c.Fill(RoundRect({4, 4}, {124, 112}, 32), Vertical(t.light, 4, t.base, 112));
  c.Fill(RoundRect({16, 10}, {112, 38}, 14), Solid(Hex("#FFFFFF")), 0.25f);
}

void DrawRoundButton(Canvas& c) {
  c.Shadow(Circle({64, 68}, 58), {0, 3}, 4, 0.25f);
  c.Fill(Circle({64, 68}, 58), Solid(Hex(kBlue.lip)));
  // The same radius as the lip but 6 pixels higher, so the lip shows only as a crescent
  // underneath.
  c.Fill(Circle({64, 62}, 58), Vertical(kBlue.light, 4, kBlue.base, 120));
  c.Fill(Intersect(Circle({64, 62}, 50), Above(48)), Solid(Hex("#FFFFFF")), 0.22f);
}

// ---- wheel and toggles

void DrawWheel(Canvas& c) {
  const V m{256, 256};
  c.Shadow(Circle(m, 248), {0, 6}, 6, 0.30f);
  c.Fill(Circle(m, 250), Vertical("#FFD54F", 6, "#E69500", 506));
  const char* colours[] = {"#FF6B6B", "#FFD93D", "#4DA3FF", "#6BD66B", "#B388FF", "#FFA53B", "#2ED3C6", "#FF7EB6"};
  const Sdf face = Circle(m, 226);
  // Sector 0 is centred straight up and the rest follow clockwise, one colour for each of the
  // eight turns. The wedges' outer points lie at radius 400, far beyond the face's 226, so the
  // intersection supplies the curved edge.
  for (int i = 0; i < 8; ++i) {
    const float mid = -90.0f + 45.0f * static_cast<float>(i);
    const Sdf wedge = Polygon({m, Polar(m, 400, mid - 22.5f), Polar(m, 400, mid), Polar(m, 400, mid + 22.5f)});
    c.Fill(Intersect(face, wedge), Solid(Hex(colours[i])));
  }
  // A light inner ring gives the sectors some depth.
  c.Fill(Outline(Circle(m, 220), 12), Solid(Hex("#FFFFFF")), 0.18f);
  std::vector<Sdf> spokes;
  // These angles are the sector boundaries (-90 - 22.5 = -112.5), so the spokes cover the seams
  // between colours. Clipping to the face removes the round caps, which would reach 3 pixels into
  // the gold rim.
  for (int i = 0; i < 8; ++i) spokes.push_back(Segment(m, Polar(m, 226, -112.5f + 45.0f * i), 6));
  c.Fill(Intersect(Union(spokes), face), Solid(Hex("#FFFFFF")));
  for (int i = 0; i < 16; ++i) {
    // At radius 239 a bulb spans 232 to 246, between the face at 226 and the rim's edge at 250.
    // Even bulbs sit over sector centres and odd ones over spokes.
    const Sdf bulb = Circle(Polar(m, 239, -90.0f + 22.5f * i), 7);
    c.Fill(bulb, Solid(Hex(i % 2 == 0 ? "#FFFFFF" : "#FFF3B0")));
  }
  // Painted after the spokes to hide the point where they meet.
  c.Fill(Circle(m, 42), Solid(Hex("#D98E04")));
  c.Fill(Circle({256, 253}, 36), Vertical("#FFE066", 217, "#F5A623", 289));
  c.Fill(Circle({256, 253}, 12), Solid(Hex("#FFF3B0")));
}

void DrawWheelPointer(Canvas& c) {
  // At y = 56 the disc is about 26.5 pixels wide on each side and the triangle 27, so the two
  // sides join almost without a step.
  const Sdf drop = Union(Circle({48, 42}, 30), Polygon({{21, 56}, {75, 56}, {48, 112}}));
  Cartoon(c, drop, Vertical("#FF8A80", 10, "#E53935", 112), "#FFFFFF", 6.0f);
  c.Fill(Circle({48, 42}, 11), Solid(Hex("#FFE0E0")));
}

void DrawToggleTrack(Canvas& c, const char* top, const char* bottom) {
  // The geometry is the same for both states and only the colours are passed in, so swapping the
  // sprites does not shift the track.
  c.Fill(RoundRect({2, 2}, {126, 62}, 30), Vertical(top, 2, bottom, 62));
  c.Fill(Outline(RoundRect({2, 2}, {126, 62}, 30), 3), Solid(Hex("#1B2340")), 0.12f);
}

void DrawToggleKnob(Canvas& c) {
  // Centred one pixel high to leave room for the shadow, which ends at 31 + 26 + 2 + 3 = 62 of 64.
  c.Shadow(Circle({32, 31}, 26), {0, 2}, 3, 0.30f);
  c.Fill(Circle({32, 31}, 26), Vertical("#FFFFFF", 5, "#E9EDF2", 57));
}

// ---- glyph icons (white, tintable)

Sdf Gear() {
  std::vector<Sdf> parts{Circle(kMid, 36)};
  // One tooth is turned in steps of 45 degrees. It spans y 12 to 40 and the disc begins at 28, so
  // 16 pixels stick out and 12 are buried.
  for (int i = 0; i < 8; ++i) parts.push_back(Rotate(RoundRect({55, 12}, {73, 40}, 4), kMid, 45.0f * i));
  // The hole is cut from the finished union, so no part added to the list can fill it again.
  return Subtract(Union(parts), Circle(kMid, 15));
}

Sdf Bag() {
  const Sdf body = RoundRect({26, 46}, {102, 110}, 14);
  // The ring is cut flat at y = 50 and the body starts at 46, so the cut end is buried in the
  // body.
  const Sdf handle = Intersect(Outline(Circle({64, 48}, 21), 8), Above(50));
  return Subtract(Union(body, handle), Union(Circle({46, 60}, 5), Circle({82, 60}, 5)));
}

Sdf WheelGlyph() {
  std::vector<Sdf> parts{Outline(Circle({64, 68}, 42), 9), Circle({64, 68}, 11)};
  // The 22.5-degree offset leaves the upright direction between two spokes, where the pointer
  // sits.
  for (int i = 0; i < 8; ++i) parts.push_back(Segment({64, 68}, Polar({64, 68}, 40, 22.5f + 45.0f * i), 6));
  const Sdf pointer = Grow(Polygon({{54, 6}, {74, 6}, {64, 22}}), 2.0f);
  // A one-colour glyph can only separate its parts by gaps. The pointer grown by 4 is cut from the
  // wheel first and the pointer added back after, which leaves a 4-pixel gap around it.
  return Union(Subtract(Union(parts), Grow(pointer, 4.0f)), pointer);
}

Sdf Clipboard() {
  const Sdf clip = RoundRect({46, 12}, {82, 30}, 7);
  Sdf board = RoundRect({26, 22}, {102, 116}, 12);
  // The same gap trick as in WheelGlyph: the enlarged clip is cut from the board, then the clip
  // itself is added on top.
  std::vector<Sdf> cuts{Grow(clip, 4.0f)};
  for (int i = 0; i < 3; ++i) {
    const float y = 52.0f + 22.0f * i;
    cuts.push_back(RoundRect({38, y - 7}, {52, y + 7}, 3));
    cuts.push_back(Segment({62, y}, {88, y}, 7));
  }
  return Union(Subtract(board, Union(cuts)), clip);
}

Sdf Speaker() {
  const Sdf body = Grow(Polygon({{24, 52}, {42, 52}, {64, 32}, {64, 96}, {42, 76}, {24, 76}}), 3.0f);
  // Cuts the full rings down to arcs of about 43 degrees above and below the horizontal, centred
  // where the rings are.
  const Sdf wedge = Polygon({{66, 64}, {130, 4}, {130, 124}});
  const Sdf waves = Intersect(Union(Outline(Circle({66, 64}, 22), 8), Outline(Circle({66, 64}, 40), 8)),
                              Intersect(wedge, RightOf(74)));
  return Union(body, waves);
}

Sdf Notes() {
  // Each stem's right edge is flush with its note head: 40 + 14 = 54 and 50 + 4 = 54. The beam's
  // left and right sides line up with the outer edges of the stems.
  return Union({Circle({40, 94}, 14), Circle({88, 82}, 14), Segment({50, 94}, {50, 30}, 8),
                Segment({98, 82}, {98, 18}, 8), Polygon({{46, 24}, {102, 12}, {102, 30}, {46, 42}})});
}

Sdf Vibration() {
  // The bars mirror each other about x = 64 (26 with 102, 12 with 116), and the outer pair is
  // shorter so the shaking seems to fade.
  return Union({Outline(RoundRect({44, 20}, {84, 108}, 10), 8), Circle({64, 94}, 5), Segment({26, 46}, {26, 82}, 7),
                Segment({12, 54}, {12, 74}, 7), Segment({102, 46}, {102, 82}, 7), Segment({116, 54}, {116, 74}, 7)});
}

Sdf Cross() { return Union(Segment({36, 36}, {92, 92}, 18), Segment({92, 36}, {36, 92}, 18)); }

Sdf Padlock() {
  const Sdf body = RoundRect({28, 56}, {100, 114}, 12);
  // The half ring continues into two straight legs at x = 64 - 22 and 64 + 22 with the same
  // thickness of 11. They run to y = 60, past the body's top at 56, so no gap opens.
  const Sdf shackle = Union({Intersect(Outline(Circle({64, 50}, 22), 11), Above(50)), Segment({42, 50}, {42, 60}, 11),
                             Segment({86, 50}, {86, 60}, 11)});
  const Sdf keyhole = Union(Circle({64, 78}, 8), Polygon({{59, 80}, {69, 80}, {72, 100}, {56, 100}}));
  return Subtract(Union(body, shackle), keyhole);
}

// The shaft runs 12 pixels into the head, which buries its round end.
Sdf Arrow() { return Union(Segment({22, 64}, {76, 64}, 18), Grow(Polygon({{64, 30}, {106, 64}, {64, 98}}), 3.0f)); }

Sdf Tick() { return Union(Segment({28, 66}, {54, 92}, 18), Segment({54, 92}, {100, 38}, 18)); }

Sdf ClockFace() {
  return Union({Outline(Circle(kMid, 44), 10), Segment(kMid, {64, 36}, 9), Segment(kMid, {84, 74}, 9)});
}

Sdf VideoAd() {
  return Subtract(RoundRect({16, 30}, {112, 98}, 16), Grow(Polygon({{54, 46}, {84, 64}, {54, 82}}), 2.0f));
}

Sdf Plus() { return Union(Segment({64, 26}, {64, 102}, 20), Segment({26, 64}, {102, 64}, 20)); }

// The notifications' small icon: a toy brick with its two studs, the game's mark in one colour.
Sdf BrickGlyph() {
  // The studs reach y = 58 and the body starts at 54; the overlap keeps the mark in one piece.
  return Union(
      {RoundRect({18, 54}, {110, 104}, 10), RoundRect({30, 34}, {56, 58}, 6), RoundRect({72, 34}, {98, 58}, 6)});
}

// ---- coloured icons

void DrawGift(Canvas& c) {
  const Sdf lid = RoundRect({16, 42}, {112, 62}, 8);
  const Sdf box = RoundRect({22, 58}, {106, 112}, 8);
  const Sdf bow = Union({Segment({40, 22}, {60, 40}, 18), Segment({88, 22}, {68, 40}, 18), Circle({64, 40}, 9)});
  // Cartoon takes a single fill, so the rim is built by hand here: one grown union gives an
  // outline around the whole gift, and the parts are then painted back to front inside it.
  const Sdf all = Union({lid, box, bow});
  c.Shadow(Grow(all, 4), {0, 4}, 3, 0.25f);
  c.Fill(Grow(all, 4), Solid(Hex("#B71C1C")));
  c.Fill(bow, Solid(Hex("#FFD93D")));
  c.Fill(box, Vertical("#FF6B6B", 58, "#E53935", 112));
  // Drawn before the lid, which covers the inner half of the band and leaves a 3-pixel dark line
  // that separates lid from box.
  c.Fill(Outline(lid, 6), Solid(Hex("#B71C1C")));
  c.Fill(lid, Vertical("#FF8A80", 42, "#FF5252", 62));
  c.Fill(RoundRect({56, 42}, {72, 112}, 2), Solid(Hex("#FFD93D")));
  // The knot goes last to hide the top of the ribbon and the inner ends of the bow.
  c.Fill(Circle({64, 40}, 9), Solid(Hex("#FFC107")));
}

void DrawBoost(Canvas& c) {
  const Sdf bolt = Polygon({{76, 8}, {30, 72}, {60, 72}, {48, 120}, {98, 50}, {68, 50}, {86, 8}});
  Cartoon(c, bolt, Vertical("#FFF176", 8, "#FFC107", 120), "#E65100");
}

void DrawMiner(Canvas& c) {
  // The cutting disc is slightly larger and 14 pixels lower, which leaves a blade from y = 36 to
  // 48 at the middle, 12 pixels thick, tapering to a point on each side.
  const Sdf head = Subtract(Circle({64, 80}, 44), Circle({64, 94}, 46));
  const Sdf handle = Segment({64, 42}, {64, 116}, 12);
  // Head and handle must turn by the same angle about the same centre, or they come apart.
  const Sdf headR = Rotate(head, kMid, 35.0f);
  const Sdf handleR = Rotate(handle, kMid, 35.0f);
  const Sdf all = Union(headR, handleR);
  c.Shadow(Grow(all, 4), {0, 4}, 3, 0.25f);
  c.Fill(Grow(all, 4), Solid(Hex("#37474F")));
  // Paint coordinates do not turn with the shape, so this gradient is given where the handle ends
  // up, running mostly across it.
  c.Fill(handleR, Linear(Hex("#C98B4E"), {40, 60}, Hex("#8D5524"), {90, 110}));
  c.Fill(headR, Vertical("#ECEFF1", 20, "#90A4AE", 100));
}

void DrawStar(Canvas& c, const char* top, const char* bottom, const char* outline) {
  // The centre is 4 pixels low because the lower tips reach less far down than the top tip reaches
  // up. With 5 pixels of growth and 5 of outline the top tip ends at 68 - 52 - 10 = 6.
  const Sdf star = Grow(Polygon(StarPoints({64, 68}, 52, 23, 5)), 5.0f);
  Cartoon(c, star, Vertical(top, 14, bottom, 118), outline);
  c.Fill(Intersect(star, Above(58)), Solid(Hex("#FFFFFF")), 0.25f);
}

void DrawHand(Canvas& c) {
  // Fingers, palm and thumb form one union, so the outline follows the outer silhouette and no
  // lines cross the hand.
  const Sdf hand =
      Union({Segment({58, 16}, {58, 70}, 20), Segment({73, 60}, {73, 80}, 19), Segment({87, 64}, {87, 82}, 18),
             Segment({100, 70}, {100, 86}, 16), RoundRect({46, 62}, {108, 114}, 20), Segment({48, 90}, {30, 70}, 18)});
  Cartoon(c, hand, Solid(Hex("#FFFFFF")), "#2D3A5A");
  c.Fill(Segment({73, 72}, {73, 84}, 2), Solid(Hex("#2D3A5A")), 0.5f);
  c.Fill(Segment({87, 74}, {87, 86}, 2), Solid(Hex("#2D3A5A")), 0.5f);
}

// ---- splash and loading screens

// The game's mark: a little pyramid of toy bricks, each with its studs on top.
void DrawLogo(Canvas& c) {
  struct Brick {
    // Top-left corner of the brick's body; the studs rise 24 pixels above it.
    float x, y;
    Tone tone;
  };
  // Bottom row first, since the order is also the painting order: studs of a lower row begin at
  // 336 - 24 = 312, behind the row above, which ends at 206 + 118 = 324 and must cover them.
  // Columns are 150 apart, rows 130, and each row is shifted by half a column.
  const Brick bricks[] = {{36, 336, kBlue},    {186, 336, kGreen},  {336, 336, kRed},
                          {111, 206, kOrange}, {261, 206, kPurple}, {186, 76, kGreen}};
  const float w = 140.0f;
  const float h = 118.0f;
  std::vector<Sdf> all;
  for (const Brick& b : bricks) {
    all.push_back(RoundRect({b.x, b.y}, {b.x + w, b.y + h}, 18));
    // The studs are 36 wide and sit 26 pixels in from either side. This loop and the painting loop
    // below must use the same numbers, or the outline no longer fits the studs.
    for (float sx : {b.x + 26.0f, b.x + w - 62.0f}) all.push_back(RoundRect({sx, b.y - 24}, {sx + 36, b.y + 8}, 9));
  }
  // Growing by 8 from both sides closes the gaps of 10 and 12 pixels between bricks, so the
  // pyramid gets one solid backing that shows as dark joints.
  const Sdf outline = Grow(Union(all), 8.0f);
  c.Shadow(outline, {0, 10}, 8, 0.35f);
  c.Fill(outline, Solid(Hex("#2D3A5A")));
  for (const Brick& b : bricks) {
    for (float sx : {b.x + 26.0f, b.x + w - 62.0f}) {
      c.Fill(RoundRect({sx, b.y - 24}, {sx + 36, b.y + 8}, 9), Vertical(b.tone.light, b.y - 24, b.tone.base, b.y + 8));
      c.Fill(RoundRect({sx + 7, b.y - 19}, {sx + 17, b.y - 8}, 4), Solid(Hex("#FFFFFF")), 0.45f);
    }
    // Painted after the studs to hide their lowest 8 pixels. The face on top is 16 pixels shorter,
    // which leaves the lip visible.
    c.Fill(RoundRect({b.x, b.y}, {b.x + w, b.y + h}, 18), Solid(Hex(b.tone.lip)));
    c.Fill(RoundRect({b.x, b.y}, {b.x + w, b.y + h - 16}, 18), Vertical(b.tone.light, b.y, b.tone.base, b.y + h - 16));
    c.Fill(RoundRect({b.x + 14, b.y + 10}, {b.x + w - 14, b.y + 30}, 9), Solid(Hex("#FFFFFF")), 0.30f);
  }
}

// A lit segment of the loading bar: a rounded gold-green cell with a shine.
void DrawLoadingSegment(Canvas& c) {
  c.Fill(RoundRect({2, 2}, {46, 62}, 12), Solid(Hex(kGreen.lip)));
  c.Fill(RoundRect({2, 2}, {46, 56}, 12), Vertical("#B6F59A", 2, kGreen.base, 56));
  c.Fill(RoundRect({9, 7}, {39, 19}, 5), Solid(Hex("#FFFFFF")), 0.55f);
}

// The screens' backdrop: a sky gradient, stretched over the screen.
void DrawBackdrop(Canvas& c) { c.Fill(RoundRect({-8, -8}, {72, 264}, 0), Vertical("#3C7FE0", 0, "#9ADBFF", 256)); }
// ---- library shop: cell selection, price tag, key

// A glowing rounded frame around a shop cell (9-slice).
void DrawSelection(Canvas& c) {
  const Sdf frame = RoundRect({10, 10}, {118, 118}, 30);
  // Outline leaves the middle transparent, so the cell's contents stay visible. The wide soft band
  // is the glow, and the sharper bands after it cover its centre.
  c.Fill(Outline(frame, 14), Solid(Hex("#FFD93D")), 0.55f, 6.0f);
  c.Fill(Outline(frame, 8), Solid(Hex("#FFB300")));
  c.Fill(Outline(Grow(frame, -3), 2.5f), Solid(Hex("#FFF3B0")), 0.9f);
}

// A dark pill for a price written in white on top of a picture (9-slice).
void DrawPrice(Canvas& c) {
  c.Shadow(RoundRect({2, 4}, {94, 60}, 28), {0, 2}, 2, 0.25f);
  // The translucency is in the colour itself, so a little of the shadow and the picture behind
  // shows through.
  c.Fill(RoundRect({2, 2}, {94, 60}, 28), Solid(Hex("#1B2340", 0.82f)));
  c.Fill(Outline(RoundRect({2, 2}, {94, 60}, 28), 2), Solid(Hex("#FFFFFF")), 0.25f);
}

void DrawKey(Canvas& c) {
  // The hole is cut before the shaft joins. The shaft's round end stays about 15 pixels from the
  // hole's centre, outside its radius of 11, so the hole remains open.
  const Sdf bow = Subtract(Circle({40, 50}, 28), Circle({40, 50}, 11));
  const Sdf shaft = Segment({60, 62}, {110, 96}, 16);
  const Sdf bit1 = Segment({92, 84}, {80, 102}, 14);
  const Sdf bit2 = Segment({106, 94}, {96, 110}, 14);
  const Sdf key = Rotate(Union({bow, shaft, bit1, bit2}), kMid, -8.0f);
  Cartoon(c, key, Vertical("#FFE066", 20, "#F5A623", 112), "#B26A00");
  // Intersected after the rotation, so the lower edge of the shine stays horizontal although the
  // key is tilted.
  c.Fill(Intersect(key, Above(44)), Solid(Hex("#FFFFFF")), 0.30f);
}

// ---- location screen: shelf, model box, pointer, ribbon, wide bar fill

// One compartment of the model shelf (9-slice): a wooden frame, a warm back wall and the plank the
// models stand on, whose front edge is tall enough to carry a name.
void DrawShelf(Canvas& c) {
  c.Fill(RoundRect({0, 0}, {128, 192}, 22), Vertical("#B8773F", 0, "#94592B", 192));
  // Runs down to y = 132, behind the plank that starts at 118, which hides the wall's rounded
  // lower corners.
  c.Fill(RoundRect({12, 12}, {116, 132}, 14), Vertical("#FCEBD0", 12, "#F2D3A2", 132));
  c.Fill(Intersect(RoundRect({12, 12}, {116, 132}, 14), Above(26)), Solid(Hex("#8A5228")), 0.18f);
  // Everything from here down lies below y = 116, within the sprite's 76-pixel bottom border, so
  // the plank and its front edge keep their height while the wall above stretches.
  c.Fill(RoundRect({4, 118}, {124, 140}, 6), Solid(Hex("#E3A869")));
  c.Fill(RoundRect({4, 134}, {124, 184}, 8), Vertical("#C98446", 134, "#A9652F", 184));
  c.Fill(RoundRect({10, 138}, {118, 142}, 2), Solid(Hex("#FFFFFF")), 0.30f);
  c.Fill(RoundRect({4, 180}, {124, 188}, 4), Solid(Hex("#6E3F1C")), 0.55f);
}

// The box a model waits in (9-slice): a white card with a lip and a light display window.
void DrawModelBox(Canvas& c) {
  const Sdf card = RoundRect({6, 6}, {122, 116}, 26);
  c.Shadow(card, {0, 5}, 5, 0.30f);
  // The card's own size moved down by 6, so a 6-pixel lip shows below it.
  c.Fill(RoundRect({6, 12}, {122, 122}, 26), Solid(Hex("#C5D2E3")));
  c.Fill(card, Solid(Hex("#FFFFFF")));
  c.Fill(RoundRect({16, 16}, {112, 106}, 18), Vertical("#F1F7FF", 16, "#CFE1F7", 106));
  c.Fill(RoundRect({24, 20}, {104, 34}, 7), Solid(Hex("#FFFFFF")), 0.65f);
}

// A chunky yellow arrow pointing down at what to tap.
void DrawPointer(Canvas& c) {
  // The grown head starts at y = 54 and the shaft ends at 64, so they overlap and the outline has
  // no break.
  const Sdf arrow = Union(RoundRect({44, 10}, {84, 64}, 10), Grow(Polygon({{22, 58}, {106, 58}, {64, 110}}), 4.0f));
  Cartoon(c, arrow, Vertical("#FFE066", 10, "#FFA000", 112), "#B35C00", 6.0f);
  c.Fill(Intersect(arrow, Above(40)), Solid(Hex("#FFFFFF")), 0.35f);
}

// A banner with folded tails (9-slice), for a screen's title.
void DrawRibbon(Canvas& c) {
  for (float side : {0.0f, 1.0f}) {
    // The tails span x 2 to 42 and 150 to 190. The band covers 22 to 170, so 20 pixels of each
    // tail stay visible, with a notch 14 deep in its outer end.
    const float x0 = side == 0.0f ? 2.0f : 150.0f;
    const float x1 = x0 + 40.0f;
    const float notch = side == 0.0f ? x0 + 14.0f : x1 - 14.0f;
    const Sdf tail = Polygon({{x0, 22}, {x1, 22}, {x1, 90}, {x0, 90}, {notch, 56}});
    c.Fill(Move(tail, {0, 2}), Solid(Hex(kPurple.lip)));
    c.Fill(tail, Solid(Hex("#7446D9")));
  }
  const Sdf band = RoundRect({22, 6}, {170, 78}, 16);
  // Drawn after the tails so that the band's shadow falls on them and they appear to lie behind
  // it.
  c.Shadow(band, {0, 4}, 4, 0.30f);
  c.Fill(RoundRect({22, 10}, {170, 82}, 16), Solid(Hex(kPurple.lip)));
  c.Fill(band, Vertical(kPurple.light, 6, kPurple.base, 78));
  c.Fill(RoundRect({34, 12}, {158, 28}, 8), Solid(Hex("#FFFFFF")), 0.25f);
}

// The fill of a wide progress bar, drawn at the size it is shown, so a partial fill keeps its ends.
void DrawWideBarFill(Canvas& c) {
  // The ends are semicircles, 20 being half of the 40-pixel height; the sprite has no 9-slice
  // border.
  c.Fill(RoundRect({4, 4}, {252, 44}, 20), Vertical(kGreen.light, 4, kGreen.base, 44));
  c.Fill(RoundRect({16, 8}, {240, 19}, 5), Solid(Hex("#FFFFFF")), 0.40f);
}

// ---- play screen and HUD

// A shelf of models: the frame, its middle board and a box on each side of both boards.
Sdf Shelf() {
  // The boxes stop short of the boards below them (58 against 60, and 102 against 109.5), so they
  // stay readable as separate shapes in one colour.
  return Union({Outline(RoundRect({16, 14}, {112, 114}, 12), 9), Segment({18, 64}, {110, 64}, 8),
                RoundRect({30, 32}, {58, 58}, 4), RoundRect({68, 38}, {96, 58}, 4), RoundRect({32, 78}, {56, 102}, 4),
                RoundRect({64, 74}, {98, 102}, 4)});
}

// A HUD counter: a white pill with fully round ends at its height and a soft shadow under it.
void DrawHudPill(Canvas& c, const Paint& face, const char* rim) {
  const Sdf body = RoundRect({6, 4}, {154, 110}, 53);
  c.Shadow(body, {0, 4}, 4, 0.25f);
  // A null rim means none. The rim is a copy 1.5 pixels larger, so it has to be painted before the
  // face.
  if (rim) c.Fill(Grow(body, 1.5f), Solid(Hex(rim)));
  c.Fill(body, face);
}

// The fill of a long bar, drawn at the bar's own proportions (it is cut, not stretched, as it fills).
void DrawLongBarFill(Canvas& c) {
  // The radius is half the 44-pixel height, which makes both ends semicircular.
  const Sdf bar = RoundRect({2, 2}, {478, 46}, 22);
  c.Fill(bar, Vertical(kGreen.light, 2, kGreen.base, 46));
  c.Fill(RoundRect({16, 7}, {464, 18}, 5), Solid(Hex("#FFFFFF")), 0.40f);
}

// ---- plain shapes

void DrawCircle(Canvas& c) { c.Fill(Circle({32, 32}, 31), Solid(Hex("#FFFFFF"))); }
// The band reaches 58 + 4 = 62 from the centre, leaving 2 pixels for the smooth edge.
void DrawRing(Canvas& c) { c.Fill(Outline(Circle(kMid, 58), 8), Solid(Hex("#FFFFFF"))); }
void DrawGlow(Canvas& c) {
  // The paint reaches zero alpha exactly at the disc's edge, so no rim is visible.
  c.Fill(Circle({128, 128}, 128), Radial(Hex("#FFFFFF", 0.9f), {128, 128}, Hex("#FFFFFF", 0.0f), 128));
}

// The border marks the margins that 9-slice scaling keeps at fixed size; curves and lips of the
// drawing belong inside them.
SpriteDef Sliced(std::string name, int w, int h, Border b, std::function<void(Canvas&)> draw) {
  return SpriteDef{std::move(name), w, h, b, std::move(draw)};
}
// The empty border makes make_sprites leave "border" out of the index entry.
SpriteDef Plain(std::string name, int w, int h, std::function<void(Canvas&)> draw) {
  return SpriteDef{std::move(name), w, h, std::nullopt, std::move(draw)};
}
// Takes the function rather than a finished Sdf, so a shape is built only when its icon is drawn.
// Shapes must be laid out for 128 by 128.
SpriteDef GlyphIcon(std::string name, std::function<Sdf()> shape) {
  return Plain(std::move(name), 128, 128, [shape](Canvas& c) { Glyph(c, shape()); });
}

}  // namespace

// ---- the book

std::vector<SpriteDef> SpriteBook() {
  // Matches DrawButton: the top corner ends at 4 + 32 = 36, and the face's bottom corner starts at
  // 112 - 32 = 80, which is 48 from the lower edge.
  const Border button{40, 36, 40, 48};
  // 23 + 24 leaves a single row of the 48-pixel height to stretch, since the rounded ends take up
  // the rest.
  const Border bar{24, 23, 24, 24};
  // Names serve as both file names and index keys in make_sprites, so they must be unique: a
  // repeated name would overwrite the earlier PNG and entry. The order here is the order in the
  // index.
  return {
      Plain("coin", 128, 128, DrawCoin),
      Plain("crystal", 128, 128, DrawCrystal),
      Sliced("panel", 128, 128, {44, 44, 44, 44}, DrawPanel),
      Sliced("panel_inset", 128, 128, {40, 40, 40, 40}, DrawPanelInset),
      Sliced("pill", 96, 64, {32, 31, 32, 32}, DrawPill),
      Sliced("button_green", 128, 128, button, [](Canvas& c) { DrawButton(c, kGreen); }),
      Sliced("button_blue", 128, 128, button, [](Canvas& c) { DrawButton(c, kBlue); }),
      Sliced("button_orange", 128, 128, button, [](Canvas& c) { DrawButton(c, kOrange); }),
      Sliced("button_red", 128, 128, button, [](Canvas& c) { DrawButton(c, kRed); }),
      Sliced("button_purple", 128, 128, button, [](Canvas& c) { DrawButton(c, kPurple); }),
      Sliced("button_grey", 128, 128, button, [](Canvas& c) { DrawButton(c, kGrey); }),
      Plain("button_round", 128, 128, DrawRoundButton),
      Sliced("progress_bar_back", 128, 48, bar, DrawBarBack),
      Sliced("progress_bar_fill", 128, 48, bar, DrawBarFill),
      Plain("wheel", 512, 512, DrawWheel),
      Plain("wheel_pointer", 96, 128, DrawWheelPointer),
      Sliced("toggle_on", 128, 64, {32, 31, 32, 32}, [](Canvas& c) { DrawToggleTrack(c, "#7BE77E", "#34C759"); }),
      Sliced("toggle_off", 128, 64, {32, 31, 32, 32}, [](Canvas& c) { DrawToggleTrack(c, "#D5DCE6", "#AEB7C4"); }),
      Plain("toggle_knob", 64, 64, DrawToggleKnob),
      GlyphIcon("icon_settings", Gear),
      GlyphIcon("icon_shop", Bag),
      GlyphIcon("icon_wheel", WheelGlyph),
      GlyphIcon("icon_quests", Clipboard),
      GlyphIcon("icon_sound", Speaker),
      GlyphIcon("icon_music", Notes),
      GlyphIcon("icon_haptics", Vibration),
      GlyphIcon("icon_close", Cross),
      GlyphIcon("icon_lock", Padlock),
      GlyphIcon("icon_arrow", Arrow),
      GlyphIcon("icon_check", Tick),
      GlyphIcon("icon_clock", ClockFace),
      GlyphIcon("icon_ad", VideoAd),
      GlyphIcon("icon_plus", Plus),
      GlyphIcon("icon_0", BrickGlyph),
      Plain("icon_gift", 128, 128, DrawGift),
      Plain("icon_boost", 128, 128, DrawBoost),
      Plain("icon_miner", 128, 128, DrawMiner),
      Plain("star", 128, 128, [](Canvas& c) { DrawStar(c, "#FFE566", "#FFB300", "#E08600"); }),
      Plain("star_empty", 128, 128, [](Canvas& c) { DrawStar(c, "#E3E8EF", "#B7C1CE", "#8C97A6"); }),
      Plain("hand", 128, 128, DrawHand),
      Plain("circle", 64, 64, DrawCircle),
      Plain("ring", 128, 128, DrawRing),
      Plain("glow", 256, 256, DrawGlow),
      Plain("logo", 512, 512, DrawLogo),
      Plain("loading_segment", 48, 64, DrawLoadingSegment),
      Plain("backdrop", 64, 256, DrawBackdrop),
      Sliced("selection", 128, 128, {44, 44, 44, 44}, DrawSelection),
      Sliced("price", 96, 64, {32, 31, 32, 32}, DrawPrice),
      Plain("key", 128, 128, DrawKey),
      Sliced("shelf", 128, 192, {30, 30, 30, 76}, DrawShelf),
      Sliced("model_box", 128, 128, {40, 40, 40, 44}, DrawModelBox),
      Plain("pointer", 128, 128, DrawPointer),
      Sliced("ribbon", 192, 96, {64, 24, 64, 30}, DrawRibbon),
      Plain("progress_fill_wide", 256, 48, DrawWideBarFill),
      GlyphIcon("icon_shelf", Shelf),
      Sliced("hud_pill", 160, 116, {58, 56, 58, 60}, [](Canvas& c) { DrawHudPill(c, Solid(Hex("#FFFFFF")), nullptr); }),
      Sliced("pill_gold", 160, 116, {58, 56, 58, 60},
             [](Canvas& c) { DrawHudPill(c, Vertical("#FFE885", 4, "#FFB627", 110), "#E58A00"); }),
      Plain("bar_fill_long", 480, 48, DrawLongBarFill),
  };
}

}  // namespace tools::sprites
