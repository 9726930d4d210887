#include <gtest/gtest.h>

#include <algorithm>

#include "content/buildings/building_designs.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_document.h"

namespace vorn {
namespace {

TEST(BuildingDocument, EveryDesignOpensInTheEditorAsItStands) {
  for (const BuildingDesign& design : BuildingDesign::All()) {
    const auto document = VoxelDocument::Parse(design.Document());
    ASSERT_TRUE(document) << design.key;
    ASSERT_EQ(document->layers.size(), 1u) << design.key;
    // Built again from the document, the mesh is the one that the city shows.
    VoxelBuilder builder;
    builder.Build(document->layers[0].Block(document->size), document->size.x, document->size.y, document->size.z);
    const OptimizedVoxelData built = builder.ToData(StandardPalette());
    EXPECT_EQ(built.vertices.size(), design.Build().vertices.size()) << design.key;
  }
}

TEST(BuildingDocument, TheEventSignStandsOnItsPostsAndKeepsItsBoardWhole) {
  const OptimizedVoxelData sign = BuildingDesign::Named("event-sign").Build();
  ASSERT_FALSE(sign.vertices.empty());
  const auto [low, high] = std::ranges::minmax(sign.vertices, {}, &OptimizedVoxelData::Vertex::y);
  EXPECT_EQ(low.y, 0) << "the posts reach the ground";
  // The top of the board lies below the top of the lattice, so none of it was cut off.
  EXPECT_LT(high.y, sign.size.y);
  EXPECT_GT(high.y, sign.size.y / 2);
}

}  // namespace
}  // namespace vorn
