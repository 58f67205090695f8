/*
 * Places active children in a row, a column or a grid, and sizes an object to its content.
 * SetLayout and PreferredSize of a group share the same child list and size rules, so a fitter on
 * the object can ask for the space the group will then fill. Placement is reckoned from the padded
 * top-left corner with y growing downwards, and PlaceChild converts it to anchored positions.
 */
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

// ---- LayoutGroup ---------------------------------------------------------------------------------

LayoutGroup::LayoutGroup() { EnsureRect(GetGameObject()); }

RectTransform& LayoutGroup::GetRectTransform() const { return EnsureRect(GetGameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (engine::Transform* child : GetTransform().Children())
    if (RectTransform* rt = AsRect(*child); rt && child->GetGameObject().ActiveSelf()) out.push_back(rt);
  return out;
}

// With both anchors on the parent's top-left corner, the size delta is the child's real size. The
// position names the pivot, with y turned upwards: x 10, y 20, size 100x40 and pivot 0.5 give (60,
// -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float w, float h) const {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta({w, h});
  const glm::vec2 pivot = child.Pivot();
  child.SetAnchoredPosition({x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
}

// ---- horizontal and vertical ---------------------------------------------------------------------

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
  // A controlled axis takes what the child wants; otherwise the child keeps its size, including
  // what its own fitter is about to set.
  return control_[axis] ? widgets::PreferredSize(child)[axis] : LayoutSize(child)[axis];
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  // a is the axis the children follow one another on, b the one across it.
  const int a = axis_, b = 1 - axis_;
  const Padding p = GetPadding();
  const glm::vec2 size = GetRectTransform().Size();
  const glm::vec2 inner{size.x - p.left - p.right, size.y - p.top - p.bottom};
  const glm::vec2 align = AlignmentFractions(ChildAlignment());

  std::vector<float> main(children.size()), cross(children.size());
  float total = spacing_ * static_cast<float>(children.size() - 1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    main[i] = ChildSize(*children[i], a);
    // Expanding across the row fills the whole inner size, and needs control of that axis as well.
    cross[i] = control_[b] && expand_[b] ? inner[b] : ChildSize(*children[i], b);
    total += main[i];
  }
  // Spare room is shared equally on top of each size: three children of 50 with spacing 10 total
  // 170, so an inner size of 200 adds 10 to each. Too little room shrinks nothing.
  if (control_[a] && expand_[a] && inner[a] > total) {
    const float extra = (inner[a] - total) / static_cast<float>(children.size());
    for (float& m : main) m += extra;
    total = inner[a];
  }
  const float padMain = a == 0 ? p.left : p.top;
  const float padCross = a == 0 ? p.top : p.left;
  // Leftover room is split by the alignment: 30 spare units, centred, start the row 15 in. When
  // the children are too long the difference is negative, so centred content sticks out equally at
  // both ends.
  float pos = padMain + (inner[a] - total) * align[a];
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float crossPos = padCross + (inner[b] - cross[i]) * align[b];
    if (a == 0)
      PlaceChild(*children[i], pos, crossPos, main[i], cross[i]);
    else
      PlaceChild(*children[i], crossPos, pos, cross[i], main[i]);
    pos += main[i] + spacing_;
  }
}

// Sums the sizes along the main axis but takes the largest across it. Padding counts even without
// children, and n children have n - 1 gaps.
glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = LayoutChildren();
  const Padding p = GetPadding();
  const int a = axis_, b = 1 - axis_;
  glm::vec2 result{p.left + p.right, p.top + p.bottom};
  if (children.empty()) return result;
  float main = spacing_ * static_cast<float>(children.size() - 1), cross = 0.0f;
  for (const RectTransform* child : children) {
    main += ChildSize(*child, a);
    cross = std::max(cross, ChildSize(*child, b));
  }
  result[a] += main;
  result[b] += cross;
  return result;
}

// ---- grid ----------------------------------------------------------------------------------------

int GridLayoutGroup::ColumnCount(int count) const {
  // At least 1, since it is used as a divisor below.
  const int fixed = std::max(1, constraintCount_);
  switch (constraint_) {
    case GridConstraint::FixedColumnCount:
      return fixed;
    case GridConstraint::FixedRowCount:
      // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (count + fixed - 1) / fixed);
    case GridConstraint::Flexible:
      break;
  }
  const Padding p = GetPadding();
  const float inner = GetRectTransform().Size().x - p.left - p.right;
  const float step = cellSize_.x + spacing_.x;
  if (step <= 0.0f) return std::max(1, count);
  // The last column needs no gap after it, hence the one spacing added: inner 320, cell 100 and
  // spacing 10 give 330 / 110 = 3. The small addition keeps float rounding from losing a column
  // that fits exactly.
  return std::max(1, static_cast<int>(std::floor((inner + spacing_.x) / step + 1e-4f)));
}

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  // No more columns than children, so that a partly filled single row is aligned by the cells it
  // really has.
  const int cols = std::min(ColumnCount(n), n);
  const int rows = (n + cols - 1) / cols;
  const Padding p = GetPadding();
  const glm::vec2 size = GetRectTransform().Size();
  const glm::vec2 inner{size.x - p.left - p.right, size.y - p.top - p.bottom};
  const glm::vec2 block{cols * cellSize_.x + (cols - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  const glm::vec2 align = AlignmentFractions(ChildAlignment());
  const float startX = p.left + (inner.x - block.x) * align.x;
  const float startY = p.top + (inner.y - block.y) * align.y;
  for (int i = 0; i < n; ++i) {
    // Cells fill row by row from the top left: with 3 columns, child 4 lands in column 1, row 1.
    // Every child gets the cell size, whatever it prefers.
    const int c = i % cols, r = i / cols;
    PlaceChild(*children[static_cast<std::size_t>(i)], startX + c * (cellSize_.x + spacing_.x),
               startY + r * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y);
  }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  const Padding p = GetPadding();
  if (n == 0) return {p.left + p.right, p.top + p.bottom};
  int cols = std::min(ColumnCount(n), n);
  const int rows = (n + cols - 1) / cols;
  // A flexible grid asks for a roughly square width, so 10 children ask for 4 columns; the row
  // count above comes from the current width.
  if (constraint_ == GridConstraint::Flexible)
    cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  return {p.left + p.right + cols * cellSize_.x + (cols - 1) * spacing_.x,
          p.top + p.bottom + rows * cellSize_.y + (rows - 1) * spacing_.y};
}

// ---- content size fitter -------------------------------------------------------------------------

ContentSizeFitter::ContentSizeFitter() { EnsureRect(GetGameObject()); }

void ContentSizeFitter::SetLayout() {
  RectTransform& rt = EnsureRect(GetGameObject());
  if (!Fits(0) && !Fits(1)) return;
  // Both axes are measured before either is changed, so resizing the width can't alter the height
  // used here.
  const glm::vec2 preferred = widgets::PreferredSize(rt);
  for (int axis = 0; axis < 2; ++axis)
    if (Fits(axis)) rt.SetSizeWithCurrentAnchors(axis, preferred[axis]);
}

}  // namespace platform::widgets
