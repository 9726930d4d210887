/*
 * Joins five tables of prop families into one index, sorted by key, and builds models from it on
 * demand. The index is filled whole on first use. Listing, testing and building read it, while
 * FamilyOfProps searches the tables by bare name.
 */
#include "content/city/props.h"

#include <fmt/format.h>

#include <map>

namespace vorn {
namespace {

struct Entry {
  const PropFamily* family;
  int variant;
  std::optional<SceneryModel> model;
};

auto Groups() { return std::array{StreetProps(), NatureProps(), TownProps(), HeritageProps(), WatersideProps()}; }

auto& Entries() {
  static auto& entries = *[] {
    auto* all = new std::map<std::string, Entry, std::less<>>;
    for (const auto group : Groups()) {
      for (const PropFamily& family : group) {
        for (int variant = 0; variant < family.variants; ++variant) (*all)[family.Key(variant)] = {&family, variant};
      }
    }
    return all;
  }();
  // The map is never destroyed or added to later, so references to its models stay valid.
  return entries;
}

}  // namespace

std::string PropFamily::Key(int variant) const {
  // Variants wrap: 5 of 4 gives "-1".
  return variants == 1 ? std::string(name) : fmt::format("{}-{}", name, variant % variants);
}

const PropFamily& FamilyOfProps(std::string_view name) {
  for (const auto group : Groups()) {
    if (const auto found = std::ranges::find(group, name, &PropFamily::name); found != group.end()) return *found;
  }
  throw std::out_of_range(fmt::format("There are no props named {}", name));
}

std::vector<std::string> AllPropKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : Entries()) keys.push_back(key);
  return keys;
}

bool IsProp(std::string_view key) { return Entries().contains(key); }

const SceneryModel& StaticPropModel(std::string_view key) {
  Entry& entry = Entries().at(std::string(key));
  if (!entry.model) {
    // If the builder throws, the entry stays empty and the next request tries again.
    SceneryKit kit;
    entry.family->build(kit, entry.variant);
    entry.model = kit.Finish();
  }
  return *entry.model;
}

}  // namespace vorn
