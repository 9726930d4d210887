/*
 * Turns a Stance, which says where hands, feet, hips and head should be, into bone poses.
 * MakeAvatarMotion runs the choreography twice for a sample, at the present phase and a tenth of a
 * second earlier. The present stance poses trunk, limbs and face, and the difference between the
 * two swings hair and cape. Both calls fill a fresh Stance, so nothing in it carries over from one
 * sample to the next.
 */
#include "content/avatars/stance.h"

namespace vorn {
namespace {

using namespace skeleton;

struct Reach {
  Quat upper, lower;
};

/// Turns two bones that hang straight down so that they end at `target`, with their joint toward `pole`.
/// `hinge` is 1 for a knee, which leads with its front, and -1 for an elbow.
Reach ReachFor(Vec3 target, Vec3 pole, float upper, float lower, float hinge) {
  constexpr float kTightest = 0.08f;
  // A target out of reach counts as lying at full stretch, which leaves the limb straight. The
  // lower bound keeps the divisor in corner above zero.
  const float distance = std::clamp(glm::length(target), kTightest, upper + lower);
  const auto corner = [](float a, float b, float opposite) {
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f));
  };
  const Vec3 along = Normalized(target);
  const Vec3 aside = Normalized(pole - along * glm::dot(pole, along));
  // The three lengths form a triangle. With bones of 0.2 and a target 0.2 away its corners are 60
  // degrees, so the upper bone leaves the line to the target by 60 and the lower one bends by 180
  // - 60 = 120.
  const float lift = corner(upper, distance, lower);
  const Vec3 bone = along * std::cos(lift) + aside * std::sin(lift);
  const Vec3 front = aside * std::cos(lift) - along * std::sin(lift);
  return {LookRotation(front * hinge, -bone),
          AngleAxis(hinge * (180 - corner(upper, lower, distance) * kRadToDeg), kRight)};
}

BonePose& PoseOf(Posture& posture, int bone) { return posture[std::string(JointOf(bone).name)]; }

void PoseLimbs(Posture& posture, const Stance& stance, int side) {
  const Vec3 outward{SignOf(side), 1, 1};
  const Reach arm = ReachFor(stance.hands[side] * outward, stance.elbows[side] * outward, kUpperArm, kLowerArm, -1);
  PoseOf(posture, kArm + side).rotation = arm.upper;
  PoseOf(posture, kForearm + side).rotation = arm.lower;

  const Quat intoHips = glm::inverse(Euler(stance.hipsTurn));
  const Vec3 footTurn = stance.feetTurn[side] * Vec3(1, outward.x, outward.x);
  const Vec3 ankle = JointOf(kFoot + side).position + stance.feet[side] * outward;
  // Feet are placed apart from the hips, so the hips' shift and turn are undone here and planted
  // feet stay put. At rest this gives (0, -0.49, 0), exactly the length of the leg; hips that sink
  // shorten it and bend the knee.
  const Vec3 target = intoHips * (ankle - JointOf(kHips).position - stance.hips) - kRight * outward.x * kHipJoint.x;
  // A little upward, so that the knee of a leg that is kicked straight ahead still knows its way.
  const Vec3 knee = intoHips * AngleAxis(footTurn.y, kUp) * Vec3(0, target.z > 0 ? target.z * 2 : 0, 1);
  const Reach leg = ReachFor(target, knee, kUpperLeg, kLowerLeg, 1);
  PoseOf(posture, kThigh + side).rotation = leg.upper;
  PoseOf(posture, kShin + side).rotation = leg.lower;
  // Undoing the leg and the hips leaves the foot with footTurn alone, so a sole stays flat however
  // the knee bends.
  PoseOf(posture, kFoot + side).rotation = glm::inverse(leg.upper * leg.lower) * intoHips * Euler(footTurn);
}

void PoseFace(Posture& posture, const Stance& stance) {
  constexpr float kShutEye = 0.14f;
  // Smiling is a switch, not a blend: one pair of eyes is tucked away while the other is shown.
  // Scales multiply the rest scale, so 1 / kTucked brings a tucked feature to full size.
  const bool smiling = stance.smile > 0.5f;
  PoseOf(posture, kEyes).scale = smiling ? Vec3(kTucked) : Vec3(1, Lerp(1.0f, kShutEye, stance.blink), 1);
  if (smiling) PoseOf(posture, kSmilingEyes).scale = Vec3(1 / kTucked);
  if (stance.mouth > 0.1f) PoseOf(posture, kOpenMouth).scale = Vec3(1, stance.mouth, 1) / kTucked;
}

