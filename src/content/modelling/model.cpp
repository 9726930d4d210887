/*
 * Turns simple solids into one triangle mesh. Most solids become level rings of corners, bottom
 * first; Loft joins the rings with quads, and Polygon gives each face its own vertices and normal,
 * so edges look sharp. Turned writes its vertices itself and shares them between faces, for smooth
 * round forms. Corners pass through `transform`, which At changes for the length of a callback, so
 * placements nest. Corner order decides which way a face looks, and rings, walls and mirroring all
 * depend on it.
 */
#include "content/modelling/model.h"

namespace vorn {
namespace {

using Ring = std::vector<Vec3>;

/// With `cut`, each corner becomes two.
Ring Rectangle(Vec3 center, Vec2 size, std::optional<float> cut = {}) {
  // Goes round in the same sense as Circle, which makes a ring used as a face look up and Loft's
  // walls look outward.
  constexpr std::array<std::pair<float, float>, 4> kCorners = {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  Ring ring;
  for (const auto& [x, z] : kCorners) {
    const Vec3 corner = center + Vec3(x * size.x, 0, z * size.y) * 0.5f;
    if (!cut) {
      ring.push_back(corner);
      continue;
    }
    const Vec3 alongX = corner - kRight * x * *cut;
    const Vec3 alongZ = corner - kForward * z * *cut;
    // The point on the edge just walked comes first; the other order would make the outline cross
    // itself. A cut of 0 gives pairs of equal points, which keeps the count at eight for SoftBox.
    ring.push_back(x == z ? alongX : alongZ);
    ring.push_back(x == z ? alongZ : alongX);
  }
  return ring;
}

Ring Circle(Vec3 center, Vec2 radii, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ring.push_back(center + Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
  }
  return ring;
}

/// A Circle pushed out toward its corners, which reaches exactly to its radii.
Ring Squircle(Vec3 center, Vec2 radii, int sides, float squareness) {
  // Squareness 0 leaves a value alone, and larger ones pull it towards 1: with 0.5, 0.25 becomes
  // 0.5.
  const auto push = [&](float value) { return std::copysign(std::pow(std::abs(value), 1 - squareness), value); };
  // The largest z on the unit ring is cos(pi / sides), 0.966 for 12 sides, so this stretches the
  // ring until it touches the radius.
  radii /= push(std::cos(kPi / static_cast<float>(sides)));
  Ring ring = Circle({}, Vec2(1), sides);
  for (Vec3& point : ring) point = center + Vec3(push(point.x) * radii.x, 0, push(point.z) * radii.y);
  return ring;
}

}  // namespace

Model& Model::Polygon(std::span<const Vec3> corners, Paint paint, std::span<const float> shades) {
  constexpr float kSamePoint = 1e-6f;
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  // Tapered solids have corners that fall together, and faces with nothing left.
  std::vector<std::pair<Vec3, float>> points;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Only the last of a run of equal corners stays. The test comes before the transform, so a
    // small scale can't merge corners.
    if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) < kSamePoint) continue;
    points.emplace_back(TransformPoint(transform, corners[i]), shades.empty() ? 1 : shades[i]);
  }
  // A mirroring transform flips the winding, and this flips it back.
  if (mirrored) std::ranges::reverse(points);
  Vec3 normal;
  for (size_t i = 2; i < points.size(); ++i) {
    normal += glm::cross(points[i - 1].first - points[0].first, points[i].first - points[0].first);
  }
  // Too few corners are left, or they enclose no area. Nothing has been written yet, so the mesh
  // stays consistent.
  if (normal == Vec3()) return *this;

  const auto first = static_cast<uint32_t>(data.positions.size());
  for (const auto& [position, shade] : points) {
    data.positions.push_back(position);
    data.normals.push_back(glm::normalize(normal));
    data.colors.emplace_back(paint.color.Shaded(shade));
    data.glows.emplace_back(paint.glow);
  }
  Skin(first);
  for (uint32_t i = 2; i < points.size(); ++i)
    data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
  return *this;
}

// A mesh without bones keeps no weights. Once a bone has been used, the list must match the
// positions one to one: earlier vertices get default weights, and later ones with no bone go to
// bone 0.
void Model::Skin(size_t first) {
  if (bone < 0 && data.boneWeights.empty()) return;
  data.boneWeights.resize(first);
  data.boneWeights.resize(data.positions.size(), {.bones = {static_cast<uint8_t>(std::max(bone, 0))}});
}

