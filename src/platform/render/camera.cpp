/*
 * Turns a camera's pose and lens settings into matrices, and converts between pixels and world
 * points. The pixel rectangle gives the aspect, which shapes the projection; joined with the view
 * matrix, that yields the frustum and screen positions. The way back to the world skips the
 * matrices and uses the pose and half the view's height.
 */
#include "platform/render/camera.h"

#include "platform/device/screen.h"
#include "platform/render/texture.h"

namespace vorn {

Ref<Camera> Camera::Main() {
  for (Camera* camera : AllLive()) {
    if (camera->object.tag == kMainTag) return camera;
  }
  return nullptr;
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  return Rect::FromCorners(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::WorldToView() const {
  // The conjugate undoes the rotation only while the quaternion has unit length.
  const Quat back = glm::conjugate(object.Rotation());
  return Compose(back * -object.Position(), back);
}

Mat4 Camera::Projection() const { return Projection(Aspect()); }

Mat4 Camera::Projection(float aspect) const {
  if (!orthographic) return Perspective(fieldOfView, aspect, nearClip, farClip);
  const float halfWidth = orthographicSize * aspect;
  return Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Frustum Camera::ViewFrustum() const { return Frustum::FromMatrix(Projection() * WorldToView()); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorldPoint({pixel, nearClip});
  // Subtracting two depths of one pixel suits both perspective, where rays fan out, and
  // orthographic, where they run parallel.
  return {origin, Normalized(ScreenToWorldPoint({pixel, nearClip + 1}) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 seen = WorldToView() * Vec4(point, 1);
  const Vec4 clip = Projection() * seen;
  // Zero w has no quotient, so such a point lands mid-viewport.
  const Vec2 fraction = (clip.w == 0 ? Vec2() : Vec2(clip) / clip.w) * 0.5f + 0.5f;
  const Rect pixels = PixelRect();
  return {pixels.Min() + fraction * pixels.Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixelAndDistance) const {
  const Rect pixels = PixelRect();
  // Both axes divide by height: a 200 by 100 view spans -2 to 2 across, -1 to 1 vertically.
  const Vec2 across = (Vec2(pixelAndDistance) - pixels.Center()) * 2.0f / std::max(pixels.height, 1.0f);
  const float distance = pixelAndDistance.z;
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return object.Position() + object.Rotation() * Vec3(across * halfHeight, distance);
}

}  // namespace vorn
