/*
 * Builds small decorations out of cones, boxes and polygons, added to a model or kit that the
 * caller passes in. Sheet is the base of the cloth shapes: Awning and Canopy cut their surface
 * into stripes and hand them to it. Signboard stacks a board and its text in thin steps so that
 * neither lies in the plane behind it.
 */
#include "content/city/ornaments.h"

#include "content/modelling/lettering.h"

namespace vorn {

using namespace palette;

void Flower(Model& model, Vec3 ground, Color color) {
  model.Cone(ground, 0.05f, 0, 0.1f, kLeaf, 3).Cone(ground + kUp * 0.06f, 0, 0.045f, 0.04f, Neon(color, 0.25f), 4);
}

void Railing(SceneryKit& kit, float length, Paint paint) {
  constexpr float kHeight = 0.3f;
  const int posts = static_cast<int>(length / 0.8f);
  kit.fine.Box(kUp * kHeight, {length, 0.03f, 0.04f}, paint).Box(kUp * 0.16f, {length, 0.015f, 0.015f}, paint.color);
  // Posts stand in the middle of equal shares: length 2 gives 2 posts, at -0.5 and 0.5. Below 0.8
  // there are none.
  for (int post = 0; post < posts; ++post) {
    kit.fine.Box({length * ((post + 0.5f) / posts - 0.5f), 0, 0}, {0.035f, kHeight, 0.035f}, paint.color);
  }
  kit.Obstacle({}, {length, kHeight + 0.1f, 0.08f});
}

void Sheet(Model& model, std::vector<Vec3> corners, Paint paint) {
  model.Polygon(corners, paint);
  // A polygon shows one face, so the reversed order supplies the other.
  std::ranges::reverse(corners);
  model.Polygon(corners, paint);
}

void Awning(Model& model, Vec3 top, float width, float reach, Color color) {
  constexpr int kStripes = 7;
  const Vec3 across = kRight * width / float{kStripes}, out{0, -0.45f * reach, -reach}, hem = kUp * -0.06f;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // Stripe 0 starts at -3.5 stripes, the left end; with an odd count both ends get `color`.
    const Vec3 left = top + across * (stripe - kStripes / 2.0f), right = left + across;
    const Paint paint = Neon(stripe % 2 ? kSnow : color, 0.25f);
    Sheet(model, {left, right, right + out, left + out}, paint);
    model.Polygon(std::array{left + out, right + out, right + out + hem, left + out + hem}, paint);
  }
}

void Canopy(Model& model, Vec3 rim, float radius, float height, Color color) {
  // Must be even, or two panels of one colour would meet where the ring closes.
  constexpr int kPanels = 8;
  const auto edge = [&](int i) { return rim + Euler(0, 360.0f * i / kPanels, 0) * kForward * radius; };
  for (int i = 0; i < kPanels; ++i) Sheet(model, {edge(i), edge(i + 1), rim + kUp * height}, i % 2 ? kSnow : color);
}

void Signboard(SceneryKit& kit, std::string_view text, Vec3 center, Vec2 size, Color color) {
  const Vec3 face = center - kForward * 2.0f * SceneryKit::kCoat;
  kit.trim.Decal(face, size, Neon(color, 0.6f));
  Lettering(kit.fine, text, face - kForward * SceneryKit::kCoat, std::min(size.x, size.y) * 0.62f, Neon(kWhite),
            {.downward = size.y > size.x});
}

}  // namespace vorn
