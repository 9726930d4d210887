#pragma once

#include <span>

#include "platform/widgets/drop_down.h"

namespace vorn {

/// Fills a drop-down with the countries' calling codes.
class TempDropDown : public Component {
 public:
  /// Korea first, and then every country by its two letters.
  static const std::span<const char* const> t_list;

  Ref<DropDown> dropdown;

  void Set();

 private:
  void OnCreate() override { Set(); }
};

}  // namespace vorn
