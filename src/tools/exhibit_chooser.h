#pragma once

#include "core/language.h"
#include "platform/scene/component.h"

namespace vorn {

class DropDown;

/// Loads the scene again with another exhibit.
class ExhibitChooser : public Component {
 public:
  static inline int shown = 0;

  std::vector<Localized> titles;
  Ref<DropDown> list;

 private:
  void OnCreate() override;
  void FillList();
  void Show(int index);
};

}  // namespace vorn
