/*
 * Queues copies of a mesh with Instanced::Draw and checks them by pixels and by the frame's draw
 * counts. A queued call survives the pictures that At takes, is drawn by the next Step and is then
 * dropped, so a test has to queue again for each frame it wants to fill. Draw counts are read
 * after a Step with the screen open. The shared cube has 12 triangles, from which many expected
 * totals follow.
 */
#include <gmock/gmock.h>

#include "platform/render/instanced.h"
#include "platform/render/light.h"
#include "platform/render/picture_fixture.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InstancedTest : public PictureFixture {
 protected:
  /// A row of `count` cells along x from `left`, a unit apart.
  static std::vector<Mat4> Row(size_t count, float left = 0, float y = 0, Vec3 size = Vec3(0.5f)) {
    std::vector<Mat4> matrices;
    for (size_t i = 0; i < count; ++i) matrices.push_back(Compose({left + static_cast<float>(i), y, 0}, {}, size));
    return matrices;
  }

  MeshPtr cube = Mesh::Make(MeshData::Cube());
};

TEST_F(InstancedTest, EveryCopyShowsInItsPlaceForOneFrameOnly) {
  const MaterialPtr red = Unlit(kRed);
  Instanced::Draw(cube, 0, red, Row(3, -3, 2));
  Instanced::Draw(cube, 0, Unlit(kBlue, Blend::Alpha), Row(2, -3, -2));
  // Queued counts calls, not copies: these two calls hold 3 + 2 = 5 cubes.
  EXPECT_EQ(Instanced::Queued(), 2);
  for (const float x : {-3, -2, -1}) EXPECT_TRUE(Near(At({x, 2, 0}), kRed)) << x;
  EXPECT_TRUE(Near(At({-2, -2, 0}), kBlue));
  EXPECT_TRUE(Near(At({0, 2, 0}), kBlack)) << "no fourth copy";

  Screen::Open(true);
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2) << "one call each";
  EXPECT_EQ(Graphics::LastFrame().triangles, 5 * 12);
  EXPECT_EQ(Instanced::Queued(), 0);
  EXPECT_TRUE(Near(At({-2, 2, 0}), kRed)) << "a picture between frames shows the last one";
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 0) << "forgotten once drawn";
  EXPECT_TRUE(Near(At({-2, 2, 0}), kBlack));

  Screen::Close();
  Instanced::Draw(cube, 0, red, Row(1));
  Step();
  EXPECT_EQ(Instanced::Queued(), 0) << "a frame without a screen forgets them too";
}

TEST_F(InstancedTest, AnInstancedSlabCastsItsShadowLikeARenderer) {
  camera.object.SetLocalPose({0, 10, 0}, Euler(90, 0, 0), Vec3(1));
  const auto paving = Material::Make({.color = Color::Hex(0xE9E2D4)});
  AddCube({0, -0.5f, 0}, paving, {20, 1, 20});
  Light& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.shadows = Shadows::Hard;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  // The slab is 2 above the paving, whose top lies at y = 0. Following the sun's direction for 2 /
  // -Forward().y drops exactly 2: with a forward y of -0.8 that would be 2.5 units. The opposite
  // point, -shade, stays in the light and serves as the reference.
  const Vec3 shade = Vec3(0, 2, 0) + sun.object.Forward() * (2 / -sun.object.Forward().y);
  const Color open = At(-shade);
  Instanced::Draw(cube, 0, paving, std::vector{Compose({0, 2, 0}, {}, {1, 0.1f, 1})});
  EXPECT_LT(At(shade).r, open.r * 0.75f);
  EXPECT_TRUE(Near(At(-shade), open));
}