// Needs at least one ring, bottom first, all with equally many corners. Wall shades run from
// footShade at the first ring to full colour at the last.
Model& Model::Loft(std::span<const Ring> rings, Paint paint) {
  const auto shade = [&](const Ring& ring) {
    return Lerp(footShade, 1.0f, InverseLerp(rings.front()[0].y, rings.back()[0].y, ring[0].y));
  };
  for (size_t level = 0; level + 1 < rings.size(); ++level) {
    const Ring& low = rings[level];
    const Ring& high = rings[level + 1];
    const std::array shades = {shade(low), shade(low), shade(high), shade(high)};
    for (size_t i = 0; i < low.size(); ++i) {
      const size_t next = (i + 1) % low.size();
      Polygon(std::array{low[i], low[next], high[next], high[i]}, paint, shades);
    }
  }
  const auto isAboveGround = [&](Vec3 corner) { return TransformPoint(transform, corner).y > groundLevel; };
  // The bottom face is left out when its whole ring is at or below the ground. Its corners are
  // reversed to make it look down.
  if (undersides && std::ranges::any_of(rings.front(), isAboveGround))
    Polygon(Ring(rings.front().rbegin(), rings.front().rend()), {paint.color.Shaded(footShade), paint.glow});
  return Polygon(rings.back(), paint);
}

Model& Model::Box(Vec3 base, Vec3 size, Paint paint) { return Taper(base, size, {size.x, size.z}, paint); }

Model& Model::SoftBox(Vec3 base, Vec3 size, float bevel, Paint paint) {
  // A bevel of more than half a side would turn the shrunken end rings inside out.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  const Vec2 plan{size.x, size.z};
  return Loft(std::array{Rectangle(base, plan - 2 * bevel, 0), Rectangle(base + kUp * bevel, plan, bevel),
                         Rectangle(base + kUp * (size.y - bevel), plan, bevel),
                         Rectangle(base + kUp * size.y, plan - 2 * bevel, 0)},
              paint);
}

Model& Model::Taper(Vec3 base, Vec3 size, Vec2 topSize, Paint paint, Vec2 topShift) {
  return Loft(
      std::array{Rectangle(base, {size.x, size.z}), Rectangle(base + Vec3(topShift.x, size.y, topShift.y), topSize)},
      paint);
}

Model& Model::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides) {
  return Cone(base, radius, radius, height, paint, sides);
}

Model& Model::Cone(Vec3 base, float radius, float topRadius, float height, Paint paint, int sides) {
  return Loft(std::array{Circle(base, Vec2(radius), sides), Circle(base + kUp * height, Vec2(topRadius), sides)},
              paint);
}

Model& Model::Ball(Vec3 center, Vec3 radii, Paint paint, int sides) {
  const int levels = std::max(sides / 2, 2);
  std::vector<Ring> rings;
  for (int level = 0; level < levels; ++level) {
    const float angle = kPi * (static_cast<float>(level) + 0.5f) / static_cast<float>(levels);
    // Dividing by the end ring's cosine puts the first and last rings exactly at radii.y, as small
    // flat faces and not points.
    const float height = -std::cos(angle) / std::cos(kPi / 2 / static_cast<float>(levels));
    rings.push_back(Circle(center + kUp * radii.y * height, Vec2(radii.x, radii.z) * std::sin(angle), sides));
  }
  return Loft(rings, paint);
}

