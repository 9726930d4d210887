/*
 * Collects coloured cells and pictures, then turns them into either an editor document or a
 * finished mesh. The drawing calls write into one shared grid, where 0 is empty, and return the
 * sketch so that they can be chained. Neither output changes the sketch, and both use the same
 * fine scale, so they agree in size.
 */
#include "content/buildings/voxel_sketch.h"

#include "voxel/voxel_builder.h"
#include "voxel/voxel_document.h"
#include "voxel/voxel_object.h"

namespace vorn {

VoxelSketch& VoxelSketch::Box(Vec3i base, Vec3i size, uint8_t colour) {
  // `base` is the middle of the underside. A width of 2 at 0 covers -1 to 0, and 3 covers -1 to 1.
  const Bound box(base.x - size.x / 2, base.y, base.z - size.z / 2, size.x, size.y, size.z);
  box.Clipped(grid).ForEach([&](Vec3i cell) { cells[grid.IndexOf(cell)] = colour; });
  return *this;
}

VoxelSketch& VoxelSketch::Drum(Vec3i base, int width, int height, uint8_t colour) {
  // Two crossed boxes make a circle with notched corners: a width of 16 gives a flat side of 10,
  // with 3 cut at each end.
  const int flat = width - 2 * ((width + 2) / 6);
  return Box(base, {width, height, flat}, colour).Box(base, {flat, height, width}, colour);
}

VoxelSketch& VoxelSketch::Steps(Vec3i base, Vec2i plan, Vec2i inset, int layers, uint8_t colour, int layerHeight) {
  // Ends early once either side is used up, so too many layers do no harm.
  for (; layers > 0 && plan.x > 0 && plan.y > 0; --layers, plan -= 2 * inset, base.y += layerHeight) {
    Box(base, {plan.x, layerHeight, plan.y}, colour);
  }
  return *this;
}

void VoxelSketch::Spray(int side, Vec2i base, Vec2i size, uint8_t colour) {
  Bound(base.x - size.x / 2, base.y, 0, size.x, size.y, 1).ForEach([&](Vec3i spot) {
    // Looks from the front to the middle only, so a gap isn't painted through onto the far wall.
    for (spot.z = grid.min.z; spot.z < 0; ++spot.z) {
      Vec3i cell = spot;
      // A quarter turn about the corner between cells -1 and 0, hence the -1: (3, -12) in x and z
      // goes to (-12, -4), then (-4, 11), then (11, 3).
      for (int turn = 0; turn < side; ++turn) cell = {cell.z, cell.y, -1 - cell.x};
      if (!grid.IsIncluded(cell) || !cells[grid.IndexOf(cell)]) continue;
      cells[grid.IndexOf(cell)] = colour;
      // Ends this spot only; the next one starts afresh.
      return;
    }
  });
}

VoxelSketch& VoxelSketch::Front(Vec2i base, Vec2i size, uint8_t colour) {
  Spray(0, base, size, colour);
  return *this;
}

VoxelSketch& VoxelSketch::AllRound(Vec2i base, Vec2i size, uint8_t colour) {
  for (int side = 0; side < 4; ++side) Spray(side, base, size, colour);
  return *this;
}

VoxelSketch& VoxelSketch::Panel(Vec3i center, int widthInCells, const Image& picture) {
  // Panels are stored in the editor's units, which are not the city's.
  constexpr float kCell = kVoxelsPerCell * VornVoxelObject::kVoxelSize / VornLinkObject::kWorldScale;
  constexpr float kClearance = 0.04f;
  // Divides by the picture's own width, so its resolution doesn't matter, and its height follows
  // in proportion.
  const float scale = widthInCells * kCell / (picture.Width() * VornLinkObject::kUnitsPerPixel);
  // Moved slightly towards the viewer, since a panel level with the wall would flicker against it.
  // Link and picture are added together because they are paired by position.
  attachments.links.push_back({.scale = Vec2(scale), .position = Vec3(center) * kCell - kForward * kClearance});
  attachments.pictures.push_back({.textureFormat = VornLinkImageData::kRgb24, .imageData = picture.EncodePng()});
  return *this;
}

Bytes VoxelSketch::Document() const {
  const Vec3i fine = kCells * kVoxelsPerCell;
  Bytes block(static_cast<size_t>(fine.x) * fine.y * fine.z);
  for (int y = 0; y < fine.y; ++y) {
    for (int z = 0; z < fine.z; ++z) {
      for (int x = 0; x < fine.x; ++x) {
        // Integer division gives each fine voxel the colour of the cell it lies in.
        block[DenseIndex({x, y, z}, fine)] = cells[DenseIndex(Vec3i(x, y, z) / kVoxelsPerCell, kCells)];
      }
    }
  }
  VoxelDocument document;
  document.size = fine;
  document.layers.push_back(VoxelDocument::MakeLayer("Layer#1", block));
  // The count is one byte, so a sketch has room for 255 panels.
  const auto count = static_cast<uint8_t>(std::min(attachments.links.size(), attachments.pictures.size()));
  document.links = {count, attachments.links};
  document.originalImages = {count, attachments.pictures};
  document.optimizedImages = {count, attachments.pictures};
  return document.Serialize();
}

OptimizedVoxelData VoxelSketch::Finish() const {
  VoxelBuilder builder;
  builder.Build(cells, kCells.x, kCells.y, kCells.z);
  OptimizedVoxelData data = builder.ToData(StandardPalette());
  // The same mesh as that of the fine voxels, which would take 64 times as long to build.
  data.size *= kVoxelsPerCell;
  for (auto& vertex : data.vertices) {
    // Coordinates are 16-bit, so the enlarged grid must stay within that range.
    for (int16_t* coordinate : {&vertex.x, &vertex.y, &vertex.z}) *coordinate *= kVoxelsPerCell;
  }
  data.links = attachments.links;
  data.pictures = attachments.pictures;
  return data;
}

}  // namespace vorn
