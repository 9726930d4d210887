#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"

namespace vorn {

/// Shows one of its options, and on a tap a list of all of them over everything else.
class DropDown : public Control {
 public:
  std::vector<std::string> options;
  Signal<int> onValueChanged;

  /// Shows the chosen option.
  Ref<Label> caption;
  /// The look of the open list: a view whose content fits its rows, and one row of it.
  std::function<ScrollView&(Object& parent)> buildList;
  std::function<Button&(Object& content, const std::string& option, bool chosen)> buildRow;
  float maxListHeight = 560;

  /// Within `options`, or 0 if there are none.
  int Value() const { return std::clamp(chosen, 0, std::max(static_cast<int>(options.size()) - 1, 0)); }
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return popup; }
  void Close();

  std::string_view Kind() const override { return "dropdown"; }

 protected:
  /// Opens the list.
  void OnOperate() override;
  void OnKeystroke(const Keystroke& stroke) override;
  void OnDisable() override { Close(); }
  void UpdateLook() override;

 private:
  void Choose(int index);
  void PlaceList(ScrollView& list, const UiRect& screen) const;

  int chosen = 0;
  Ref<Object> popup;
  Ref<ScrollView> openList;
};

}  // namespace vorn
