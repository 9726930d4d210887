#pragma once

#include <optional>

#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/render/renderer.h"

namespace vorn {

/// The surface of rivers and the sea, and the bed on which one wades.
inline constexpr float kWaterLevel = -0.24f;
inline constexpr float kWaterBed = -0.29f;

/// A finished tile or prop, in its own space.
struct SceneryModel {
  enum class Surface { Solid, Water, LightPool };
  struct Part {
    MeshPtr mesh;
    Surface surface = Surface::Solid;
    bool castsShadows = false;
    Detail detail = Detail::None;
  };

  std::vector<Part> parts;
  /// What stops a walker.
  std::vector<Bounds> obstacles;
  /// Where a street lamp's light belongs. Its pool of light on the ground is one of the parts, and shows at night.
  std::optional<Vec3> lampHead;
  /// On the sitting surface. The sitter looks to the front.
  std::optional<Vec3> seat;
};

/// The workbench of a tile or prop. A city shows hundreds at once, so each triangle goes into the cheapest model that
/// will do for it. A front faces -z.
class SceneryKit {
 public:
  /// How far paint floats over its wall or its ground, so that the two never flicker.
  static constexpr float kCoat = 0.012f;
  static constexpr float kGroundCoat = 0.003f;

  SceneryKit();

  Model body;   ///< The outline: seen from afar, and casts shadows.
  Model trim;   ///< Seen from afar, with no shadow: ground, windows.
  Model small;  ///< Seen from near by, with a shadow: a bench.
  Model fine;   ///< Seen from near by, with no shadow: lettering, flowers.
  Model water;
  /// For a tree or a lamp, which nobody misses in the far distance: its body and trim are coarse details.
  bool minor = false;

  void Obstacle(Vec3 base, Vec3 size);
  /// A round obstacle, as three boxes that keep close to its rim all the way round.
  void RoundObstacle(Vec3 base, float radius, float height);
  /// A box of the body that is an obstacle too.
  void Solid(Vec3 base, Vec3 size, Paint paint);
  void Lamp(Vec3 head) { finished.lampHead = head; }
  void Seat(Vec3 position) { finished.seat = position; }
  /// A round patch of ground that is lit at night.
  void LightPool(Vec3 center, float radius, float strength = 1);

  /// These act on all the models and on obstacles.
  void At(Vec3 position, float turn, const std::function<void()>& build, Vec3 scale = Vec3(1));
  void Mirrored(const std::function<void()>& build);
  /// Runs `build` for the front, left, back and right wall of a box, with that wall's foot on the x axis.
  void Walls(Vec3 base, Vec2 plan, const std::function<void(int side, float width)>& build);

  SceneryModel Finish();

 private:
  std::array<Model*, 6> Models() { return {&body, &trim, &small, &fine, &water, &light}; }

  Model light;
  Mat4 transform;
  SceneryModel finished;
};

/// Paint that shines in its own colour at night.
inline Paint Neon(Color color, float strength = 0.8f) { return {color, color.Shaded(strength)}; }

/// The entries of a table, round and round.
template <class T, size_t N>
constexpr const T& Cycle(const T (&table)[N], int index) {
  return table[index % N];
}

}  // namespace vorn
