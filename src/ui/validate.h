#pragma once

#include "core/ext_class.h"

namespace vorn {

/// Base of the HUD's panels.
class Validate : public Component {
 public:
  /// Given true, a panel fills in its fields from the names of its children.
  virtual void OnEdit([[maybe_unused]] bool isApply) {}

 protected:
  template <class T>
  void Bind(Ref<T>& field, std::string_view name) {
    field = ExtClass::GetSearchComponent<T>(object, name);
  }
};

}  // namespace vorn
