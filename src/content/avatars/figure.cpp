/*
 * Adds shared body and clothing shapes to a model and decides which bones the new vertices follow.
 * On sets the current bone while a callback builds and then puts the outer one back, so calls can
 * nest. Limbs and Skirt note the vertex count, build, and then let Share blend what was added with
 * a second bone.
 */
#include "content/avatars/figure.h"

namespace vorn {

using namespace skeleton;

Figure& Figure::On(int followed, const std::function<void()>& build) {
  const int outer = std::exchange(bone, followed);
  build();
  bone = outer;
  return *this;
}

Figure& Figure::OnBoth(Bone leftBone, const std::function<void()>& build) {
  // The right twin is leftBone + 1. A negative x scale mirrors the same shape for the left.
  for (const int side : {kLeft, kRightSide}) On(leftBone + side, [&] { At({}, {}, {SignOf(side), 1, 1}, build); });
  return *this;
}

void Figure::Share(size_t first, const std::function<std::pair<int, float>(Vec3)>& share) {
  for (size_t i = first; i < Data().positions.size(); ++i) {
    const auto [other, weight] = share(Data().positions[i]);
    BoneWeights& skin = Data().boneWeights[i];
    // Below full weight the other bone takes slot 1: a weight of 0.25 leaves 0.75 with the first.
    // At full weight it replaces slot 0, which Physique::Fit shapes by.
    skin.bones[weight < 1 ? 1 : 0] = static_cast<uint8_t>(other);
    if (weight < 1) skin.weights = {1 - weight, weight, 0, 0};
  }
}

Figure& Figure::Limbs(Bone upper, Bone lower, const std::vector<Contour>& contours, Color color) {
  constexpr float kBendZone = 0.04f;
  constexpr int kSides = 6;
  const Vec3 joint = JointOf(lower + kRightSide).position;
  const size_t first = Data().positions.size();
  OnBoth(upper, [&] { Turned(kRight * joint.x, contours, color, kSides); });
  // The bend is spread 0.04 either side of the joint. With the knee at 0.34, a point at 0.38 stays
  // with the thigh, 0.34 is shared equally and 0.30 is all shin.
  Share(first, [&](Vec3 point) {
    return std::pair(lower + (point.x > 0), InverseLerp(joint.y + kBendZone, joint.y - kBendZone, point.y));
  });
  return *this;
}

Figure& Figure::Arms(const std::vector<Contour>& contours, Color color) {
  return Limbs(kArm, kForearm, contours, color);
}

Figure& Figure::Legs(const std::vector<Contour>& contours, Color color) {
  return Limbs(kThigh, kShin, contours, color);
}

Figure& Figure::Skirt(std::vector<Contour> contours, Color color) {
  constexpr float kWaist = 0.66f, kFullGive = 0.42f;
  // It goes in under the top in one short step, or the two would meet in a ragged line.
  const float top = contours.back().y, hem = contours.front().y;
  contours.insert(contours.end(), {{top + 0.055f, {0.215f, 0.16f}}, {top + 0.15f, {0.15f, 0.13f}}});
  // It is hollow, with a dark lining.
  const Color lining = contours[1].color.value_or(color).Shaded(0.7f);
  contours.front().color = color;
  // This ring lies inside, so the outline runs from there down to the hem and then up the outside.
  contours.insert(contours.begin(), {0.52f, Vec2(0.05f)});
  const size_t first = Data().positions.size();
  On(kHips, [&] { Turned({}, contours, lining, 12, 0.15f); });

  // A long skirt leaves the legs more room, and only the front is pushed by the knees.
  const float give = Lerp(0.45f, 0.85f, InverseLerp(0.15f, 0.39f, hem));
  // With the hem at 0.27, a front point 0.54 high gives 0.65 * 1 * 0.5 = 0.325 to its thigh and
  // leaves the rest with the hips.
  Share(first, [&](Vec3 point) {
    const float ahead = Lerp(0.45f, 1, InverseLerp(-0.2f, 0.1f, point.z));
    return std::pair(kThigh + (point.x > 0), give * ahead * InverseLerp(kWaist, kFullGive, point.y));
  });
  return *this;
}

Figure& Figure::Lock(Vec3 from, Vec3 to, Vec2 girth, Color color, float turn) {
  const float length = glm::distance(from, to);
  const Quat facing = AngleAxis(turn, kUp);
  // Built from the tip, which the foot shade then darkens.
  At(to, ToEuler(FromToRotation(kUp, from - to) * facing),
     [&] { Turned({}, {{0, {}}, {length * 0.45f, girth}, {length, girth * 0.6f}}, color, 4); });
  return *this;
}

Figure& Figure::Facing(Vec3 position, float turn, const std::function<void()>& build) {
  // At turn 0 the half turn makes -z inside build point out of the face, and +x toward the model's
  // -x.
  At(position, kUp * (180 + turn), build);
  return *this;
}

Figure& Figure::Arc(Vec3 center, float halfWidth, float sag, float thickness, Color color) {
  constexpr int kPieces = 4;
  const auto edge = [&](int step, float side) {
    const float x = 2.0f * static_cast<float>(step) / kPieces - 1;
    // A sag of 0.026 lifts the ends by 0.013 and lowers the middle by 0.013. A negative one arches
    // upward.
    return center + Vec3(x * halfWidth, sag * (x * x - 0.5f) + side * thickness / 2, 0);
  };
  for (int i = 0; i < kPieces; ++i)
    Polygon(std::array{edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)}, color);
  return *this;
}

Figure& Figure::Heart(Vec3 center, float size, Color color) {
  constexpr Vec3 kHalf[] = {{0, -1, 0},      {0, 0.45f, 0}, {0.3f, 0.8f, 0},
                            {0.7f, 0.8f, 0}, {1, 0.45f, 0}, {0.9f, -0.05f, 0}};
  At(center, {}, Vec3(size), [&] { Mirrored([&] { Polygon(kHalf, color); }); });
  return *this;
}

}  // namespace vorn
