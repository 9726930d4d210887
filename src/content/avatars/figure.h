#pragma once

#include "content/avatars/skeleton.h"
#include "content/modelling/model.h"

namespace vorn {

/// A Model with the shapes that bodies, hair and clothes have in common. All is modelled round the resting skeleton.
class Figure : public Model {
 public:
  Figure() { footShade = 0.88f; }

  /// What `build` adds follows that bone.
  Figure& On(int followed, const std::function<void()>& build);
  /// What `build` adds on the right, and its mirror image; each follows its own side's twin of `leftBone`.
  Figure& OnBoth(skeleton::Bone leftBone, const std::function<void()>& build);
  /// Both arms, or both legs, through contours at their true heights. They bend at the elbow or knee.
  Figure& Arms(const std::vector<Contour>& contours, Color color);
  Figure& Legs(const std::vector<Contour>& contours, Color color);
  /// Hangs from the hips, and gives way to the thighs. It adds its own waist above the last contour.
  Figure& Skirt(std::vector<Contour> contours, Color color);

  /// Swells and ends in a point: a lock of hair, a leaf, a ribbon. `girth` is its half width and half thickness.
  Figure& Lock(Vec3 from, Vec3 to, Vec2 girth, Color color, float turn = 0);
  /// Decals that `build` adds round the origin are seen from the front at `position`, `turn` degrees to the right.
  Figure& Facing(Vec3 position, float turn, const std::function<void()>& build);
  /// A decal: a line that curves down by `sag` in the middle.
  Figure& Arc(Vec3 center, float halfWidth, float sag, float thickness, Color color);
  /// A decal.
  Figure& Heart(Vec3 center, float size, Color color);

 private:
  Figure& Limbs(skeleton::Bone upper, skeleton::Bone lower, const std::vector<Contour>& contours, Color color);
  /// Hands each vertex from `first` on partly over to the bone that `share` names, by as much as it says.
  void Share(size_t first, const std::function<std::pair<int, float>(Vec3)>& share);
};

}  // namespace vorn
