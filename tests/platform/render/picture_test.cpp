/*
 * Builds small scenes and compares the colour shown at chosen world points with the expected one.
 * A test typically looks, changes something and looks again, so data left over from the earlier
 * picture would appear as a wrong colour. Unlit colours on black keep the arithmetic simple, while
 * the light tests look down on paving instead. A few tests also measure the heap, draw calls or
 * live GPU programs, and there the baseline must be read before the step being measured.
 */
#include <malloc.h>

#include "platform/device/window.h"
#include "platform/render/environment.h"
#include "platform/render/gpu.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/picture_fixture.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

using PictureTest = PictureFixture;

TEST_F(PictureTest, AMergedRendererShowsEveryChange) {
  const MaterialPtr red = Unlit(kRed);
  MeshRenderer& cube = AddCube({1, 1, 0}, red);
  AddCube({3, 3, 0}, red);
  // Lets 300 steps pass without a change, so that the next change meets renderers that have long
  // been still. Without this wait the checks would only cover objects that had just changed.
  const auto settle = [] {
    Step(300);
    Graphics::CaptureScreen();
  };
  EXPECT_TRUE(Near(At({1, 1, 0}), kRed));

  cube.object.SetPosition({1, -2, 0});
  EXPECT_TRUE(Near(At({1, 1, 0}), kBlack));
  EXPECT_TRUE(Near(At({1, -2, 0}), kRed));

  settle();
  cube.object.SetLayer(3);
  // Hides only the moved cube: the second one keeps its layer and must stay visible, even though
  // both use the same material.
  camera.cullingMask = ~Layers::Bit(3);
  settle();
  EXPECT_TRUE(Near(At({1, -2, 0}), kBlack));
  EXPECT_TRUE(Near(At({3, 3, 0}), kRed));
  // The cube stays in layer 3, so the later checks on it depend on the full mask being back.
  camera.cullingMask = Layers::kAll;

  MeshData wider;
  // Four times as wide, the cube centred at x = 1 reaches from -1 to 3. The point at x = 2.5 is
  // therefore covered only if the new mesh data is drawn, as the old cube ended at 1.5.
  wider.Append(MeshData::Cube(), Compose({}, {}, {4, 1, 1}));
  cube.GetMesh()->SetData(wider);
  EXPECT_TRUE(Near(At({2.5f, -2, 0}), kRed));

  settle();
  // Both cubes were given the same material; the change must reach this cube alone, which the red
  // check on the other one confirms.
  cube.OwnMaterial().ColorProperty("_Color") = kGreen;
  EXPECT_TRUE(Near(At({1, -2, 0}), kGreen));
  EXPECT_TRUE(Near(At({3, 3, 0}), kRed));

  settle();
  cube.object.DestroyNow();
  EXPECT_TRUE(Near(At({1, -2, 0}), kBlack));
}

TEST_F(PictureTest, SubMeshesShowTheirFrontsWhetherMergedLargeOrMirrored) {
  // Two quads need just 8 vertices. With 20000 the rest are padding that no index refers to, which
  // makes the mesh large without changing its picture.
  for (const size_t vertexCount : {8, 20000}) {
    for (const float mirror : {1.0f, -1.0f}) {
      SCOPED_TRACE(fmt::format("{} vertices, x scaled by {}", vertexCount, mirror));
      MeshData data;
      for (const float x : {1.0f, 3.0f}) data.Append(MeshData::Quad(), Compose({x, 0, 0}, {}));
      // Each range is a first index and a count: a quad has two triangles, so 6 indices, and the
      // second quad starts at index 6.
      data.subMeshes = {{0, 6}, {6, 6}};
      data.positions.resize(vertexCount);
      // Emptied because these lists would no longer match the length of the resized positions.
      data.normals = {};
      data.uvs = {};
      Object& object = Object::Create("Quads");
      object.SetLocalPose({0, 2, 0}, {}, {mirror, 1, 1});
      object.Add<MeshRenderer>(Mesh::Make(data)).SetMaterials({Unlit(kRed), Unlit(kGreen)});
      EXPECT_TRUE(Near(At({mirror, 2, 0}), kRed));
      EXPECT_TRUE(Near(At({3 * mirror, 2, 0}), kGreen));
      // Half a turn about y carries the red quad from x = mirror to x = -mirror and turns its back
      // to the camera. Black there means that backs are culled, also when the negative scale has
      // reversed the winding.
      object.SetEulerAngles({0, 180, 0});
      EXPECT_TRUE(Near(At({-mirror, 2, 0}), kBlack));
      object.DestroyNow();
    }
  }
}

