#pragma once

#include <optional>

#include "platform/image/image.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/render/listed.h"

namespace vorn {

/// How far each Detail is seen. A batch's details come and go together, by the nearest of them.
struct DetailDistances {
  float fine = 15;
  float coarse = 50;
};

/// Looks along its object's +z. Every live camera draws each frame, in order of `depth`.
class Camera : public Listed<Camera> {
 public:
  enum class Background { Sky, Color, Keep };
  static constexpr const char* kMainTag = "MainCamera";

  /// The first live camera whose object has kMainTag. Cheap.
  static Ref<Camera> Main();

  float fieldOfView = 60;  ///< Vertical.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the view's height.
  float nearClip = 0.1f;
  float farClip = 100;
  DetailDistances detailDistances;
  LayerMask cullingMask = Layers::kAll;
  /// Culls by this world-to-clip matrix in place of the camera's own.
  std::optional<Mat4> cullingMatrix;
  /// In fractions of the screen or target.
  Rect viewport{0, 0, 1, 1};
  int depth = 0;
  Background background = Background::Sky;
  Color backgroundColor = kClear;
  /// Draws here in place of the screen.
  TexturePtr target;
  /// Off for maps and portraits: no fog, shadows or bloom, and plain daylight whatever the scene's lights are.
  bool useEnvironment = true;
  /// Off: this camera draws without the environment's bloom, its one post-processing step.
  bool bloom = true;

  Rect PixelRect() const;
  float Aspect() const;
  Mat4 WorldToView() const;
  Mat4 Projection() const;
  Frustum ViewFrustum() const;
  Ray ScreenPointToRay(Vec2 pixel) const;
  /// x and y in pixels; z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 pixelAndDistance) const;

  /// Draws into `target` at once, also when the camera is disabled. While no Screen is open, that is put
  /// off until pixels are asked for.
  void Render();
  /// Draws at once and reads the pixels back.
  Image RenderToImage(Vec2i size);

  /// The projection for a viewport of this width over height.
  Mat4 Projection(float aspect) const;

  /// A disabled camera's target keeps its picture alone, without the memory that drawing it took.
  void OnDisable() override;
};

}  // namespace vorn
