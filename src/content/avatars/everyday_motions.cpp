/*
 * Makes the everyday movements of the avatars, such as standing, walking, jumping, sitting and
 * riding a board. Each is a function that sets a Stance from a phase between 0 and 1, and
 * MakeAvatarMotion turns it into a clip with a name, a length and a flag for looping. Walking and
 * running share one function and differ in a set of measures, which PaceOf reads again to match
 * playback to speed over the ground. The sitting poses start from a common seat, and the jump on
 * the board starts from the riding pose.
 */
#include "content/avatars/motions.h"
#include "content/avatars/stance.h"

namespace vorn {
namespace {

using namespace rhythm;
using namespace skeleton;

/// Gaits are drawn out to this length to give them keys enough, and played faster.
constexpr float kGaitSeconds = 1.5f;

struct Gait {
  // Becomes the name of the clip, by which PaceOf later finds the measures again.
  std::string_view name;
  /// How far a planted foot travels back, and for what part of the cycle.
  float travel, planted;
  // Also scales how far the foot tips and how far it trails while it swings, so a higher step is a
  // livelier one throughout.
  float footLift;
  /// How the hips rise over a planted foot, and while both feet are off the ground.
  float vault, flight;
  float lean, armSwing, handHeight;
};
constexpr Gait kWalk{"Walk", 0.52f, 0.42f, 0.1f, 0.06f, 0, 4, 0.19f, -0.34f};
// A foot is down for 0.22 of the cycle, less than half, so from 0.22 to 0.5 of each step neither
// foot touches the ground and the hips rise by the flight height. The negative vault makes them
// dip over the planted foot.
constexpr Gait kRun{"Run", 0.54f, 0.22f, 0.24f, -0.012f, 0.12f, 13, 0.23f, -0.2f};

void Stride(Stance& s, float phase, const Gait& gait) {
  constexpr float kCrouch = -0.088f;
  for (const int side : {kLeft, kRightSide}) {
    // The two feet run through the same cycle, half of it apart.
    const float cycle = Repeat(phase + 0.5f * static_cast<float>(side), 1);
    if (cycle < gait.planted) {
      // Goes evenly from half the travel in front to half behind, for the walk from 0.26 to -0.26.
      // The even speed is what lets PaceOf keep the foot from sliding, so it must not be eased.
      s.feet[side].z = gait.travel * (0.5f - cycle / gait.planted);
    } else {
      const float swing = InverseLerp(gait.planted, 1, cycle);
      // The swing starts where the planted foot ended and finishes where it begins, so the path
      // closes. The power of 0.75 brings the middle of the hop forward to about 0.4 of the swing.
      s.feet[side] = {0, gait.footLift * Hop(std::pow(swing, 0.75f)),
                      gait.travel * (SmoothStep(swing) - 0.5f) - gait.footLift * 0.6f * Sin(swing)};
      s.feetTurn[side].x = gait.footLift * (330 * Bump(0, 0.65f, swing) - 90 * Bump(0.65f, 1, swing));
    }
    // Opposed to the foot: at the start of the cycle the foot is in front and the hand behind.
    const float forward = -Cos(cycle + 0.06f);
    s.hands[side] = {0.12f - 0.04f * forward, gait.handHeight + 0.06f * std::max(forward, 0.0f),
                     0.03f + gait.armSwing * forward};
  }
  // Counts single steps, two to a cycle, because the hips rise and fall once for each foot.
  const float step = Repeat(phase, 0.5f);
  s.hips.y = kCrouch + gait.vault * Bump(0, gait.planted, step) + gait.flight * Bump(gait.planted, 0.5f, step);
  s.hipsTurn.y = 8 * Cos(phase);
  s.chestTurn = {gait.lean, -20 * Cos(phase + 0.04f), 2.5f * Sin(phase)};
  // Takes back 0.7 of the lean so that the face stays up. In a run the chest leans 13 degrees and
  // the head tips back by 9.1.
  s.headTurn = {-gait.lean * 0.7f + 1.5f * Sin(2 * phase), 10 * Cos(phase + 0.04f), -1.5f * Sin(phase - 0.1f)};
  s.wind = gait.lean * 2;
}

AnimationClipPtr MakeGait(const Gait& gait) {
  auto clip = MakeAvatarMotion(std::string(gait.name), kGaitSeconds, true,
                               [&](Stance& s, float phase) { Stride(s, phase, gait); });
  // A foot begins its planted part at the start of the cycle, and the other half a cycle later, so
  // the sounds fall on the touchdowns.
  clip->events = {{0, "FootStep"}, {kGaitSeconds / 2, "FootStep"}};
  return clip;
}

// Three blinks per clip, the last two close together as a double one. Each takes 0.025 of the
// phase, which is 0.2 seconds in the eight seconds of Idle.
float Blinks(float phase) {
  return Bump(0.2f, 0.225f, phase) + Bump(0.62f, 0.645f, phase) + Bump(0.67f, 0.695f, phase);
}

// The waves complete whole cycles, and both glances to the side are over before the phase reaches
// 1, so the end meets the beginning.
void Idle(Stance& s, float phase) {
  const float breath = Sin(3 * phase), sway = Sin(phase);
  s.hips = {0.018f * sway, -0.002f, 0};
  s.stretch = 0.009f * breath;
  s.chestTurn = {1.5f * breath, 0, 2 * sway};
  s.headTurn = {-1.5f * Sin(3 * phase - 0.15f),
                20 * (Ease(0.3f, 0.36f, phase) - Ease(0.44f, 0.52f, phase)) -
                    16 * (Ease(0.7f, 0.76f, phase) - Ease(0.86f, 0.94f, phase)),
                -4 * sway};
  s.Hands(Stance::kHanging + Vec3(0.012f, 0.004f, 0) * breath);
  s.Feet({0.012f, 0, 0});
  s.feetTurn = {kUp * 7.0f, kUp * 7.0f};
  s.blink = Blinks(phase);
}

void Jump(Stance& s, float phase) {
  // Complete at 0.8, so the clip ends in a held pose.
  const float tuck = Ease(0.1f, 0.8f, phase);
  s.stretch = 0.12f * Bump(0, 0.7f, phase);
  s.feet = {Vec3(0, 0.24f, 0.16f) * tuck, Vec3(0, 0.1f, -0.16f) * tuck};
  s.feetTurn = {kRight * 15.0f, kRight * 45.0f};
  s.hands = {Vec3(0.24f, -0.2f, -0.18f), Lerp(Vec3(0.15f, 0, 0.2f), {0.27f, 0.28f, 0.1f}, tuck)};
  s.chestTurn = {-5, -10, 5 * tuck};
  s.headTurn = {-7, 8, 3};
  s.mouth = 1;
}

void SecondJump(Stance& s, float phase) {
  const float tuck = Ease(0, 0.2f, phase) - Ease(0.7f, 1, phase);
  // Half even and half eased, which keeps the somersault turning at both ends while it is fastest
  // in the middle. At a phase of 0.25 it has reached about 73 degrees, and at 1 a full turn.
  s.spin.x = 360 * Lerp(phase, SmoothStep(phase), 0.5f);
  s.shift.y = 0.25f * Hop(phase);
  s.Feet(Vec3(0, 0.32f, 0.12f) * tuck);
  s.Hands(Lerp(Vec3(0.36f, 0.08f, 0), {0, -0.2f, 0.26f}, tuck));
  s.chestTurn.x = s.headTurn.x = 18 * tuck;
  s.smile = s.mouth = 1;
}

void Fall(Stance& s, float phase) {
  for (const int side : {kLeft, kRightSide}) {
    const float paddle = SignOf(side) * Sin(phase);
    s.hands[side] = {0.35f, 0.15f + 0.06f * paddle, 0.05f * Cos(phase)};
    s.feet[side] = {0.04f, 0.07f + 0.04f * paddle, 0.07f * paddle};
    s.feetTurn[side].x = 20;
  }
  s.headTurn.x = 8;
  s.mouth = 0.8f;
  s.wind = 45;
}

void Land(Stance& s, float phase) {
  // Stays at 1 for the first 0.3 of the clip, so the impact shows, and then fades to 0, where the
  // figure stands again.
  const float squash = 1 - Ease(0.3f, 1, phase);
  s.hips.y = -0.16f * squash;
  s.stretch = -0.08f * squash;
  s.chestTurn.x = 16 * squash;
  s.Feet({0.02f, 0, 0});
  s.Hands(Lerp(Stance::kHanging, {0.28f, -0.22f, 0.08f}, squash));
}

/// The seat is the origin, so the figure sinks until its bottom rests there.
void Seated(Stance& s) {
  // Adding the offset to the height of the hip joint leaves that joint 0.1 above the origin.
  s.hips = {0, 0.1f - kHipJoint.y, 0.12f};
  s.Feet({0.01f, -0.24f, 0.46f});
  s.Hands({-0.04f, -0.26f, 0.2f});
}

void SitDown(Stance& s, float phase) {
  Seated(s);
  // Begins bent forward and ends upright in the seated pose, close to where Sit carries on.
  s.chestTurn.x = 18 * (1 - SmoothStep(phase));
  s.stretch = -0.07f * Hop(phase);
}

void Sit(Stance& s, float phase) {
  Seated(s);
  for (const int side : {kLeft, kRightSide}) {
    const float kick = 0.5f + 0.5f * SignOf(side) * Sin(4 * phase);
    // Added to the seated feet, so Seated has to run first. The square keeps the foot low until
    // late in the kick: y goes from -0.02 to 0.04 and z from -0.03 to 0.1. The sides swing in
    // opposition.
    s.feet[side] += Vec3(0, 0.06f * kick * kick - 0.02f, 0.13f * kick - 0.03f);
    s.feetTurn[side].x = -30 * kick;
  }
  s.chestTurn = {1.5f * Sin(3 * phase), 0, 2 * Sin(2 * phase)};
  s.headTurn = {-3, 14 * Sin(phase), 4 * Sin(2 * phase - 0.1f)};
  s.blink = Blinks(phase);
}

void Ride(Stance& s, float phase) {
  Seated(s);
  // Of the seat, the height of the hips is what remains. Their z and the places of hands and feet
  // are replaced.
  s.hips.z = 0;
  s.Feet({0.03f, -0.14f, 0.38f});
  s.Hands({-0.08f, -0.1f, 0.34f});
  s.chestTurn = {4, 0, 2 * Sin(2 * phase)};
  s.headTurn.x = -4 + Sin(6 * phase);
  s.blink = Blinks(phase);
  s.wind = 10;
}

void Board(Stance& s, float phase) {
  // The body stands sideways on the board, and the turns of chest and head, 20 and 40 degrees the
  // other way, bring the face nearly back to the front.
  s.spin.y = 65;
  s.Feet({0.12f, 0, 0});
  s.feetTurn = {kUp * 25.0f, kUp * 10.0f};
  s.hips = {-0.03f, -0.11f + 0.02f * Sin(2 * phase), 0};
  s.chestTurn = {10, -20, 5 * Sin(phase)};
  s.headTurn = {-8, -40, 0};
  s.hands = {Vec3(0.35f, -0.1f + 0.06f * Sin(phase), 0.06f), Vec3(0.33f, -0.14f - 0.06f * Sin(phase), -0.06f)};
  s.wind = 22 + 6 * Sin(3 * phase);
}

void BoardJump(Stance& s, float phase) {
  // Takes the riding pose at one fixed moment as a base. What follows is scaled by the hop, so the
  // jump leaves that pose and returns to it.
  Board(s, 0);
  const float air = Hop(phase);
  s.hips.y -= 0.14f * air;
  s.chestTurn.x += 16 * air;
  s.hands = {Lerp(s.hands[0], {0.28f, 0.26f, 0.05f}, air), Lerp(s.hands[1], {0.05f, -0.36f, 0.14f}, air)};
  // Reaches 1 when the hop is at 0.5 and stays there above it, so the mouth is fully open for the
  // whole upper part of the jump.
  s.mouth = s.smile = 2 * std::min(air, 0.5f);
}

}  // namespace

std::vector<AnimationClipPtr> MakeEverydayMotions() {
  return {MakeAvatarMotion("Idle", 8, true, Idle),
          MakeGait(kWalk),
          MakeGait(kRun),
          MakeAvatarMotion("Jump", 0.35f, false, Jump),
          MakeAvatarMotion("SecondJump", 0.55f, false, SecondJump),
          MakeAvatarMotion("Fall", 0.5f, true, Fall),
          MakeAvatarMotion("Land", 0.2f, false, Land),
          MakeAvatarMotion("SitDown", 0.35f, false, SitDown),
          MakeAvatarMotion("Sit", 7, true, Sit),
          MakeAvatarMotion("Ride", 6, true, Ride),
          MakeAvatarMotion("Board", 2.4f, true, Board),
          MakeAvatarMotion("BoardJump", 0.75f, false, BoardJump)};
}

// Gives the playback speed needed per unit of ground speed. A planted foot covers travel *
// kCityScale in length * planted seconds, and this is the inverse of that speed. For the walk it
// is 1.5 * 0.42 / 0.52, about 1.21, divided by kCityScale. A clip with any name but that of the
// run is measured as a walk.
float PaceOf(const AnimationClip& gait) {
  const Gait& measures = gait.name == kRun.name ? kRun : kWalk;
  return gait.length * measures.planted / (measures.travel * kCityScale);
}

}  // namespace vorn
