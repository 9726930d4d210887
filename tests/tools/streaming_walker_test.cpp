/*
 * Walks a TestPlayer along x through a loaded city until it has crossed a section border, then
 * waits for the loader to bring in a section further on.
 */
#include "map/city_test.h"
#include "platform/input/input.h"
#include "tools/scaffold/scaffold.h"

namespace vorn::scaffold {
namespace {

using StreamingWalkerTest = CityTest;

TEST_F(StreamingWalkerTest, AWalkerThatCrossesASectionBorderStreamsTheNewSectionsIn) {
  Load();
  // The section must be absent at first, or finding it later would prove nothing.
  ASSERT_FALSE(loader->downloadedSectionList.contains({2, 0}));
  auto& walker = Make<TestPlayer>([](TestPlayer& made) {
    made.UpdateSection = true;
    made.object.SetPosition(Inside(0));
  });
  InputFeed::KeyPress(Key::D, true);
  ASSERT_TRUE(StepUntil([&] { return walker.object.Position().x > 12; }));
  InputFeed::KeyPress(Key::D, false);
  EXPECT_TRUE(StepUntil([&] { return loader->downloadedSectionList.contains({2, 0}); }));
  EXPECT_TRUE(Logged("Section Changed!"));
  EXPECT_EQ(loader->PrevSectionIndex(), Vec2i(1, 0));
}

}  // namespace
}  // namespace vorn::scaffold
