#pragma once
// Layout groups: place an object's children in a row, a column or a grid, by sibling order.
//
//   auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
//   list.SetSpacing(20);
//   list.SetPadding({40, 40, 30, 30});            // left, right, top, bottom
//   list.SetChildAlignment(Alignment::UpperCenter);
//   content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
//
// What a caller may rely on (the layout pass of Layout.h runs them):
//   - The children laid out are the group's direct children with a RectTransform whose own active
//     flag is on, in sibling order: moving a child with SetSiblingIndex moves it in the row.
//   - Each laid-out child gets its anchors and its pivot-relative position set (anchors at the
//     group's top-left); its size stays what it is (its own fitter's size if it has one) unless the
//     group controls the child size along that axis: then it is the child's preferred size, or with
//     force-expand an equal share of the free space along the row (the full inner size across it).
//   - The block of children is aligned inside the padded rectangle by childAlignment.
//   - PreferredSize: padding plus the children's sizes and spacings (the content size a
//     ContentSizeFitter gives the group's object).
//   - Grid: cells of cellSize, filled row by row from the top-left; the column count is fixed
//     (FixedColumnCount), derived from a fixed row count, or as many as fit the width (Flexible).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/Layout.h"

namespace platform::widgets {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class LayoutGroup : public engine::Component, public ILayoutElement, public ILayoutController {
 public:
  LayoutGroup();

  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  Alignment ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(Alignment alignment) { childAlignment_ = alignment; }

  // The children laid out, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& GetRectTransform() const;

 protected:
  // Places `child` with its top-left corner at (x, y) from the group's top-left (y down), size w x h.
  void PlaceChild(RectTransform& child, float x, float y, float w, float h) const;

 private:
  Padding padding_;
  Alignment childAlignment_ = Alignment::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool ChildControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool on) { control_[0] = on; }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool on) { control_[1] = on; }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool on) { expand_[0] = on; }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool on) { expand_[1] = on; }

  void SetLayout() override;
  glm::vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  float ChildSize(const RectTransform& child, int axis) const;

  int axis_;
  float spacing_ = 0.0f;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 CellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size) { cellSize_ = size; }
  glm::vec2 Spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { constraint_ = constraint; }
  // Columns or rows for the fixed constraints; values below 1 count as 1.
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { constraintCount_ = count; }

  // Columns for `count` children at the current width.
  int ColumnCount(int count) const;

  void SetLayout() override;
  glm::vec2 PreferredSize() const override;

 private:
  glm::vec2 cellSize_{100.0f};
  glm::vec2 spacing_{0.0f};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own object to the preferred size of its layout group or text.
class ContentSizeFitter : public engine::Component, public ILayoutController {
 public:
  ContentSizeFitter();
  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) { fit_[1] = mode; }
  bool Fits(int axis) const { return fit_[axis] == FitMode::PreferredSize; }

  void SetLayout() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform::widgets
