#pragma once
// PageIndicator: the page dots of a paged view, one toggle per page, kept in the toggle group on the
// same object.
//
// What a caller may rely on:
//   - AddPage shows one more dot: the next dot made earlier when there is one, else a new copy of
//     pageIndicatorTemplate (a template whose root is a Toggle) under the indicator. The dot is
//     switched off, activated and registered in the group. Dots are never destroyed.
//   - Clear switches every dot off, takes it out of the group and hides it; Count and SelectedPage
//     go back to 0. Later AddPage calls reuse the dots in order.
//   - SelectPage(n) for 0 <= n < Count makes dot n the group's one dot on (the others go off with
//     their notifications) and remembers n; any other n (negative, or no such page) is ignored.
//     The chosen dot is switched on as well, so the dots always show the selected page.
//   - Without a toggle group on the object the dots still come and go; the group steps are skipped
//     (logged once). Without a template AddPage logs and adds nothing.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::widgets {
class Toggle;
class ToggleGroup;
}  // namespace platform::widgets

namespace game::common_modules::utils {

class PageIndicator : public platform::engine::Component {
 public:
  platform::engine::Template pageIndicatorTemplate;

  void Clear();
  void AddPage();
  void SelectPage(int pageNumber);

  int Count() const { return pagesCount_; }
  int SelectedPage() const { return selectedPage_; }
  // Every dot made so far, in page order (shown or not).
  std::vector<platform::widgets::Toggle*> Indicators() const;

 protected:
  void Awake() override;

 private:
  platform::widgets::ToggleGroup* Group();

  std::vector<platform::engine::Ref<platform::widgets::Toggle>> indicators_;
  platform::engine::Ref<platform::widgets::ToggleGroup> toggleGroup_;
  int pagesCount_ = 0;
  int selectedPage_ = 0;
  bool missingGroupLogged_ = false;
};

}  // namespace game::common_modules::utils