TEST_F(PictureTest, BlendedThingsGoBackToFrontUnlessGivenAnOrder) {
  AddCube({0, 0, -2}, Unlit(kRed.WithAlpha(0.5f), Blend::Alpha));
  MeshRenderer& behind = AddCube({0, 0, 2}, Unlit(kBlue.WithAlpha(0.5f), Blend::Alpha));
  // Blue is drawn first and gives 0.5 blue over black; red at half alpha then adds 0.5 red and
  // halves the blue to 0.25.
  EXPECT_TRUE(Near(At({}), {0.5f, 0, 0.25f}));
  // The higher order draws blue last although it lies farther away, so now the red is the one
  // halved to 0.25.
  behind.GetMaterial()->drawOrder = 1;
  EXPECT_TRUE(Near(At({}), {0.25f, 0, 0.5f}));
}

TEST_F(PictureTest, ACopiedSkinFollowsItsOwnBones) {
  MeshData data = MeshData::Cube();
  // Each vertex hangs on both bones by half, so it follows the midpoint between them.
  data.boneWeights.assign(data.positions.size(), {.bones = {0, 1}, .weights = {0.5f, 0.5f}});
  data.bindPoses.resize(2);
  Object& model = Object::Create("Model");
  model.Add<SkinnedMeshRenderer>(Mesh::Make(data), Unlit(kRed)).bones = {model.AddChild("Hip"), model.AddChild("Arm")};
  Object& copy = model.CopyModel();
  // The copy's own place is out of view: only its bones bring it in.
  copy.SetPosition({50, 0, 0});
  // The copy is placed first, since moving a parent carries its children along. With bones at (3,
  // 0, 0) and (3, 6, 0) the cube appears at (3, 3, 0), and nothing may show at the lower bone
  // itself. The model at the origin must not follow the copy's bones.
  copy.Child(0).SetPosition({3, 0, 0});
  copy.Child(1).SetPosition({3, 6, 0});
  EXPECT_TRUE(Near(At({}), kRed));
  EXPECT_TRUE(Near(At({3, 3, 0}), kRed));
  EXPECT_TRUE(Near(At({3, 0, 0}), kBlack));
}