Model& Model::Turned(Vec3 base, const std::vector<Contour>& contours, Paint paint, int sides, float squareness) {
  const auto centerOf = [&](const Contour& contour) { return base + Vec3(0, contour.y, contour.z); };
  // With a point at either end, so that every contour has two neighbours to lean its normals by.
  std::vector<Ring> rings{Ring(sides, centerOf(contours.front()))};
  for (const Contour& contour : contours)
    rings.push_back(Squircle(centerOf(contour), contour.radii, sides, squareness));
  rings.emplace_back(sides, centerOf(contours.back()));

  const size_t first = data.positions.size();
  // Keeps normals square to the surface under unequal scales.
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
  const auto addRing = [&](size_t level) {
    const Ring& ring = rings[level + 1];
    const float shade = Lerp(footShade, 1.0f, InverseLerp(contours.front().y, contours.back().y, contours[level].y));
    for (int i = 0; i < sides; ++i) {
      const Vec3 up = Normalized(ring[i] - rings[level][i]) + Normalized(rings[level + 2][i] - ring[i]);
      Vec3 normal = Normalized(glm::cross(Normalized(ring[(i + 1) % sides] - ring[(i + sides - 1) % sides]), up));
      // A ring shrunk to a point has no tangent, so its normal is straight down at the foot and up
      // elsewhere.
      if (normal == Vec3()) normal = level == 0 ? -kUp : kUp;
      data.positions.push_back(TransformPoint(transform, ring[i]));
      data.normals.push_back(glm::normalize(turnNormal * normal));
      data.colors.emplace_back(paint.color.Shaded(shade));
      data.glows.emplace_back(paint.glow);
    }
    return static_cast<uint32_t>(data.positions.size() - sides);
  };
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vec3>& at = data.positions;
    if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
    data.indices.insert(data.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  };

  uint32_t low = addRing(0);
  // Wound against the top's fan, to look down. Unlike Loft, this closes the foot whatever
  // `undersides` says.
  for (int i = 2; i < sides; ++i) addTriangle(low, low + i, low + i - 1);
  for (size_t level = 0; level + 1 < contours.size(); ++level) {
    // A second ring at the same height carries the new colour; with one shared ring the two
    // colours would blend across a band. The colour holds for the contours above until another
    // replaces it.
    if (contours[level].color) {
      paint.color = *contours[level].color;
      low = addRing(level);
    }
    const uint32_t high = addRing(level + 1);
    for (int i = 0; i < sides; ++i) {
      const int next = (i + 1) % sides;
      addTriangle(low + i, low + next, high + next);
      addTriangle(low + i, high + next, high + i);
    }
    low = high;
  }
  for (int i = 2; i < sides; ++i) addTriangle(low, low + i - 1, low + i);
  Skin(first);
  return *this;
}

// Takes its levels as Ball does, but is smooth. Its end rings aren't stretched, so with 12 sides
// it reaches only 0.966 of radii.y.
Model& Model::Orb(Vec3 center, Vec3 radii, Paint paint, int sides) {
  const int levels = std::max(sides / 2, 2);
  std::vector<Contour> contours;
  for (int level = 0; level < levels; ++level) {
    const float angle = kPi * (static_cast<float>(level) + 0.5f) / static_cast<float>(levels);
    contours.push_back({-std::cos(angle) * radii.y, Vec2(radii.x, radii.z) * std::sin(angle)});
  }
  return Turned(center, contours, paint, sides);
}

Model& Model::Beam(Vec3 from, Vec3 to, float thickness, Paint paint) {
  // The quarter turn lays the box's upright axis on +z, and LookRotation then takes +z along the
  // beam. The ends must differ to give a direction.
  const Vec3 turn = ToEuler(LookRotation(to - from) * Euler(90, 0, 0));
  return At(from, turn, [&] { Box({}, {thickness, glm::distance(from, to), thickness}, paint); });
}

Model& Model::Patch(Vec3 center, Vec2 size, Paint paint) { return Polygon(Rectangle(center, size), paint); }

Model& Model::Decal(Vec3 center, Vec2 size, Paint paint) {
  Ring corners = Rectangle({}, size);
  // Moving z into y keeps the corner order, and so turns the upward face to -z.
  for (Vec3& corner : corners) corner = center + Vec3(corner.x, corner.z, 0);
  return Polygon(corners, paint);
}

Model& Model::Oval(Vec3 center, Vec2 radii, Paint paint, int sides) {
  Ring corners = Circle({}, radii, sides);
  for (Vec3& corner : corners) corner = center + Vec3(corner.x, corner.z, 0);
  return Polygon(corners, paint);
}

Model& Model::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale, const std::function<void()>& build) {
  // Multiplying on the right puts the new frame inside the current one, which is kept and put back
  // after the build.
  const Mat4 outer = std::exchange(transform, transform * Compose(position, Euler(eulerDegrees), scale));
  build();
  transform = outer;
  return *this;
}

// Runs `build` twice, so it shouldn't count or change state of its own. The second run's negative
// scale is what Polygon and Turned test the determinant for.
Model& Model::Mirrored(const std::function<void()>& build) {
  build();
  return At({}, {}, {-1, 1, 1}, build);
}

Model& Model::Around(int count, const std::function<void(int)>& build) {
  for (int i = 0; i < count; ++i)
    At({}, kUp * (360.0f * static_cast<float>(i) / static_cast<float>(count)), [&] { build(i); });
  return *this;
}

}  // namespace vorn