/// What hangs loose lags by how the head has moved since `earlier`.
void PoseLoose(Posture& posture, const Stance& now, const Stance& earlier) {
  constexpr float kDegreesPerUnit = 130, kMost = 22;
  const auto headOf = [](const Stance& it) {
    return it.shift + it.hips +
           Euler(it.hipsTurn) * Euler(it.chestTurn) * (kUp * 0.4f + Euler(it.headTurn) * kUp * 0.5f);
  };
  // A head that moves 0.1 within the lag gives 13 degrees. The limit of 22 is reached at about
  // 0.17.
  const Vec3 lag = glm::clamp((headOf(now) - headOf(earlier)) * kDegreesPerUnit, -kMost, kMost);
  PoseOf(posture, kTuft).rotation = Euler(-lag.z + lag.y - now.wind * 0.5f, 0, lag.x * 1.5f);
  // The tail hangs and the tuft stands, so their sideways signs differ though both trail behind.
  // The max stops the tail from swinging forward into the body.
  PoseOf(posture, kTail).rotation = Euler(std::max(now.wind - lag.y + lag.z, 0.0f) * 0.5f, 0, -lag.x * 0.6f);
  PoseOf(posture, kCape).rotation = Euler(std::max(now.wind - lag.y, 0.0f), 0, -lag.x * 0.5f);
}

}  // namespace

void Stance::Akimbo(int side) {
  hands[side] = kOnHip;
  elbows[side] = {1, 0, -0.3f};
}

void Stance::Mirror() {
  // Hands and feet are stored with x outward, so swapping the sides mirrors them without a change
  // of sign.
  for (auto* pair : {&hands, &elbows, &feet, &feetTurn}) std::swap((*pair)[0], (*pair)[1]);
  for (Vec3* place : {&shift, &hips}) place->x = -place->x;
  for (Vec3* turn : {&spin, &hipsTurn, &chestTurn, &headTurn}) *turn *= Vec3(1, -1, -1);
}

void Stance::Blend(const Stance& to, float t) {
  // The fields are listed by hand and differ in type. One that is left out would keep its value
  // through the blend, so a new field of Stance has to be added here or to the pairs below.
  const auto blend = [&](auto... fields) { ((this->*fields = Lerp(this->*fields, to.*fields, t)), ...); };
  blend(&Stance::shift, &Stance::spin, &Stance::hips, &Stance::hipsTurn, &Stance::chestTurn, &Stance::headTurn,
        &Stance::stretch, &Stance::blink, &Stance::smile, &Stance::mouth, &Stance::wind);
  for (const auto pair : {&Stance::hands, &Stance::elbows, &Stance::feet, &Stance::feetTurn}) {
    for (const int side : {kLeft, kRightSide}) (this->*pair)[side] = Lerp((this->*pair)[side], (to.*pair)[side], t);
  }
}

std::shared_ptr<AnimationClip> MakeAvatarMotion(std::string name, float seconds, bool loop, const Choreography& pose) {
  constexpr float kLagSeconds = 0.1f;
  return std::make_shared<AnimationClip>(
      *MakeMotion(std::move(name), seconds, loop, [&](Posture& posture, float phase) {
        Stance stance, earlier;
        pose(stance, loop ? Repeat(phase, 1) : phase);
        // In a loop a phase before 0 wraps round to the end, which keeps the swing continuous over
        // the seam. Otherwise it stays at 0, so a clip starts without lag.
        const float before = phase - kLagSeconds / seconds;
        pose(earlier, loop ? Repeat(before, 1) : Clamp01(before));

        const Quat spin = Euler(stance.spin);
        const Vec3 pivot = JointOf(kHips).position;
        const float thinning = 1 - stance.stretch / 2;
        // The offset makes the body spin round its hips and not its feet. Upside down, spin *
        // pivot is (0, -0.59, 0), so the root rises by 1.18 and the hips stay where they were. A
        // stretch of 0.2 gives a height of 1.2 and a width of 0.9.
        PoseOf(posture, kRoot) = {stance.shift + pivot - spin * pivot, spin, {thinning, 1 + stance.stretch, thinning}};
        PoseOf(posture, kHips) = {stance.hips, Euler(stance.hipsTurn)};
        PoseOf(posture, kChest).rotation = Euler(stance.chestTurn);
        PoseOf(posture, kHead).rotation = Euler(stance.headTurn);
        for (const int side : {kLeft, kRightSide}) PoseLimbs(posture, stance, side);
        PoseFace(posture, stance);
        PoseLoose(posture, stance, earlier);
      }));
}

}  // namespace vorn
