/*
 * Renders small scenes and a toy city, then judges them by the counters in Graphics::LastFrame or
 * by the colour of single pixels. The counters describe the latest frame, so a test changes the
 * scene, calls Step and then reads them. Pixel checks go through the fixture's At, which takes its
 * own picture and needs no Step. The mesh tests at the end use neither screen nor scene and work
 * on plain MeshData and Mesh values.
 */
#include "platform/device/window.h"
#include "platform/render/picture_fixture.h"
#include "platform/render/scenery.h"
#include "support/toy_city.h"

namespace vorn {
namespace {

using FrameTest = PictureFixture;

TEST_F(FrameTest, AWholeCityStaysWithinItsDrawCallsAndNeedsNoContextHeadless) {
  constexpr int kBudget = 150, kForWidgets = 20;
  camera.SetEnabled(false);
  Screen::Open(true);
  Screen::Resize(Screen::kLandscapeSize);
  ToyCity city;
  city.AddAllSections();
  city.sun->shadows = Shadows::Soft;
  city.MakeNight();
  for (int turn = 0; turn < 8; ++turn) {
    city.camera->object.SetEulerAngles({8, turn * 45, 0});
    city.Walk();
    Step();
    EXPECT_GT(Graphics::LastFrame().triangles, 10000);
    // Twenty of the 150 calls are kept back for widgets, so the city itself may use at most 130 in
    // any of the eight directions.
    EXPECT_LE(Graphics::LastFrame().drawCalls, kBudget - kForWidgets);
  }
  EXPECT_EQ(Window::ContextNumber(), 0);
}

TEST_F(FrameTest, WhatIsOutOfViewIsCulledAndWhatStopsMovingIsMergedAgain) {
  Screen::Open(true);
  AddCube({1, 0, 0});
  MeshRenderer& mover = AddCube({100, 0, 0});
  Step();
  EXPECT_EQ(Graphics::LastFrame().triangles, 12);
  // The fixture's camera sees x up to 4, so the cube at x = 100 was left out and 12 triangles were
  // counted. Culling by this wider box lets it in: 2 x 12 = 24.
  camera.cullingMatrix = Orthographic(-500, 500, -500, 500, -500, 500);
  Step();
  EXPECT_EQ(Graphics::LastFrame().triangles, 24);

  mover.object.SetPosition({2, 0, 0});
  Step();
  EXPECT_EQ(Scenery::Get().Loose().size(), 1);
  Pass(10);
  EXPECT_TRUE(Scenery::Get().Loose().empty());
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  EXPECT_EQ(Graphics::LastFrame().triangles, 24);
}

TEST_F(FrameTest, ADetailIsDrawnOnlyFromNearBy) {
  Screen::Open(true);
  for (const Detail detail : {Detail::None, Detail::Coarse, Detail::Fine}) AddCube({1, 0, 80}).SetDetail(detail);
  for (const auto [z, cubes] : {std::pair{0, 1}, {40, 2}, {70, 3}}) {
    // The cubes stand at z = 80, so the distances are about 80, 40 and 10, and one more cube joins
    // at each stop.
    camera.object.SetPosition({0, 0, z});
    Step();
    EXPECT_EQ(Graphics::LastFrame().triangles, 12 * cubes);
  }
}

TEST_F(FrameTest, EverythingReachesTheGpuAgainAfterTheScreenIsReopened) {
  AddCube({}, Unlit(kRed));
  EXPECT_TRUE(Near(At({}), kRed));
  Screen::Open(true);
  EXPECT_TRUE(Near(At({}), kRed));
}

TEST_F(FrameTest, ScreenPointsAndRaysAgreeWithThePicture) {
  const Vec3 point{2, 1, 3};
  AddCube(point, Unlit(kRed), Vec3(0.5f));
  camera.object.SetEulerAngles({-5, 10, 20});
  camera.viewport = {0.25f, 0, 0.75f, 0.5f};
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    EXPECT_TRUE(Near(At(point), kRed));
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0);
  }
}

TEST(MeshTest, TheShapesFaceOutwardAlsoWhenAppendedMirrored) {
  for (const MeshData& shape : {MeshData::Cube(), MeshData::Sphere()}) {
    MeshData both = shape;
    both.Append(shape, Compose({}, {}, {-1, 2, 1}));
    for (size_t i = 0; i < both.indices.size(); i += 3) {
      const auto corner = [&](int number) { return both.positions[both.indices[i + number]]; };
      // Both shapes surround the origin, so a face points outward when its normal has a positive
      // dot product with one of its corners.
      ASSERT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
      ASSERT_GT(glm::dot(both.normals[both.indices[i]], corner(0)), 0);
    }
  }
}

TEST(MeshTest, UnsoundDataIsRefusedAndTheOldDataStays) {
  const std::function<void(MeshData&)> faults[] = {
      [](MeshData& data) { data.indices.back() = 4; },
      [](MeshData& data) { data.uvs.pop_back(); },
      [](MeshData& data) { data.subMeshes = {{3, 6}}; },
      [](MeshData& data) {
        // One bind pose makes 0 the sole valid bone, so bone 1 points past the end.
        data.bindPoses.resize(1);
        data.boneWeights.assign(4, {.bones = {1}});
      },
  };
  Mesh mesh(MeshData::Cube());
  for (const auto& spoil : faults) {
    MeshData data = MeshData::Quad();
    spoil(data);
    EXPECT_THROW(mesh.SetData(data), std::invalid_argument);
    EXPECT_EQ(mesh.Parts().front().indexCount, 36);
  }
}

}  // namespace
}  // namespace vorn
