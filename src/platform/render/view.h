#pragma once

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"

namespace vorn {

/// All that drawing needs of a camera, as it was at one moment.
struct View {
  View(const Camera& source, Vec2i sizeOfTarget);

  Ref<const Camera> camera;
  Vec2i targetSize;
  Rect pixels;
  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 worldToClip;
  Frustum frustum;
  LayerMask layers;
  DetailDistances detailDistances;
  Camera::Background background;
  Color backgroundColor;
  bool useEnvironment;
  /// With the fog fitted to the far clip.
  Environment environment;

  Vec3 Forward() const { return rotation * kForward; }
};

/// The lights that reach a view. Their colours are amounts of light, which add up; the shaders take the square root of
/// the sum, which is near enough to what a screen needs.
struct Lighting {
  static constexpr int kSunMapSize = 1536;
  static constexpr int kLampMapSize = 1024;

  struct Lamp {
    Vec3 position;
    float range;
    Vec3 light;
    Shadows shadows;
  };
  /// One picture of depths as a light sees them.
  struct ShadowMap {
    Mat4 worldToClip;
    Frustum frustum;
    float texelSize = 0;  ///< In world units; for a lamp, at a typical distance.
  };

  explicit Lighting(const View& view);

  Vec3 ambientAbove, ambientBelow;
  Vec3 sunLight;
  Vec3 toSun = kUp;
  Shadows sunShadows = Shadows::None;
  /// The one that casts shadows, if any does, and then the nearest first.
  std::vector<Lamp> lamps;
  /// The sun's near and far one if it has shadows, then the first lamp's if it has.
  std::vector<ShadowMap> shadowMaps;

  /// The sun's far map, in which a small thing's shadow is hardly a texel.
  bool IsFarMap(size_t map) const { return map == 1 && sunShadows != Shadows::None; }
  bool LampCastsShadows() const { return !lamps.empty() && lamps.front().shadows != Shadows::None; }

 private:
  void FindSun(const View& view);
  void FindLamps(const View& view);
};

}  // namespace vorn
