/*
 * Paints a world on the CPU: the sky, then the ground, the plots and the placed buildings. View
 * turns world points into pixels with a depth, and PaintMesh() does so for a whole mesh and passes
 * its triangles, each in one flat colour, to a SoftwarePainter. All meshes share that painter and
 * so its depth buffer, which settles what hides what without sorting.
 */
#include "content/my_world/my_world_picture.h"

#include "backend/records/my_world.h"
#include "content/modelling/software_painter.h"
#include "content/my_world/my_world_models.h"
#include "platform/render/mesh.h"
#include "voxel/palette_material.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr Vec3 kToSun{-0.3f, 0.75f, -0.59f};
constexpr Color kSkyTop = Color::Hex(0x7FBFF2), kSkyLow = Color::Hex(0xDDF0FF);
constexpr Color kNoColour = Color::Hex(0xD8D8D8);
constexpr float kNear = 0.3f;

/// The thumbnail camera's view: from the world into pixels, with the distance along its axis as depth.
class View {
 public:
  View() {
    forward = Normalized(kMyWorldThumbnailTarget - kMyWorldThumbnailEye);
    right = Normalized(glm::cross(Vec3(0, 1, 0), forward));
    up = glm::cross(forward, right);
    // Pixels per unit of sideways distance at depth 1: 270 / tan(22.5 degrees), about 652. At the
    // target, some 26.9 away, one unit covers about 24 pixels.
    focal = kMyWorldPictureSize.y / 2.0f / std::tan(glm::radians(kMyWorldThumbnailFieldOfView) / 2);
  }

  /// Nothing for a point too near or behind the camera.
  std::optional<Vec3> Pixel(Vec3 point) const {
    const Vec3 relative = point - kMyWorldThumbnailEye;
    const float depth = glm::dot(relative, forward);
    // Dividing by a depth near 0 would throw the point far off, and behind the camera it would
    // flip it.
    if (depth < kNear) return std::nullopt;
    return Vec3(kMyWorldPictureSize.x / 2.0f + glm::dot(relative, right) / depth * focal,
                kMyWorldPictureSize.y / 2.0f + glm::dot(relative, up) / depth * focal, depth);
  }

  const Vec3& Forward() const { return forward; }

 private:
  Vec3 forward, right, up;
  float focal = 1;
};

/// Lit by the day's sun from whichever side the camera sees.
Color32 Lit(Color color, Vec3 a, Vec3 b, Vec3 c, const View& view) {
  Vec3 normal = Normalized(glm::cross(b - a, c - a));
  // Turned to face the camera, so the light does not depend on a mesh's winding.
  if (glm::dot(normal, view.Forward()) > 0) normal = -normal;
  // Runs from 0.72 away from the sun to 1.04 straight at it; level ground gets about 0.96.
  return color.Shaded(0.72f + 0.32f * std::max(glm::dot(normal, Normalized(kToSun)), 0.0f));
}

void PaintMesh(SoftwarePainter& painter, const View& view, const MeshData& mesh, const Mat4& pose,
               const std::vector<Color>& colours) {
  std::vector<std::optional<Vec3>> pixels;
  std::vector<Vec3> points;
  pixels.reserve(mesh.positions.size());
  points.reserve(mesh.positions.size());
  for (const Vec3& position : mesh.positions)
    pixels.push_back(view.Pixel(points.emplace_back(pose * Vec4(position, 1))));
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // One corner too near drops the whole triangle, as nothing is clipped against the near plane.
    if (!pixels[a] || !pixels[b] || !pixels[c]) continue;
    // The first corner's colour stands for the triangle. Meshes with too few colours fall back to
    // grey.
    const Color colour = a < colours.size() ? colours[a] : kNoColour;
    if (colour.a < 0.05f) continue;
    painter.Triangle(*pixels[a], *pixels[b], *pixels[c], Lit(colour, points[a], points[b], points[c], view));
  }
}

std::vector<Color> ColoursOf(const MeshData& mesh) {
  std::vector<Color> colours;
  colours.reserve(mesh.colors.size());
  for (const Color32 colour : mesh.colors) colours.push_back(colour.ToColor());
  return colours;
}

void PaintModel(SoftwarePainter& painter, const View& view, const SceneryModel& model, const Mat4& pose) {
  for (const SceneryModel::Part& part : model.parts) {
    // Pools of lamplight show only at night.
    if (!part.mesh || part.surface == SceneryModel::Surface::LightPool) continue;
    const MeshData& mesh = part.mesh->Data();
    PaintMesh(painter, view, mesh, pose, ColoursOf(mesh));
  }
}

}  // namespace

Image PaintMyWorld(int look, std::span<const PaintedBuilding> buildings) {
  Image picture(kMyWorldPictureSize.x, kMyWorldPictureSize.y, {}, PixelFormat::Rgb);
  for (int y = 0; y < picture.Height(); ++y) {
    // Row 0 is the foot of the picture, as in View::Pixel(), so the pale colour comes first.
    const Color32 sky = kSkyLow + (kSkyTop - kSkyLow) * (static_cast<float>(y) / picture.Height());
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = sky;
  }
  const View view;
  SoftwarePainter painter(picture);
  PaintModel(painter, view, MyWorldGroundModel(look), Mat4(1));
  for (int slot = 0; slot < kMyWorldSlotsPerType; ++slot) {
    PaintModel(painter, view, MyWorldPlotModel(look), glm::translate(Mat4(1), MyWorldSlotPosition(slot)));
  }
  for (const PaintedBuilding& placed : buildings) {
    if (!placed.building || placed.slot < 0 || placed.slot >= kMyWorldSlotsPerType) continue;
    const OptimizedVoxelData& building = *placed.building;
    std::vector<Color> colours;
    colours.reserve(building.vertices.size());
    // Looked up by vertex index in PaintMesh(), so ToMeshData() has to keep the building's vertex
    // order.
    for (const auto& vertex : building.vertices) colours.push_back(building.palette[vertex.colour].ToColor());
    // Read from the right: the building turns about its own origin, then moves to its slot. The
    // other way round it would swing about the middle of the world.
    const Mat4 pose = glm::translate(Mat4(1), MyWorldSlotPosition(placed.slot)) * glm::mat4_cast(placed.rotation);
    PaintMesh(painter, view, ToMeshData(building, VornVoxelObject::kVoxelSize), pose, colours);
  }
  return picture;
}

}  // namespace vorn