TEST_F(PictureTest, AMovingMirroredMeshKeepsItsShapeWhileManyOthersComeAndGo) {
  // Enough balls that, once they are gone, the GPU's copy of moving meshes is packed again without them.
  constexpr int kCrowd = 80;
  std::vector<Object*> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    Object& ball = Object::Create("Ball");
    ball.SetLocalPose({3, 3, 0}, {}, Vec3(0.5f));
    ball.Add<SkinnedMeshRenderer>(Mesh::Make(MeshData::Sphere()), Unlit(kGreen));
    crowd.push_back(&ball);
  }
  Object& flag = Object::Create("Flag");
  // The negative x scale reverses the winding, so the flag vanishes if its mirroring is lost or
  // mixed up with another mesh's when the data is packed.
  flag.SetLocalPose({-2, -2, 0}, {}, {-1, 1, 1});
  flag.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()), Unlit(kRed));
  Step();
  flag.SetPosition({-2, -1, 0});
  Step();
  EXPECT_TRUE(Near(At({3, 3, 0}), kGreen));
  EXPECT_TRUE(Near(At({-2, -1, 0}), kRed));

  // The last ball survives and is moved in the same frame, so the check covers a remaining skinned
  // mesh as well as the flag. The old places of both must turn black.
  for (Object* ball : std::span(crowd).first(kCrowd - 1)) ball->DestroyNow();
  crowd.back()->SetPosition({3, -3, 0});
  flag.SetPosition({-2, 2, 0});
  Step();
  EXPECT_TRUE(Near(At({-2, 2, 0}), kRed));
  EXPECT_TRUE(Near(At({3, -3, 0}), kGreen));
  EXPECT_TRUE(Near(At({-2, -1, 0}), kBlack));
  EXPECT_TRUE(Near(At({3, 3, 0}), kBlack));
  // A mesh that joins after the crowd has left must be drawn in its own place without spoiling the
  // flag's data.
  Object& ball = Object::Create("Ball");
  ball.SetPosition({2, -2, 0});
  ball.Add<SkinnedMeshRenderer>(Mesh::Make(MeshData::Sphere()), Unlit(kBlue));
  EXPECT_TRUE(Near(At({2, -2, 0}), kBlue));
  EXPECT_TRUE(Near(At({-2, 2, 0}), kRed));
}

TEST_F(PictureTest, MovingMeshesInOneDrawShowEachChangeToWhichOfThemAreSeenAndHowTheyTurn) {
  // One material, so that the three are one draw; each picture is taken twice, the second time from the list that
  // the first one left.
  const MaterialPtr red = Unlit(kRed);
  std::vector<SkinnedMeshRenderer*> flags;
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    Object& flag = Object::Create("Flag");
    flag.SetPosition({x, 0, 0});
    flags.push_back(&flag.Add<SkinnedMeshRenderer>(Mesh::Make(MeshData::Quad()), red));
  }
  const auto shows = [&](std::array<bool, 3> seen) {
    for (int picture = 0; picture < 2; ++picture) {
      for (size_t i = 0; i < seen.size(); ++i) {
        // Scaling and turning happen about the flag's own position, so this point stays on the
        // flag through all the changes below.
        const Vec3 at = flags[i]->object.Position();
        EXPECT_TRUE(Near(At(at), seen[i] ? kRed : kBlack)) << "flag " << i << ", picture " << picture;
      }
    }
  };
  shows({true, true, true});
  flags[1]->SetEnabled(false);
  shows({true, false, true});
  flags[1]->SetEnabled(true);
  shows({true, true, true});
  // Mirroring alone must not hide the flag: the reversed winding still has to count as its front.
  flags[2]->object.SetLocalScale({-1, 1, 1});
  shows({true, true, true});
  // Turned by 180 degrees the flag shows its back, which is not drawn.
  flags[0]->object.SetEulerAngles({0, 180, 0});
  shows({false, true, true});
  flags[2]->object.SetLocalScale({1, 1, 1});
  flags[0]->object.SetEulerAngles({0, 0, 0});
  shows({true, true, true});
}

TEST_F(PictureTest, ASpriteShowsItsRegionAndLaterPatches) {
  const SpritePtr sprite = Sprite::Make(Image(4, 2, kRed), {.smooth = false});
  // The region is the right half of the 4 by 2 image. At one pixel per unit the sprite covers -1
  // to 1 on both axes.
  sprite->rect = {2, 0, 2, 2};
  sprite->pixelsPerUnit = 1;
  auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>(sprite);
  EXPECT_TRUE(Near(At({0.5f, 0.5f, 0}), kRed));
  // Texel (3, 1) is the upper right one of the region, seen at (0.5, 0.5). The texel below it
  // keeps its red, and the half alpha set next darkens both over black.
  sprite->texture->SetRegion({3, 1}, Image(1, 1, kGreen));
  renderer.SetColor(kWhite.WithAlpha(0.5f));
  EXPECT_TRUE(Near(At({0.5f, 0.5f, 0}), kGreen.Shaded(0.5f)));
  EXPECT_TRUE(Near(At({0.5f, -0.5f, 0}), kRed.Shaded(0.5f)));
  EXPECT_TRUE(Near(At({1.5f, 0.5f, 0}), kBlack));
  // The valid columns are 0 to 3, so a patch that starts at column 4 is refused.
  EXPECT_THROW(sprite->texture->SetRegion({4, 0}, Image(1, 1)), std::out_of_range);
}

