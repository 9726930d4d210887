/*
 * Makes twelve dances, each a function that sets a Stance for a given moment in a stretch of eight
 * beats. The functions keep no state between calls: a pose follows from the beat alone, so moments
 * can be sampled in any order. Most of the movement is sums of waves, and the dances with distinct
 * figures blend from one finished pose to another. MakeDances goes through a table of names and
 * functions, scales the phase of each clip to beats, and passes the result to MakeAvatarMotion. A
 * dance should end at beat 8 in the pose it had at beat 0, so that it can repeat without a jump.
 */
#include "content/avatars/motions.h"
#include "content/avatars/stance.h"
#include "content/sounds/sounds.h"

// Each dance is a function of the beat, from 0 to 8.
namespace vorn {
namespace {

using namespace rhythm;
using namespace skeleton;

// Besides indexing the arrays, the side is used as a number: House multiplies it by 0.5 to set the
// legs half a cycle apart.
constexpr int L = kLeft, R = kRightSide;
// Sets both the length of the clips and the range of the beat. The waves are chosen to fit it: the
// slowest ones use beat / 8 and complete one turn in a dance, so another length would break the
// loop.
constexpr float kBeats = 8;

// Cuts a wave down to its upper half. With the sign reversed for the other foot, one wave lifts
// the feet in turn.
float Positive(float value) { return std::max(value, 0.0f); }

/// Glides from side to side on swivelling feet, then spins and kicks high.
void Soul(Stance& s, float beat) {
  const float glide = Sin(beat / 4), swivel = Sin(beat), kick = Bump(7, 8, beat);
  s.shift.x = 0.26f * glide;
  // A full turn of 360 degrees ends at the same facing as 0, so the dance can start over. It is
  // complete at beat 7, exactly where the kick begins.
  s.spin.y = 360 * Ease(5.6f, 7, beat);
  s.hips.y = -0.06f + 0.035f * Hop(beat);
  s.feetTurn = {kUp * 30.0f * swivel, kUp * 30.0f * swivel};
  s.Feet({0.04f + 0.04f * swivel, 0, 0});
  // Added on top of the glide, so it has to come after the Feet call, which places both feet.
  s.feet[R] += Vec3(0, 0.5f, 0.42f) * kick;
  s.feetTurn[R].x = -60 * kick;
  s.chestTurn = {-14 * kick, 0, -9 * Cos(beat / 4)};
  s.headTurn.y = 22 * Cos(beat / 4);
  s.hands = {Vec3(0.3f, -0.08f - 0.2f * Cos(beat / 4), 0.08f), Vec3(0.3f, -0.08f + 0.2f * Cos(beat / 4), 0.08f)};
  s.mouth = kick;
}

/// Runs on the spot, with the chest jacking.
void House(Stance& s, float beat) {
  for (const int side : {L, R}) {
    const float cycle = beat / 2 + 0.5f * static_cast<float>(side);
    s.feet[side] = {0.02f, 0.27f * Positive(Sin(cycle)), -0.21f * Cos(cycle)};
    s.feetTurn[side].x = 25 * Positive(Sin(cycle));
    // The hand uses plus Cos where the foot of the same side uses minus Cos, so arm and leg swing
    // against each other as in running.
    s.hands[side] = {0.03f, -0.13f, 0.14f + 0.2f * Cos(cycle)};
  }
  s.spin.y = 40 * Sin(beat / 8);
  s.hips.y = -0.1f + 0.07f * Hop(beat);
  s.chestTurn.x = 12 + 11 * Cos(beat);
  // The head follows the chest with a delay of 0.15 beats, which makes the movement look loose.
  s.headTurn.x = -6 + 9 * Cos(beat - 0.15f);
}

/// Cross-steps, then goes over into a spin on the head.
void Break(Stance& s, float beat) {
  // The sign of this wave decides which foot crosses, and its size how far.
  const float cross = Sin(beat / 2);
  s.hips.y = -0.12f + 0.07f * Hop(beat);
  s.hipsTurn.y = 25 * cross;
  s.chestTurn.x = 14;
  s.feet = {Vec3(-0.14f, 0.06f, 0.27f) * Positive(cross), Vec3(-0.14f, 0.06f, 0.27f) * Positive(-cross)};
  // The absolute value opens the arms at each cross, whichever foot makes it.
  s.Hands(Lerp(Vec3(-0.16f, -0.14f, 0.26f), {0.36f, -0.08f, -0.05f}, std::abs(cross)));

  // A second, complete pose for the time spent upside down. It is blended over the steps rather
  // than added, so the footwork fades out as the body goes over.
  Stance inverted;
  inverted.Feet({0.3f, 0.14f, 0});
  inverted.feet[L].z = 0.14f * cross;
  inverted.feet[R].z = -0.14f * cross;
  inverted.Hands({0.38f, 0.12f, 0});
  inverted.smile = inverted.mouth = 1;
  // The first rises as the body goes over and the second as it comes back. Their difference is 1
  // while upside down and 0 otherwise, and serves as the blend weight. Their sum runs from 0
  // through 1 to 2, and serves as the progress of the roll.
  const float over = Ease(3, 3.8f, beat), back = Ease(7.1f, 7.9f, beat);
  s.Blend(inverted, over - back);
  // Assigned after the blend, so the angles are not weakened by it. At beat 5 the sum is 1 and the
  // roll 180 degrees, head down. By beat 7.9 it is 360, upright again, and the two full turns
  // about y have ended at 7.3.
  s.spin = {0, 720 * Ease(3.6f, 7.3f, beat), 180 * (over + back)};
  // The first part raises the body while it is inverted, and the second adds height during the two
  // rolls.
  s.shift.y = 0.6f * (over - back) + 0.25f * Hop(over + back);
}

void Twist(Stance& s, float beat) {
  // Sinks once per dance: low is 0 at beat 0, 1 at beat 4 and 0 again at beat 8. The hips go down
  // from -0.04 to -0.15 on the way, the chest leans from 6 to 20 degrees, and the head tips back
  // by up to 14 to make up for it.
  const float twist = Sin(beat / 2), low = 0.5f - 0.5f * Cos(beat / 8);
  s.hips = {0.04f * twist, -0.04f - 0.11f * low, -0.06f * low};
  s.hipsTurn.y = 36 * twist;
  s.Feet({0.06f, 0, 0});
  s.feetTurn = {kUp * -36.0f * twist, kUp * 36.0f * twist};
  s.chestTurn = {6 + 14 * low, -66 * twist, 0};
  s.headTurn = {-14 * low, 24 * twist, 0};
  s.hands = {Vec3(0.17f + 0.1f * twist, -0.12f, 0.2f), Vec3(0.17f - 0.1f * twist, -0.12f, 0.2f)};
  s.mouth = 0.9f;
  s.smile = low;
}

/// Slow figures of eight with the hips, and an arm that unfolds to either side in turn.
void Rumba(Stance& s, float beat) {
  const float sway = Sin(beat / 2), side = Sin(beat / 8);
  s.hips = {0.09f * sway, -0.04f, 0.04f * Sin(beat)};
  s.hipsTurn = {0, 16 * Cos(beat / 2), 13 * sway};
  s.chestTurn = {-5, -16 * Cos(beat / 2) + 18 * side, -11 * sway};
  s.headTurn = {-6, 22 * side, 6 * side};
  for (const int each : {L, R}) {
    // The factor 0.7 takes the value past both ends, from -0.2 to 1.2. SmoothStep flattens what
    // lies outside 0 to 1, so an arm rests fully open or closed for a while before it moves again.
    // The sign gives the two sides opposite turns.
    const float open = SmoothStep(0.5f + 0.7f * SignOf(each) * side);
    // The last term pushes the hand forward halfway through, so it travels in an arc and not in a
    // straight line.
    s.hands[each] = Lerp(Vec3(-0.14f, -0.2f, 0.22f), {0.34f, 0.2f, 0.02f}, open) + kForward * 0.2f * Hop(open);
    s.feet[each] = Vec3(0.14f, 0.02f, 0.14f) * open;
    s.feetTurn[each] = Vec3(18, 30, 0) * open;
  }
  s.Elbows({1, -0.6f, -0.3f});
  s.blink = 0.55f;
}

/// Rocks like a skittle, with arms like windmills.
void Silly(Stance& s, float beat) {
  const float rock = Sin(beat / 2);
  s.spin.z = 17 * rock;
  s.shift = {-0.1f * rock, 0.1f * Hop(beat), 0};
  // The two feet take opposite halves of the rocking, so one is lifted while the other stays down.
  s.feet = {Vec3(0.26f, 0.18f, 0) * Positive(-rock), Vec3(0.26f, 0.18f, 0) * Positive(rock)};
  s.headTurn = {8 * Cos(beat), 0, -20 * Sin(beat / 2 - 0.12f)};
  // Opposite signs keep the hands half a circle apart.
  s.hands = {Vec3(0.29f, 0.26f * Sin(beat), 0.26f * Cos(beat)), Vec3(0.29f, -0.26f * Sin(beat), -0.26f * Cos(beat))};
  s.Elbows({0, -0.3f, -1});
  s.mouth = 1.3f;
  s.smile = Hop(beat / 4);
}

/// A ripple from one hand through the body to the other.
void Wave(Stance& s, float beat) {
  // Every joint reads the same wave, delayed by 0.16 of a cycle per unit of place. The hands are
  // at -2.4 and 2.4, so the movement needs 4.8 * 0.16, about 0.77 of a cycle, to pass from one to
  // the other. Elbows, chest and head use places in between, which have to stay in order for the
  // ripple to travel.
  const auto ripple = [&](float place) { return Sin(beat / 2 - place * 0.16f); };
  s.Feet({0.1f, 0, 0});
  s.hips = {0.09f * Sin(beat / 4), -0.09f + 0.04f * ripple(0), 0.05f * ripple(1)};
  s.hipsTurn.x = -10 * ripple(1);
  s.chestTurn = {14 * ripple(0.3f), 0, 11 * (ripple(1) - ripple(-1))};
  s.headTurn = {-8 * ripple(0), 0, -9 * (ripple(1.5f) - ripple(-0.5f))};
  for (const int side : {L, R}) {
    s.hands[side] = {0.345f, 0.12f * ripple(SignOf(side) * 2.4f), 0.04f};
    s.elbows[side] = {0, ripple(SignOf(side) * 1.2f), -0.45f};
  }
  s.blink = 1;
}

/// Beak, wings, tail feathers and claps, two beats of each.
void Chick(Stance& s, float beat) {
  const float quick = Hop(2 * beat);
  std::array<Stance, 4> figures;
  // The names are references to the four elements, so filling them in fills the array that is
  // indexed below.
  auto& [beak, wings, tail, claps] = figures;
  beak.Hands({0.14f, 0.08f - 0.06f * quick, 0.28f + 0.08f * quick});
  beak.headTurn.x = 14 * quick;
  beak.mouth = quick;
  wings.Hands({0.02f, -0.13f, 0.12f});
  wings.Elbows({1, -0.9f + 1.9f * quick, -0.3f});
  wings.shift.y = 0.09f * Hop(beat);
  wings.headTurn.x = -12;
  tail.hips = {0.07f * Sin(beat), -0.2f, -0.1f};
  tail.hipsTurn = {28, 24 * Sin(beat), 0};
  tail.headTurn = {-24, -16 * Sin(beat), 0};
  tail.Hands({0.14f, -0.26f, -0.22f});
  claps.Hands({-0.2f + 0.28f * Hop(beat), -0.06f, 0.3f});
  claps.hips.y = -0.05f + 0.04f * Hop(beat);
  claps.headTurn.z = 12 * Sin(beat / 2);
  claps.smile = claps.mouth = 1;
  // At beat 8 this gives 4, which the remainder brings back to the first figure.
  const int figure = static_cast<int>(beat / 2);
  s = figures[figure % 4];
  // Each figure gives way to the next during the last 0.3 of its two beats. At beat 3.85 the
  // position within the pair is 1.85, halfway through the change from wings to tail. The last
  // change leads from the claps to the beak, where the dance begins.
  s.Blend(figures[(figure + 1) % 4], Ease(1.7f, 2, Repeat(beat, 2)));
}

/// Quick, quick, slow: forward on the left, back on the right, holding a partner who is not there.
void Salsa(Stance& s, float beat) {
  const float forth = Bump(0, 3, beat), back = Bump(4, 7, beat), sway = Sin(beat / 2);
  // The left foot goes forward during beat 0 to 1, stays there, and returns from 2 to 3, lifted
  // for each move. The right foot does the same backwards, four beats later.
  s.feet[L] = {0, 0.07f * (Bump(0, 1, beat) + Bump(2, 3, beat)), 0.3f * (Ease(0, 1, beat) - Ease(2, 3, beat))};
  s.feet[R] = {0, 0.07f * (Bump(4, 5, beat) + Bump(6, 7, beat)), -0.3f * (Ease(4, 5, beat) - Ease(6, 7, beat))};
  s.spin.y = 50 * Sin(beat / 8);
  s.hips = {0.055f * sway, -0.055f, 0.15f * (forth - back)};
  s.hipsTurn = {0, 22 * (forth + back), 9 * sway};
  s.chestTurn = {-6 * forth + 8 * back, -14 * (forth + back) + 7 * Sin(beat), -11 * sway};
  // Reads the spin set above, so it has to follow it. With the body turned by 50 degrees the head
  // turns back by 30.
  s.headTurn = {-5, -0.6f * s.spin.y, 0};
  s.hands = {Vec3(0.26f, 0.17f + 0.04f * sway, 0.17f),
             Vec3(-0.07f + 0.06f * Cos(beat / 2), -0.11f + 0.06f * sway, 0.3f)};
  s.Elbows({1, -0.7f, 0});
  s.mouth = 0.7f;
}

/// Snaps into a new set of right angles on every beat.
void Robot(Stance& s, float beat) {
  // Offsets of a hand, with x counted outwards on either side, so the same value serves the left
  // and the right.
  constexpr Vec3 kAhead{0, -0.2f, 0.2f}, kRaised{0.27f, 0.18f, 0.06f}, kDropped{0.2f, -0.2f, 0}, kStraight{0.4f, 0, 0};
  constexpr struct {
    Vec3 left, right;
    float bow, turn, look;
  } kHolds[] = {{kAhead, kAhead, 0, 0, 0},        {kAhead, kAhead, 0, 50, -50},    {kRaised, kDropped, 0, 0, -45},
                {kDropped, kRaised, 0, 0, 45},    {kStraight, kStraight, 0, 0, 0}, {kAhead, kStraight, 0, -50, 50},
                {kDropped, kDropped, 40, -25, 0}, {kRaised, kRaised, -6, 0, 0}};
  // Builds the whole pose for one beat. The index wraps round the table, and as the table has
  // eight rows, beat 8 gives the same pose as beat 0, including the knees, which bend on odd
  // beats.
  const auto hold = [&](int index) {
    const auto& [left, right, bow, turn, look] = kHolds[index % std::size(kHolds)];
    Stance held;
    held.hands = {left, right};
    for (const int side : {L, R}) {
      if (held.hands[side] != kAhead) held.elbows[side] = {1, 0, -0.2f};
    }
    held.Feet({0.07f, 0, 0});
    held.hips.y = index % 2 ? -0.07f : -0.01f;
    held.chestTurn = {bow, turn, 0};
    held.headTurn.y = look;
    return held;
  };
  s = hold(static_cast<int>(beat));
  // The pose is held for three quarters of a beat and then moves evenly to the next. At beat 2.875
  // it is halfway from the third hold to the fourth. The blink comes afterwards because the pose
  // above replaces the whole stance.
  s.Blend(hold(static_cast<int>(beat) + 1), InverseLerp(0.75f, 1, Repeat(beat, 1)));
  s.blink = 0.7f;
}

/// Heel and toe under a still body, with the hands behind the back.
void Step(Stance& s, float beat) {
  // Divides four beats into heel, toe, heel and a jump with a click, one beat each.
  const float count = Repeat(beat, 4), heel = Bump(0, 1, count) + Bump(2, 3, count), toe = Bump(1, 2, count);
  const float click = Bump(3, 4, count);
  s.shift.y = 0.05f * Hop(2 * beat) + 0.24f * click;
  s.hips.y = -0.04f;
  s.feet[R] = Vec3(0.14f, 0.06f, 0.24f) * heel + Vec3(-0.16f, 0.16f, 0.14f) * toe + Vec3(0.2f, 0.14f, 0) * click;
  s.feet[L] = Vec3(-0.26f, 0.1f, 0) * click;
  s.feetTurn[R] = Vec3(-40, 25, 0) * heel + Vec3(50, 40, 0) * toe;
  s.chestTurn.z = 5 * heel - 12 * click;
  s.headTurn = {4 * heel, 16 * heel, 0};
  s.Hands({-0.1f, -0.26f, -0.2f});
  s.Elbows({1, 0, -0.3f});
  s.smile = s.mouth = click;
  // The second four beats repeat the first on the other foot. This has to stay the last step,
  // since it flips what has been set so far. The change falls between two moves, so the feet do
  // not jump.
  if (beat >= 4) s.Mirror();
}

/// Bounces with both hands in the air, and sways them from side to side.
void Handup(Stance& s, float beat) {
  const float bounce = Hop(beat), sway = Sin(beat / 4);
  // The threshold of 0.3 separates air from ground. Above it the body rises and the feet tuck up,
  // and below it the hips drop to bend the knees, by 0.09 at the lowest. The two do not overlap.
  s.shift.y = 0.22f * Positive(bounce - 0.3f);
  s.hips = {-0.04f * sway, -0.3f * Positive(0.3f - bounce), 0};
  s.Feet({0.04f, 0.08f * Positive(bounce - 0.3f), 0});
  s.chestTurn = {-4, 0, -15 * sway};
  s.headTurn = {-12 + 8 * Cos(beat), 0, -4 * sway};
  s.Hands(Lerp(Vec3(0.28f, 0.12f, 0.12f), {0.3f, 0.28f, 0.1f}, bounce));
  s.Elbows({1, -1, 0});
  s.smile = s.mouth = 1;
}

// The position in this list is also the number passed to DanceBeat, so moving a dance gives it
// another tempo. A row too many fails to compile, but a missing one would leave an empty entry.
constexpr std::pair<const char*, void (*)(Stance&, float)> kDances[kDanceCount] = {
    {"danceSoul", Soul},   {"danceHouse", House}, {"danceBreak", Break}, {"danceTwist", Twist},
    {"danceRumba", Rumba}, {"danceSilly", Silly}, {"danceWave", Wave},   {"danceChick", Chick},
    {"danceSalsa", Salsa}, {"danceRobot", Robot}, {"danceStep", Step},   {"danceHandup", Handup},
};

}  // namespace

std::vector<AnimationClipPtr> MakeDances() {
  std::vector<AnimationClipPtr> clips;
  for (int index = 0; const auto& [name, dance] : kDances) {
    // The length is eight times the beat of this dance: a beat of 0.5 gives a clip of 4. Dances
    // differ in speed through this alone, as their functions see the same range of 0 to 8.
    clips.push_back(MakeAvatarMotion(name, kBeats * DanceBeat(index++), true,
                                     [&](Stance& s, float phase) { dance(s, phase * kBeats); }));
  }
  return clips;
}

}  // namespace vorn
