#pragma once

#include <string>

#include "content/city/scenery_kit.h"

namespace vorn {

/// Props that one function makes. Their keys are "shop-0", "shop-1" and so on, or just the name if there is one.
struct PropFamily {
  std::string Key(int variant) const;

  std::string_view name;
  void (*build)(SceneryKit&, int variant);
  int variants = 1;
};

/// Throws std::out_of_range for an unknown name.
const PropFamily& FamilyOfProps(std::string_view name);
std::vector<std::string> AllPropKeys();
bool IsProp(std::string_view key);
/// Made when first asked for, and then kept. Throws std::out_of_range for an unknown key.
const SceneryModel& StaticPropModel(std::string_view key);

// The table, a file for each part of it.
std::span<const PropFamily> StreetProps();
std::span<const PropFamily> NatureProps();
std::span<const PropFamily> TownProps();
std::span<const PropFamily> HeritageProps();
std::span<const PropFamily> WatersideProps();

}  // namespace vorn
