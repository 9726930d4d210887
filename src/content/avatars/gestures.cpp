/*
 * Describes the avatar's gestures, emotions and poses as functions that fill a Stance for a phase
 * from 0 to 1. Once wraps such a function into a clip that does not loop, and fades it from and to
 * the default Stance. The Make functions bundle the clips in a fixed order. Hand targets are
 * measured from the shoulder and foot offsets from the resting ankle, with positive x pointing
 * outward on either side. A field that a function leaves alone keeps its default.
 */
#include "content/avatars/motions.h"
#include "content/avatars/stance.h"

namespace vorn {
namespace {

using namespace rhythm;
using namespace skeleton;

constexpr int L = kLeft, R = kRightSide;

void Hello(Stance& s, float t) {
  const float wave = Sin(4 * t);
  s.hands[R] = {0.31f + 0.06f * wave, 0.21f - 0.09f * wave, 0.12f};
  s.elbows[R] = {1, -1, 0};
  s.hips = {-0.03f, -0.02f, 0};
  s.chestTurn.z = 9 + 2 * wave;
  s.headTurn = {-4, 0, 8};
  s.mouth = 1;
  // PoseFace shows the smiling eyes above 0.5, so doubling the bump brings them out from a quarter
  // of its height.
  s.smile = Bump(0.25f, 0.9f, t) * 2;
}

void Shimmy(Stance& s, float t) {
  const float sway = Sin(3 * t), roll = 9 * t;
  s.hips = {0.08f * sway, -0.08f + 0.05f * Hop(6 * t), 0};
  s.Feet({0.04f, 0, 0});
  s.chestTurn = {4, 18 * sway, 8 * sway};
  s.headTurn.z = -12 * sway;
  // The two offsets are opposite points of one small ellipse, so the hands roll round each other,
  // three times for each sway of the hips.
  s.hands = {Vec3(-0.15f, -0.13f + 0.07f * Sin(roll), 0.27f + 0.06f * Cos(roll)),
             Vec3(-0.15f, -0.13f - 0.07f * Sin(roll), 0.27f - 0.06f * Cos(roll))};
  s.Elbows({1, -0.3f, 0});
  s.mouth = 0.8f;
}

/// Turns its back, and waggles.
void Taunt(Stance& s, float t) {
  // turned climbs to 1, holds, and falls back to 0. Scaling the spin and the waggle by it keeps
  // the hips from swinging before the turn starts, and ends with the front showing again.
  const float turned = Ease(0.05f, 0.22f, t) - Ease(0.78f, 0.95f, t), waggle = Sin(7 * t) * turned;
  s.spin.y = 150 * turned;
  s.shift.y = 0.12f * (Bump(0.05f, 0.22f, t) + Bump(0.78f, 0.95f, t));
  s.hips = Vec3(0.07f * waggle, -0.07f * turned, -0.1f * turned);
  s.hipsTurn = {28 * turned, 16 * waggle, 0};
  // The chest turns against the waggle by the same 16 degrees, so the shoulders stay nearly still
  // above the hips.
  s.chestTurn.y = -22 * turned - 16 * waggle;
  s.headTurn = Vec3(-22, -58, 0) * turned;
  s.Akimbo(L);
  s.Akimbo(R);
  s.blink = 0.5f;
  s.mouth = 1.2f;
}

void Laugh(Stance& s, float t) {
  const float shake = Sin(11 * t), doubled = Ease(0.45f, 0.6f, t);
  s.hips.y = -0.04f + 0.014f * shake - 0.04f * doubled;
  s.chestTurn.x = Lerp(-15.0f, 28, doubled) + 3 * shake;
  s.headTurn.x = Lerp(-17.0f, -2, doubled) + 3 * shake;
  s.Hands({-0.13f, -0.23f, 0.21f});
  // This has to follow Hands, because it starts from the belly position just set and moves from
  // there to the slap.
  s.hands[R] = Lerp(s.hands[R], {0.04f, -0.26f + 0.1f * Sin(6 * t), 0.24f}, doubled);
  s.Elbows({1, 0, -0.3f});
  s.smile = 1;
  s.mouth = 1.1f + 0.2f * shake;
}

void Cheer(Stance& s, float t) {
  // One sine drives both halves of the jump. Above zero it lifts the body and draws up the feet;
  // below zero air is 0, so the feet stay down while the hips sink by up to 0.14.
  const float leap = Sin(3 * t - 0.4f), air = std::max(leap, 0.0f);
  s.shift.y = 0.34f * air;
  s.hips.y = 0.14f * std::min(leap, 0.0f);
  s.Feet(Vec3(0.06f, 0.16f, -0.14f) * air);
  s.feetTurn = {kRight * 50.0f * air, kRight * 50.0f * air};
  s.Hands(Lerp(Vec3(0.18f, -0.02f, 0.14f), {0.27f, 0.29f, 0.08f}, 0.6f + 0.6f * leap));
  s.Elbows({1, -1, 0});
  s.headTurn.x = -12 * air;
  s.smile = s.mouth = 1;
}

void Cry(Stance& s, float t) {
  const float sob = Hop(7 * t), rub = 0.03f * Sin(6 * t);
  s.hips.y = -0.05f + 0.02f * sob;
  s.feetTurn = {kUp * -18.0f, kUp * -18.0f};
  s.chestTurn = {4 - 4 * sob, 12 * Sin(2 * t), 0};
  s.headTurn.x = 6;
  // These targets lie about 0.42 from the shoulder, past the 0.4 that an arm measures, so ReachFor
  // keeps the arms straight and aims them.
  s.hands = {Vec3(-0.02f + rub, 0.17f, 0.38f), Vec3(-0.02f - rub, 0.17f, 0.38f)};
  s.Elbows({1, -1, 0});
  s.blink = 1;
  s.mouth = 0.5f + 0.5f * sob;
}

void Stomp(Stance& s, float t) {
  const float stamp = Sin(4 * t);
  // Each foot takes one half of the sine, so they never lift together. The hips move to the right
  // while the left foot is up, and the other way round.
  s.feet = {Vec3(0.05f, 0.2f * std::max(stamp, 0.0f), 0), Vec3(0.05f, 0.2f * std::max(-stamp, 0.0f), 0)};
  s.hips = {0.04f * stamp, -0.07f + 0.04f * std::abs(stamp), 0};
  s.chestTurn = {15, 0, -7 * stamp};
  s.headTurn = {2, 16 * Sin(6 * t), 0};
  s.Hands({0.2f, -0.3f + 0.12f * std::abs(stamp), -0.1f});
  s.blink = 0.6f;
  s.mouth = 0.6f;
}

void Bow(Stance& s, float t) {
  const float low = Ease(0.12f, 0.38f, t) - Ease(0.62f, 0.88f, t);
  s.hips = Vec3(0, -0.02f, -0.09f) * low;
  s.hipsTurn.x = 30 * low;
  s.chestTurn.x = 20 * low;
  s.headTurn.x = 10 * low;
  s.Hands({-0.2f, -0.25f, 0.22f});
  s.Elbows({1, 0, 0});
  s.blink = low;
}

void FingerHeart(Stance& s, float t) {
  s.hands[R] = {0.26f, 0.14f + 0.012f * Sin(4 * t), 0.26f};
  s.elbows[R] = {0.5f, -1, 0};
  s.Akimbo(L);
  s.hips = {-0.05f, -0.03f, 0};
  s.feet[R] = {0.08f, 0.03f, 0.12f};
  s.feetTurn[R] = {-25, 20, 0};
  s.chestTurn = {2, -8, 4};
  s.headTurn = {0, 8, 14};
  s.smile = 1;
  s.mouth = 0.7f;
}

void Hero(Stance& s, float t) {
  s.Feet({0.13f, 0, 0});
  s.feetTurn = {kUp * 25.0f, kUp * 25.0f};
  s.hips = {0.03f, -0.04f, 0};
  s.Akimbo(R);
  s.hands[L] = {0.3f, 0.27f, 0.12f};
  s.chestTurn = {-8, 0, -9};
  s.headTurn = {-12, -22, -4};
  s.wind = 30 + 10 * Sin(6 * t);
  s.mouth = 0.6f;
}

void Flex(Stance& s, float t) {
  const float pump = Hop(4 * t);
  s.Feet({0.16f, 0, 0});
  s.feetTurn = {kUp * 45.0f, kUp * 45.0f};
  s.hips.y = -0.13f - 0.03f * pump;
  s.Hands({0.31f - 0.04f * pump, 0.14f, 0.06f});
  s.Elbows({1, -1, 0});
  s.chestTurn.x = -5;
  // The clamp holds the head at 30 degrees once the sine passes a third, so it looks to one side,
  // turns quickly and looks to the other.
  s.headTurn.y = 30 * std::clamp(3 * Sin(t), -1.0f, 1.0f);
  s.blink = 0.4f;
}

void Ballet(Stance& s, float t) {
  const float wobble = Sin(2 * t);
  s.spin.y = -65;
  s.hips = {-0.09f, -0.02f, 0};
  s.hipsTurn.x = 38;
  s.chestTurn = {-12, 0, 4 * wobble};
  // The pitches nearly cancel, 38 - 12 - 24 = 2, so the face stays about level while the trunk
  // tips forward.
  s.headTurn = {-24, 40, 0};
  s.feet[R] = {-0.05f, 0.46f, -0.48f};
  s.feetTurn[R].x = 130;
  s.hands = {Vec3(0.39f, 0.06f + 0.05f * wobble, 0), Vec3(0.39f, 0.06f - 0.05f * wobble, 0)};
  s.smile = 1;
}

/// Grows out of standing, and sinks back into it.
std::shared_ptr<AnimationClip> Once(std::string name, float seconds, void (*act)(Stance&, float)) {
  constexpr float kEaseSeconds = 0.25f;
  return MakeAvatarMotion(std::move(name), seconds, false, [&](Stance& s, float t) {
    act(s, t);
    // The blend must come after act, since it pulls the finished stance toward the default. The
    // weight is 1 at both ends and 0 between the edges: a clip of 2 seconds has an edge of 0.125
    // and is free of it from phase 0.125 to 0.875.
    const float edge = kEaseSeconds / seconds;
    s.Blend({}, Ease(edge, 0, t) + Ease(1 - edge, 1, t));
  });
}

}  // namespace

std::vector<AnimationClipPtr> MakeGestures() {
  return {Once("Hello", 2, Hello), Once("Dance", 3.4f, Shimmy), Once("Insult", 2.8f, Taunt),
          Once("Laugh", 2.6f, Laugh)};
}

// The order is the value of "Gesture": Cheer is 1, Cry 2, Stomp 3 and Bow 4. Inserting a clip in
// the middle would renumber those after it.
std::vector<AnimationClipPtr> MakeEmotions() {
  return {Once("Cheer", 2.2f, Cheer), Once("Cry", 3, Cry), Once("Stomp", 2.2f, Stomp), Once("Bow", 2.2f, Bow)};
}

std::vector<AnimationClipPtr> MakePoses() {
  constexpr float kHeld = 3.2f;
  const auto heart = Once("FingerHeart", kHeld, FingerHeart);
  heart->events = {{0.3f, "CreateGestureObject"}};
  return {heart, Once("Hero", kHeld, Hero), Once("Flex", kHeld, Flex), Once("Ballet", kHeld, Ballet)};
}

const AnimatorControllerPtr& HeartController() {
  static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
      .name = "Heart", .states = {{"Float", MakeMotion("Float", kHeartSeconds, false, [](Posture& posture, float t) {
                                     const float size =
                                         (Ease(0, 0.1f, t) - Ease(0.88f, 1, t)) * (1 + 0.18f * Hop(6 * t));
                                     // The height grows with the square of the phase, so the heart
                                     // lingers before it floats off: 0.19 up at half time, 0.75 at
                                     // the end. Its size is 0 at both ends, which hides the start
                                     // and the finish.
                                     posture["Heart"] = {Vec3(0.25f * t, 0.75f * t * t, 0),
                                                         Euler(0, 25 * Sin(2 * t), 0), Vec3(size * (0.7f + 0.6f * t))};
                                   })}}});
  return controller;
}

}  // namespace vorn
