/*
 * Paints small worlds and counts the pixels that differ from one picture to another. The
 * differences show that looks, buildings and their turns reach the picture, and that a building's
 * slot decides where it is drawn.
 */
#include <gmock/gmock.h>

#include "backend/records/my_world.h"
#include "content/buildings/building_designs.h"
#include "content/my_world/my_world_models.h"
#include "content/my_world/my_world_picture.h"

namespace vorn {
namespace {

// Walks the pixels of a by index, so b must have at least as many.
int DifferentPixels(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] != b.Pixels()[i];
  return count;
}

TEST(MyWorldPicture, ShowsEachThemeAndTheBuildingsOnItsPlots) {
  const OptimizedVoxelData tower = BuildingDesign::Named("clock-tower").Build();
  const Image bare = PaintMyWorld(0, {});
  EXPECT_EQ(bare.Size(), kMyWorldPictureSize);
  for (int look = 1; look < kMyWorldLooks; ++look) {
    EXPECT_GT(DifferentPixels(bare, PaintMyWorld(look, {})), bare.Pixels().size() / 4) << "look " << look;
  }

  const PaintedBuilding left{&tower, 0}, right{&tower, 2};
  const Image leftOnly = PaintMyWorld(0, std::array{left});
  EXPECT_GT(DifferentPixels(bare, leftOnly), 5000) << "a building shows";
  const PaintedBuilding turned{&tower, 0, Euler(0, 90, 0)};
  EXPECT_GT(DifferentPixels(leftOnly, PaintMyWorld(0, std::array{turned})), 200) << "and so does its turn";

  // The plot's number decides where it stands: the left plot's building stays left of the middle.
  int leftmost = kMyWorldPictureSize.x, rightmost = 0;
  const Image both = PaintMyWorld(0, std::array{left, right});
  for (int y = 0; y < both.Height(); ++y) {
    for (int x = 0; x < both.Width(); ++x) {
      // The bounds start crossed over, at the full width and at 0, so a picture in which the left
      // building changes nothing fails the check after the loop.
      if (leftOnly.At(x, y) == bare.At(x, y)) continue;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_LT(leftmost, rightmost);
  EXPECT_LT(rightmost, kMyWorldPictureSize.x / 2);
  EXPECT_GT(DifferentPixels(leftOnly, both), 5000);

  // Slots run from 0 to kMyWorldSlotsPerType - 1; the numbers just outside that range draw
  // nothing.
  for (const int slot : {-1, kMyWorldSlotsPerType}) {
    EXPECT_EQ(DifferentPixels(bare, PaintMyWorld(0, std::array{PaintedBuilding{&tower, slot}})), 0) << slot;
  }
}

}  // namespace
}  // namespace vorn
