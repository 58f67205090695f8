#pragma once
// The settings asset that lists the window view templates (the resource "WindowsViewContainer",
// content/Settings/WindowsViewContainer.json): appViews holds template names, designer data.
//
// Initialize builds the map from a view's exact class (the class of the BaseWindowView on the template's
// root) to its template, in list order; it starts from an empty map each time, so an asset shared by
// several scene loads is rebuilt rather than doubled. A name without a template, or a template whose root
// holds no window view, is logged and skipped; a second template of a class already listed logs "Windows
// container already has view with type : <class>" and the first one stays.
//
// GetView<TView>() is the template registered for exactly TView (a template of a derived class does not
// answer for its base), or an empty template after logging "Windows container does not contain view
// with type : <class>". Main thread only.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/json/Members.h"

namespace game::ui {

class WindowsViewContainer {
 public:
  static constexpr const char* kResourceName = "WindowsViewContainer";
  static constexpr const char* kContentPath = "Settings/WindowsViewContainer.json";

  std::vector<std::string> appViews;

  void Initialize();

  template <class TView>
  platform::engine::Template GetView() const {
    return GetView(typeid(TView));
  }
  platform::engine::Template GetView(const std::type_info& viewClass) const;

  std::size_t Count() const { return views_.size(); }

  static void Describe(platform::json::Members<WindowsViewContainer>& m) {
    m.Field("appViews", &WindowsViewContainer::appViews);
  }

 private:
  std::unordered_map<std::type_index, platform::engine::Template> views_;
};

}  // namespace game::ui
