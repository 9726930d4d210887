/*
 * Builds the sandbox's meshes, the robot's motions and chirp, and a short video, all from code.
 * The ground and the scenery are separate meshes that share measurements, so the fountain's basin
 * in one and its water in the other must move together. The robot hangs on one bone table: its
 * order numbers the bones of the mesh, and its names are those the motions turn.
 */
#include "content/sandbox/courtyard.h"

#include "content/modelling/model.h"
#include "content/modelling/motion.h"
#include "content/modelling/palette.h"
#include "platform/audio/synth.h"
#include "platform/math/random.h"
#include "platform/video/video_codec.h"

namespace vorn {
namespace {

using namespace palette;

// Body must stay first: RobotMesh puts the torso and head on bone 0 and gives each later entry a
// limb hanging from its joint.
constexpr RobotBone kBones[] = {{"Body", {0, 0.18f, 0}},
                                {"ArmRight", {0.13f, 0.33f, 0}},
                                {"ArmLeft", {-0.13f, 0.33f, 0}},
                                {"LegRight", {0.05f, 0.18f, 0}},
                                {"LegLeft", {-0.05f, 0.18f, 0}}};

// The trunk's height and the crown scale with `height`, but the trunk's thickness does not.
void AddTree(Model& model, Vec3 base, float height, Color crown) {
  model.Cone(base, 0.09f, 0.06f, height * 0.5f, kBark, 6);
  model.Ball(base + kUp * height * 0.68f, Vec3(0.38f, 0.3f, 0.38f) * height, crown);
  model.Ball(base + Vec3(0.1f, 0.95f, 0) * height, Vec3(0.22f, 0.17f, 0.22f) * height, crown.Shaded(1.08f));
}

// Moves each arm with the opposite leg, as in a walk; a negative angle swaps the pairs.
void Swing(Posture& posture, float degrees) {
  posture["ArmLeft"].rotation = posture["LegRight"].rotation = Euler(degrees, 0, 0);
  posture["ArmRight"].rotation = posture["LegLeft"].rotation = Euler(-degrees, 0, 0);
}

}  // namespace

MeshPtr CourtyardGround() {
  Model model;
  model.Box({0, -1, 0}, {240, 1, 240}, kGrass);
  model.Box({0, 0, 1}, {8, 0.06f, 2.4f}, kStone);
  // One side and one corner post, repeated at quarter turns. The wall is 0.2 thick around 4.1, so
  // its inner face lies at 4.0 and the lawn is 8 across.
  model.Around(4, [&](int) {
    model.Box({0, 0, 4.1f}, {8.4f, 0.4f, 0.2f}, kBrick);
    model.Box({0, 0.4f, 4.1f}, {8.1f, 0.06f, 0.28f}, kCream);
    model.Box({4.1f, 0, 4.1f}, {0.4f, 0.6f, 0.4f}, kCream);
  });
  model.Cylinder({0, 0.06f, 1.3f}, 0.55f, 0.18f, kSnow, 12);
  return model.Finish();
}

MeshPtr CourtyardScenery() {
  Model model;
  for (int x = 0; x < 16; ++x) {
    for (int z = 0; z < 4; ++z) {
      // Tiles of 0.48 on a 0.5 grid leave 0.02 joints where the slab shows. They lie at 0.064,
      // just above the slab's top at 0.06, to avoid flickering.
      model.Patch({x * 0.5f - 3.75f, 0.064f, z * 0.5f + 0.25f}, Vec2(0.48f), kPaving.Shaded((x + z) % 2 ? 1 : 0.95f));
    }
  }
  // The water's top, at 0.245, clears the basin's solid top at 0.24; any lower and it would be
  // hidden.
  model.Cylinder({0, 0.2f, 1.3f}, 0.47f, 0.045f, kWater, 12).Cone({0, 0.24f, 1.3f}, 0.05f, 0.14f, 0.25f, kSnow);

  // The fixed seed gives the same garden on every run. Trees and flowers draw from one sequence,
  // so an added or removed draw shifts everything after it.
  RandomSource random(5);
  for (int i = 0; i < 40; ++i) {
    // Steps of 9 degrees make one full ring of 40. The nearest distance, 6.5, is beyond the wall's
    // corners at about 6.1.
    const Vec3 base = Euler(0, i * 9.0f, 0) * kForward * random.Range(6.5f, 16.0f);
    AddTree(model, base, random.Range(1.6f, 2.8f), std::array{kLeaf, kPine, kLeaf, kBlossom}[i % 4]);
  }
  for (int i = 0; i < 60; ++i) {
    // Two flowers in three go behind the paving, which ends at z = 2.2, and the rest in front of
    // it, where it starts at -0.2.
    const Vec3 base{random.Range(-3.8f, 3.8f), 0, i % 3 ? random.Range(2.4f, 3.8f) : random.Range(-3.8f, -0.5f)};
    model.Box(base, {0.015f, 0.08f, 0.015f}, kPine);
    model.Ball(base + kUp * 0.1f, {0.045f, 0.03f, 0.045f}, std::array{kPink, kYellow, kSnow, kViolet}[i % 4], 6);
  }

  model.SoftBox({-1.6f, 0.7f, 3.6f}, {2.1f, 1.25f, 0.1f}, 0.03f, kSlate);
  for (const float x : {-2.3f, -0.9f}) model.Box({x, 0, 3.6f}, {0.08f, 0.7f, 0.08f}, kSlate);
  return model.Finish();
}

std::span<const RobotBone> RobotBones() { return kBones; }

MeshPtr RobotMesh() {
  Model model;
  model.bone = 0;
  model.SoftBox({0, 0.17f, 0}, {0.2f, 0.19f, 0.15f}, 0.02f, kOrange);
  model.SoftBox({0, 0.36f, 0}, {0.3f, 0.22f, 0.24f}, 0.035f, kSnow);
  model.SoftBox({0, 0.4f, 0.11f}, {0.22f, 0.13f, 0.03f}, 0.012f, kInk);
  model.Mirrored([&] { model.Box({0.05f, 0.44f, 0.125f}, {0.03f, 0.05f, 0.005f}, {kMint, kMint}); });
  model.Box({0, 0.58f, 0}, {0.012f, 0.05f, 0.012f}, kSteel).Ball({0, 0.65f, 0}, Vec3(0.028f), kRed);
  // The model's current bone is itself the loop counter, so each limb is bound to the bone whose
  // joint it hangs from.
  for (model.bone = 1; model.bone < std::ssize(kBones); ++model.bone) {
    const Vec3 joint = kBones[model.bone].joint;
    // Keeps a limb from reaching below the ground: a joint at 0.1 would get a limb of 0.1, while
    // the present ones all get 0.18.
    const float length = std::min(joint.y, 0.18f);
    model.SoftBox(joint - kUp * length, {0.06f, length + 0.02f, 0.075f}, 0.015f, kSteel);
  }
  // One bind pose per bone, in bone order. It takes the joint's position away, so that a vertex at
  // the joint lands on the bone's origin and turns about it.
  for (const RobotBone& bone : kBones) model.Data().bindPoses.push_back(Compose(-bone.joint, {}));
  return model.Finish();
}

AnimatorControllerPtr RobotMotions() {
  using Test = AnimatorController::Condition::Test;
  const auto walk = MakeMotion("Walk", 0.45f, true, [](Posture& posture, float phase) {
    Swing(posture, 40 * std::sin(2 * kPi * phase));
    // The body bobs twice per stride: highest at phases 0 and 0.5, when the legs pass each other,
    // and lowest at 0.25 and 0.75, when they are 40 degrees out.
    posture["Body"].offset.y = 0.01f * std::cos(4 * kPi * phase);
  });
  const auto wave = MakeMotion("Wave", 0.8f, false, [](Posture& posture, float phase) {
    // Three waves per motion, with the arm between 95 and 145 degrees.
    posture["ArmRight"].rotation = Euler(0, 0, 120 + 25 * std::sin(6 * kPi * phase));
  });
  return std::make_shared<AnimatorController>(AnimatorController{
      .parameters = {{"MoveSpeed"}, {"Bump", AnimatorController::Parameter::Kind::Trigger}},
      .states = {{"Idle"}, {"Walk", walk, 1, "MoveSpeed"}, {"Wave", wave}},
      .transitions = {{.to = "Wave", .conditions = {{"Bump"}}},
                      {.from = "Wave", .to = "Idle", .exitTime = 1},
                      {.from = "Idle", .to = "Walk", .conditions = {{"MoveSpeed", Test::Greater, 0.1f}}},
                      {.from = "Walk", .to = "Idle", .conditions = {{"MoveSpeed", Test::Less, 0.1f}}}}});
}

AudioClipPtr RobotChirp() {
  Synth synth(0.4f);
  synth.Phrase({.wave = Wave::Triangle, .gain = 0.2f, .glide = -5}, 0, 0.1f, "E5 A5");
  return synth.Finish("Chirp");
}

Bytes BouncingBallVideo() {
  constexpr int kFrames = 40;
  constexpr Vec2i kSize{256, 144};
  return EncodeVideo(kFrames, 20, [&](int frame) {
    // Stops at 39/40, short of 1, so the last frame does not repeat the first when the video
    // loops. Ball and hills both come back to their start over one full phase.
    const float phase = static_cast<float>(frame) / kFrames;
    const Vec2 ball{128, 50 + 70 * std::abs(std::sin(2 * kPi * phase))};
    Image image(kSize.x, kSize.y);
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        const Vec2 pixel(x, y);
        const float hill = 36 + 8 * std::sin(2 * kPi * (pixel.x / 128 + phase));
        // The factor is a distance in pixels, which gives a soft edge one pixel wide and relies on
        // Lerp limiting it to 0 to 1. The ball below works alike: 15.25 from its centre is three
        // quarters yellow.
        const Color behind = Lerp(Lerp(kCream, kViolet, pixel.y / kSize.y), kTeal, hill - pixel.y);
        image.At(x, y) = Lerp(behind, kYellow, 16 - glm::distance(pixel, ball));
      }
    }
    return image;
  });
}

}  // namespace vorn