TEST_F(InstancedTest, CallsAreCountedInEachPassTheyReach) {
  Screen::Open(true);
  Light& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  const MaterialPtr lit = Material::Make({});
  // 2,500 cells in batches of 1023, as a grid tool draws them.
  std::vector<Mat4> grid;
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) grid.push_back(Compose(Vec3(i - 25, j - 25, 0) * 0.1f, {}, Vec3(0.05f)));
  }
  const auto frame = [&](bool withGrid) {
    // The 2,500 cells make batches of 1023, 1023 and 454, so the grid costs three calls per pass.
    for (size_t first = 0; withGrid && first < grid.size(); first += Instanced::kMaxMatrices) {
      const size_t count = std::min(Instanced::kMaxMatrices, grid.size() - first);
      Instanced::Draw(cube, 0, lit, std::span(grid).subspan(first, count));
    }
    Step();
    return Graphics::LastFrame();
  };
  for (const auto [shadows, passes] : {std::pair{Shadows::None, 1}, {Shadows::Soft, 3}}) {
    sun.shadows = shadows;
    // Subtracting a frame without the grid leaves the grid's own cost. With soft shadows it is
    // drawn in three passes: 3 x 3 = 9 calls and 2,500 x 12 x 3 = 90,000 triangles.
    const DrawStats without = frame(false);
    const DrawStats with = frame(true);
    EXPECT_EQ(with.drawCalls - without.drawCalls, 3 * passes);
    EXPECT_EQ(with.triangles - without.triangles, 2500 * 12 * passes);
  }
  camera.object.SetPosition({0, 0, 500});  // looking away, and the sun's maps follow the view
  camera.object.SetEulerAngles({0, 180, 0});
  const DrawStats without = frame(false);
  EXPECT_EQ(frame(true).drawCalls, without.drawCalls) << "out of every pass's view";
}

TEST_F(InstancedTest, MirroredCopiesShowTheirFrontsInASecondDrawOnlyWhenThereAreAny) {
  Screen::Open(true);
  const MeshPtr quad = Mesh::Make(MeshData::Quad());
  const MaterialPtr red = Unlit(kRed);
  // A one-sided quad, as it is and turned inside out by a negative scale on one axis or on all three.
  const std::vector matrices{Compose({-2, 0, 0}, {}, Vec3(1)), Compose({0, 0, 0}, {}, {-1, 1, 1}),
                             Compose({2, 0, 0}, Euler(0, 180, 0), Vec3(-1)), Compose({0, 2, 0}, {}, Vec3(1))};
  // A negative scale on one axis or on three reverses the winding, so those copies need the
  // opposite side culled and can't share a draw with the plain ones. The half turn of the third
  // copy brings its front back toward the camera.
  Instanced::Draw(quad, 0, red, matrices);
  Step();
  for (const Vec3& at : {Vec3(-2, 0, 0), Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(0, 2, 0)}) {
    EXPECT_TRUE(Near(At(at), kRed)) << at.x << ' ' << at.y;
  }
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2) << "the plain copies and the mirrored ones";
  EXPECT_EQ(Graphics::LastFrame().triangles, 4 * 2);

  // Seen from behind, a mirrored quad shows nothing, as a plain one does.
  Instanced::Draw(quad, 0, red, std::vector{Compose({0, 0, 0}, Euler(0, 180, 0), {-1, 1, 1})});
  Instanced::Draw(quad, 0, red, std::span(matrices).first(1));
  Step();
  EXPECT_TRUE(Near(At({0, 0, 0}), kBlack));
  EXPECT_TRUE(Near(At({-2, 0, 0}), kRed));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2) << "a call whose copies all mirror is one draw, as a plain one is";
}

TEST_F(InstancedTest, ACallHoldsAtMostItsLimitAndBadCallsQueueNothing) {
  Screen::Open(true);
  const MaterialPtr red = Unlit(kRed);
  // The copies past the limit are dropped, not the whole call: 1,028 matrices leave 1,023, and
  // this call and the next together draw 2 x 1,023 x 12 = 24,552 triangles.
  Instanced::Draw(cube, 0, red, Row(Instanced::kMaxMatrices + 5));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("at most 1023")));
  Instanced::Draw(cube, 0, red, Row(Instanced::kMaxMatrices + 1));
  EXPECT_TRUE(TakeErrors().empty()) << "once for the run";
  // The rows reach past x = 1000, so the view is widened until it holds all the copies.
  camera.orthographicSize = 2000;
  Step();
  EXPECT_EQ(Graphics::LastFrame().triangles, 2 * 1023 * 12);

  // No mesh, no material, a sub-mesh the cube lacks, no matrices and a mesh without data: none of
  // these may enter the queue, which the Step above has emptied.
  Instanced::Draw({}, 0, red, Row(1));
  Instanced::Draw(cube, 0, {}, Row(1));
  Instanced::Draw(cube, 1, red, Row(1));
  Instanced::Draw(cube, 0, red, {});
  Instanced::Draw(Mesh::Make(), 0, red, Row(1));
  EXPECT_EQ(Instanced::Queued(), 0);
}

}  // namespace
}  // namespace vorn
