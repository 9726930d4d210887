/*
 * Checks that building names sort by the collator's rules for English and not by bytes, which
 * would put the capital C of Café before a.
 */
#include "estate/own_buildings.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(OwnBuildings, SortByNameFollowsTheLanguage) {
  std::vector<VornVoxelObjectData> buildings;
  for (const char* name : {"b", "하늘", "a", "Café", "c"}) buildings.push_back({.name = name});
  SortByName(buildings, Collator::For("en"));
  std::vector<std::string> names;
  for (const auto& building : buildings) names.push_back(building.name);
  EXPECT_THAT(names, testing::ElementsAre("a", "b", "c", "Café", "하늘"));
}

}  // namespace
}  // namespace vorn
