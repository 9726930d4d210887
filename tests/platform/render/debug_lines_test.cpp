#include "platform/render/debug_lines.h"

#include "picture_fixture.h"

namespace vorn {
namespace {

using DebugLinesTest = PictureFixture;

TEST_F(DebugLinesTest, ALineShowsForItsLifetimeAndAWallHidesItUnlessItIsDrawnOverAll) {
  AddCube({0, 2, -1}, Unlit(kBlue), {8, 1, 1});  // A wall between the camera and the top line.
  Step();
  DebugLines::Add({-3, 0, 0}, {3, 0, 0}, kRed);
  DebugLines::Add({-3, 2, 0}, {3, 2, 0}, kGreen, 0, true);
  DebugLines::Add({-3, -2, 0}, {3, -2, 0}, kGreen, 1, false);
  DebugLines::Add({-3, 2.2f, 0}, {3, 2.2f, 0}, kRed, 1, false);
  EXPECT_TRUE(Near(At({0, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({0, 2, 0}), kBlue));
  EXPECT_TRUE(Near(At({1, 2.2f, 0}), kRed));
  EXPECT_TRUE(Near(At({-1, -2, 0}), kGreen));

  // The lines of this frame alone are gone in the next; the others last their second of game time.
  Step();
  EXPECT_EQ(DebugLines::Count(), 2);
  EXPECT_TRUE(Near(At({0, 0, 0}), kBlack));
  EXPECT_TRUE(Near(At({-1, -2, 0}), kGreen));
  Time::scale = 0.5f;
  Step(50);
  EXPECT_EQ(DebugLines::Count(), 2);
  Step(20);
  EXPECT_EQ(DebugLines::Count(), 0);
  EXPECT_TRUE(Near(At({-1, -2, 0}), kBlack));
}

TEST_F(DebugLinesTest, EachDepthTestTakesOneDrawCallAndNoLinesTakeNone) {
  Screen::Open(true);
  Step();
  const int before = Graphics::LastFrame().drawCalls;
  for (int i = 0; i < 50; ++i) DebugLines::Add({-3, i * 0.1f, 0}, {3, i * 0.1f, 0}, kRed, 0, i % 2 == 0);
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, before + 2);
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, before);
}

}  // namespace
}  // namespace vorn