TEST_F(PictureTest, AnAlphaTextureShowsItsAlphaAsWhiteAndLaterPatches) {
  const SpritePtr sprite = Sprite::Make(Texture::MakeAlpha({3, 2}, {.smooth = false}));
  // Only the alpha of the patch is kept. Its blue is dropped, and the renderer's red tints what
  // then counts as white.
  sprite->texture->SetRegion({}, Image(3, 2, kBlue.WithAlpha(0.5f)));
  sprite->pixelsPerUnit = 1;
  auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>(sprite);
  renderer.SetColor(kRed);
  EXPECT_TRUE(Near(At({-0.5f, 0.5f, 0}), kRed.Shaded(0.5f)));
  // An odd width: the rows of one byte a texel are not padded.
  sprite->texture->SetRegion({1, 1}, Image(2, 1, kWhite));
  // The sprite spans -1.5 to 1.5, so x = 0.5 is the border between texels 1 and 2. Both were
  // patched to full alpha, so either gives the same red.
  EXPECT_TRUE(Near(At({0.5f, 0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At({1.2f, 0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At({-1.2f, 0.5f, 0}), kRed.Shaded(0.5f)));
  EXPECT_TRUE(Near(At({0.5f, -0.5f, 0}), kRed.Shaded(0.5f)));

  const Image kept = sprite->texture->ReadPixels();
  ASSERT_EQ(kept.Size(), Vec2i(3, 2));
  // Half alpha is stored as a byte: 0.5 * 255 = 127.5, which is rounded to 128.
  EXPECT_EQ(kept.At(0, 1), Color32(255, 255, 255, 128));
  EXPECT_EQ(kept.At(2, 1), Color32(255, 255, 255, 255));
  // Starting at column 2 with a width of 2, the patch would need a fourth column in a texture of
  // three.
  EXPECT_THROW(sprite->texture->SetRegion({2, 0}, Image(2, 1)), std::out_of_range);
}

/// What the heap holds now, the driver's share included; 0 under an allocator that keeps no counts.
size_t BytesInUse() {
  // Large blocks are mapped on their own by glibc and counted in hblkhd, not in uordblks. Without
  // the sum, a big texture could go unnoticed.
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

TEST_F(PictureTest, AnAlphaTextureHoldsOneByteATexel) {
  const auto bytesInUse = BytesInUse;
  constexpr int kSide = 2048;
  const size_t before = bytesInUse();
  const TexturePtr texture = Texture::MakeAlpha(Vec2i(kSide));
  // The sanitizers' allocator keeps no counts of its own.
  if (before == 0 && bytesInUse() == 0) GTEST_SKIP() << "this allocator does not report the heap in use";
  const size_t held = bytesInUse() - before;
  // 2048 * 2048 texels are 4,194,304 bytes at one byte each. The upper bound of twice that leaves
  // room for bookkeeping but not for a two-byte or four-byte format.
  EXPECT_GE(held, size_t{kSide} * kSide);
  EXPECT_LT(held, size_t{kSide} * kSide * 2);
}

TEST_F(PictureTest, APictureKeepsItsAlphaAndNeedsNoContextUntilItIsRead) {
  AddCube({}, Unlit(kGreen.WithAlpha(0.5f), Blend::Alpha), Vec3(2));
  camera.SetEnabled(false);
  camera.target = Texture::MakeTarget({64, 32});
  camera.Render();
  // Moved away between drawing and reading: the picture must hold what the camera saw when Render
  // was called.
  camera.object.Move({100, 0, 0});
  // Has to come before ReadPixels, since the read is what may create the context.
  EXPECT_EQ(Window::ContextNumber(), 0);

  const Image picture = camera.target->ReadPixels();
  ASSERT_EQ(picture.Size(), Vec2i(64, 32));
  // The green comes back at full strength with alpha 0.5, not darkened by the transparent
  // background.
  EXPECT_TRUE(Near(picture.At(32, 16).ToColor(), kGreen.WithAlpha(0.5f)));
  EXPECT_TRUE(Near(picture.At(40, 16).ToColor(), kClear));
}

TEST_F(PictureTest, ADisabledCameraKeepsItsPictureButNotWhatDrawingItTook) {
  MeshRenderer& cube = AddCube({-2, 0, 0}, Unlit(kGreen), Vec3(2));
  ASSERT_TRUE(Near(At({-2, 0, 0}), kGreen));  // The shaders are made, and the context with them.
  constexpr int kSide = 1024;
  // One picture at four bytes a pixel, 4 MiB, is the unit for the memory limits below.
  constexpr size_t kPicture = size_t{kSide} * kSide * 4;
  camera.SetEnabled(false);
  camera.target = Texture::MakeTarget(Vec2i(kSide));
  const auto greenAt = [&](int x) { return Near(camera.target->ReadPixels().At(x, kSide / 2).ToColor(), kGreen); };
  // The driver lets go of a buffer once later drawing no longer refers to it: a small picture of the screen does.
  const auto settled = [] {
    // The screen's own corner: the camera now draws into its picture, whose points lie outside the screen.
    Graphics::CaptureScreen().At(0, 0);
    return BytesInUse();
  };
  const size_t before = settled();
  camera.Render();
  if (before == 0 && BytesInUse() == 0) GTEST_SKIP() << "this allocator does not report the heap in use";
  // Its several samples and their depth would hold eight times the picture.
  EXPECT_LT(settled() - before, 2 * kPicture);
  // One side shows the cube, the other the clear background, whichever way the picture faces.
  const int cubeSide = greenAt(kSide / 4) ? kSide / 4 : kSide * 3 / 4, otherSide = kSide - cubeSide;
  // If the first quarter was not green, cubeSide became 768 without a look at that pixel, so this
  // is a check of its own.
  EXPECT_TRUE(greenAt(cubeSide));
  EXPECT_FALSE(greenAt(otherSide));

  // Drawn again, from a clear start.
  cube.object.SetPosition({2, 0, 0});
  camera.Render();
  EXPECT_TRUE(greenAt(otherSide));
  EXPECT_FALSE(greenAt(cubeSide));

  // A camera that draws every frame keeps what it draws with until it is disabled.
  camera.SetEnabled(true);
  camera.Render();
  const size_t drawing = settled();
  camera.SetEnabled(false);
  // While enabled, the camera must have held more than four pictures' worth, 16 MiB, beyond what
  // remains after disabling. The last check shows that the picture itself stays.
  EXPECT_GT(drawing - settled(), 4 * kPicture);
  EXPECT_TRUE(greenAt(otherSide));
}

TEST_F(PictureTest, ALaterCameraDrawsOverAnEarlierOneInsideItsViewport) {
  Camera& inset = Object::Create("Inset").Add<Camera>();
  // The upper right quarter of the screen, which contains (2, 2) but not (2, -2).
  inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  inset.background = Camera::Background::Color;
  inset.backgroundColor = kBlue;
  camera.backgroundColor = kRed;
  EXPECT_TRUE(Near(At({2, 2, 0}), kBlue));
  EXPECT_TRUE(Near(At({2, -2, 0}), kRed));
  // The lower depth makes the inset draw first, so the main camera's red background then covers
  // it.
  inset.depth = -1;
  EXPECT_TRUE(Near(At({2, 2, 0}), kRed));
}

TEST_F(PictureTest, AnOutlineLiesRoundTheShapeAndNotOnIt) {
  auto& outline = AddCube({}, Unlit(kRed), Vec3(2)).object.Add<Outline>();
  outline.color = kGreen;
  // At scale 2 the cube ends at x = 1. The three points lie just inside it, within the outline and
  // beyond the outline.
  EXPECT_TRUE(Near(At({0.9f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({1.1f, 0, 0}), kGreen));
  EXPECT_TRUE(Near(At({1.4f, 0, 0}), kBlack));
  outline.SetEnabled(false);
  EXPECT_TRUE(Near(At({1.1f, 0, 0}), kBlack));
}

TEST_F(PictureTest, AMaterialWithTheOutlineLookIsOutlinedWhereverItIsUsed) {
  const MaterialPtr red = Unlit(kRed);
  red->outlineColor = kGreen;
  red->EnableKeyword("_OUTLINE", true);
  AddCube({}, red, Vec3(2));
  EXPECT_TRUE(Near(At({0.9f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({1.1f, 0, 0}), kGreen));
  EXPECT_TRUE(Near(At({1.4f, 0, 0}), kBlack));
  red->EnableKeyword("_OUTLINE", false);
  EXPECT_TRUE(Near(At({1.1f, 0, 0}), kBlack));
  EXPECT_THROW(red->EnableKeyword("_SPARKLE", true), std::invalid_argument);
}

TEST_F(PictureTest, TheFadedLookWashesAnEditedSurfaceTowardsItsPaleColour) {
  const MaterialPtr red = Material::Make({.shading = Shading::Unlit, .color = kRed, .editing = true});
  MeshRenderer& cube = AddCube({}, red, Vec3(2));
  MeshData white = MeshData::Cube();
  white.colors.assign(white.positions.size(), Color32(kWhite));
  cube.GetMesh()->SetData(white);
  const Color before = At({});
  EXPECT_TRUE(Near(before, kRed));
  red->EnableKeyword("_DEACTIVE", true);
  const Color after = At({});
  const Vec4 pale = Material::kFadeColor.ToVec4();
  for (int channel = 0; channel < 3; ++channel) {
    // The comparison is strict for red, green and blue alike, so it needs a fade colour that
    // differs from kRed in all three.
    EXPECT_LT(std::abs(after.ToVec4()[channel] - pale[channel]), std::abs(before.ToVec4()[channel] - pale[channel]));
  }
}

TEST_F(PictureTest, TheGridLookFramesEachFaceFromItsSecondTextureSet) {
  MeshData quad = MeshData::Quad();
  quad.colors = {{255, 255, 0, 0}, {255, 0, 255, 0}, {0, 0, 255, 255}, {255, 0, 0, 255}};
  Object& face = Object::Create("Face");
  face.SetLocalScale(Vec3(4));
  // A texture with no lines: all that shows is the frame.
  const TexturePtr clear = Texture::Make(Image(1, 1, Color32(kClear)));
  face.Add<MeshRenderer>(
      Mesh::Make(std::move(quad)),
      Material::Make({.shading = Shading::Grid, .blend = Blend::Alpha, .color = kGreen, .mainTexture = clear}));
  // At scale 4 the quad ends at 2, so these points lie 0.03 inside its four edges. The black at
  // (1.5, 1.5) keeps the frame narrower than 0.5.
  for (const Vec3& border : {Vec3(1.97f, 0, 0), Vec3(-1.97f, 0, 0), Vec3(0, 1.97f, 0), Vec3(0, -1.97f, 0)}) {
    EXPECT_TRUE(Near(At(border), kGreen)) << border.x << " " << border.y;
  }
  EXPECT_TRUE(Near(At({0, 0, 0}), kBlack));
  EXPECT_TRUE(Near(At({1.5f, 1.5f, 0}), kBlack));
}

TEST_F(PictureTest, ParticlesAreEmittedOnTimeAndDrawnAsWrittenBack) {
  auto& system = Make<ParticleSystem>([](ParticleSystem& settings) {
    settings.loop = settings.fadeOut = false;
    settings.burst = 5;
    settings.rate = 10.5f;
    settings.lifetime = {2, 2};
  });
  Pass(1.5f);
  // The burst gives 5 and the rate of 10.5 a second another 10. With a lifetime of two seconds
  // none of them has died by 1.5.
  EXPECT_EQ(system.particles.size(), 15);
  system.particles.front() = {.position = {-3, -3, 0}, .color = kBlue, .size = 2};
  EXPECT_TRUE(Near(At({-3, -3, 0}), kBlue));
  Pass(1.6f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(PictureTest, MeshParticlesAreOneDrawOfTheirMeshWhereverEachParticleIs) {
  constexpr int kCount = 40;  // more than one call's worth
  Screen::Open(true);
  auto& system = Make<ParticleSystem>([](ParticleSystem& settings) {
    // The system must emit nothing of its own, or the exact triangle count below would not hold.
    settings.playOnEnable = false;
    settings.mesh = Mesh::Make(MeshData::Cube());
  });
  for (int i = 0; i < kCount; ++i) {
    // Eight to a row, with i / 8 as an integer division: particle 33 lands at (-2.5, 0.5). The 40
    // particles fill five rows up to y = 0.5, which leaves y = 3.5 empty.
    system.particles.push_back(
        {.position = {-3.5f + (i % 8), -3.5f + (i / 8), 0}, .color = kWhite, .size = 0.5f, .lifetime = 100});
  }
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  EXPECT_EQ(Graphics::LastFrame().triangles, kCount * 12);
  for (const int i : {0, 33, kCount - 1}) {
    EXPECT_FALSE(Near(At(system.particles[i].position), kBlack)) << i;
  }
  EXPECT_TRUE(Near(At({0, 3.5f, 0}), kBlack)) << "a row that holds none";
}

/// Looks straight down on paving, with a slab that floats over the origin.
class LightTest : public PictureFixture {
 protected:
  static constexpr Color kPaving = Color::Hex(0xE9E2D4);

  // The paving is one unit thick and centred at y = -0.5, so its top lies at y = 0, the height
  // that the tests look at.
  LightTest() {
    camera.object.SetLocalPose({0, 10, 0}, Euler(90, 0, 0), Vec3(1));
    AddCube({0, -0.5f, 0}, Material::Make({.color = kPaving}), {20, 1, 20});
  }

  // Member initializers run before the constructor's body, so slab and light exist before the
  // camera is turned and the paving is added.
  MeshRenderer& slab = AddCube({0, 2, 0}, {}, {1, 0.1f, 1});
  Light& light = Object::Create("Light").Add<Light>();
};

TEST_F(LightTest, DaylightShowsTrueColoursAndBlueShade) {
  light.kind = Light::Kind::Sun;
  light.color = Light::kDaylight;
  light.intensity = Light::kDaylightIntensity;
  light.object.SetEulerAngles(Light::kDaylightEuler);
  // Follows the light from the slab at height 2 down to the ground. A direction of (0.6, -0.8, 0)
  // would give a factor of 2 / 0.8 = 2.5 and the point (1.5, 0, 0). The light must point
  // downwards, or the factor is negative or infinite. The negated point also lies on the ground,
  // on the far side of the slab's shadow.
  const Vec3 shade = Vec3(0, 2, 0) + light.object.Forward() * (2 / -light.object.Forward().y);
  EXPECT_TRUE(Near(At(shade), kPaving));
  for (const Shadows shadows : {Shadows::Hard, Shadows::Soft}) {
    light.shadows = shadows;
    EXPECT_TRUE(Near(At(-shade), kPaving));
    EXPECT_LT(At(shade).r, kPaving.r * 0.75f);
    // The paving has more red than blue (0xE9 against 0xD4), so the blue must come from the light
    // that fills the shade.
    EXPECT_GT(At(shade).b, At(shade).r);
  }
  slab.SetCastsShadows(false);
  EXPECT_TRUE(Near(At(shade), kPaving));
  // Long without shadows, the maps and the programs that drew them are given back; shadows turned on again take them
  // anew.
  light.shadows = Shadows::None;
  // Read before a picture without shadows is drawn, while the shadow programs still count.
  const int withShadows = gpu::Program::LiveCount();
  for (int i = 0; i < 70; ++i) At(-shade);
  EXPECT_LT(gpu::Program::LiveCount(), withShadows);
  slab.SetCastsShadows(true);
  light.shadows = Shadows::Hard;
  EXPECT_LT(At(shade).r, kPaving.r * 0.75f);
  EXPECT_TRUE(Near(At(-shade), kPaving));
}

TEST_F(LightTest, ALampLightsItsRangeButNotWhatItCannotSee) {
  // Leaves the lamp as the only light on the upward-facing paving, so black means unlit.
  Environment::Current().ambientAbove = kBlack;
  light.object.SetPosition({-1, 4, 0});
  light.range = 6;
  EXPECT_GT(At({1, 0, 0}).r, 0.2f);
  // From (-1, 4, 0) this point is about 6.3 away, just beyond the range of 6, while (1, 0, 0) is
  // about 4.5 away.
  EXPECT_TRUE(Near(At({3.9f, 0, 0}), kBlack));
  light.shadows = Shadows::Hard;
  // The line from the lamp to this point crosses height 2 at x = 0, in the middle of the slab. The
  // line to (-2, 0, 0) crosses it at x = -1.5 and misses the slab.
  EXPECT_TRUE(Near(At({1, 0, 0}), kBlack));
  EXPECT_GT(At({-2, 0, 0}).r, 0.2f);
}

TEST_F(LightTest, GlowBloomAndFogFollowTheEnvironmentUnlessTheCameraIgnoresThem) {
  light.SetEnabled(false);
  MeshData lantern = MeshData::Cube();
  lantern.glows.assign(lantern.positions.size(), kRed);
  slab.SetMesh(Mesh::Make(lantern));
  Environment& environment = Environment::Current();
  environment.ambientAbove = kBlack;
  EXPECT_TRUE(Near(At({}), kBlack));
  environment.glow = 1;
  EXPECT_TRUE(Near(At({}), kRed));
  // The slab ends at x = 0.5, so red at 0.55 can only come from bloom spreading past the edge.
  EXPECT_TRUE(Near(At({0.55f, 0, 0}), kBlack));
  environment.bloom = 1;
  EXPECT_GT(At({0.55f, 0, 0}).r, 0.1f);
  camera.bloom = false;
  EXPECT_TRUE(Near(At({0.55f, 0, 0}), kBlack));
  camera.bloom = true;

  environment.bloom = 0;
  const int programs = gpu::Program::LiveCount();
  environment.fogColor = kBlue;
  environment.fogStart = 5;
  environment.fogEnd = 15;
  // The ground lies 10 below the camera, halfway between fog start and end: (10 - 5) / (15 - 5) =
  // 0.5. With light and ambient gone it is black underneath, so only half the fog's blue remains.
  EXPECT_TRUE(Near(At({3, 0, 0}), kBlue.Shaded(0.5f)));
  EXPECT_EQ(gpu::Program::LiveCount(), programs) << "the fog needs no program of its own";
  camera.useEnvironment = false;
  EXPECT_TRUE(Near(At({3, 0, 0}), kPaving));
}

}  // namespace
}  // namespace vorn
