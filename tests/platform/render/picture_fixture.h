/*
 * Lets a test draw a scene and ask for the colour at a world point. The constructor sets up the
 * screen size and camera; a test then adds objects with AddCube, reads a pixel with At and
 * compares it through Near. Unlit materials keep their colour whatever the lights do, so a picture
 * can be checked against plain constants.
 */
#pragma once

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "support/scene_test.h"

namespace vorn {

/// A small screen and a camera on black that shows x and y from -4 to 4, looking along +z.
class PictureFixture : public SceneTest {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

  PictureFixture() {
    Screen::Resize({128, 128});
    camera.object.SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 4;
    camera.background = Camera::Background::Color;
  }
  ~PictureFixture() override { Screen::Close(); }

  static MaterialPtr Unlit(Color color, Blend blend = Blend::Opaque) {
    return Material::Make({.shading = Shading::Unlit, .blend = blend, .color = color});
  }
  static MeshRenderer& AddCube(Vec3 position, MaterialPtr material = {}, Vec3 size = Vec3(1)) {
    Object& cube = Object::Create("Cube");
    cube.SetLocalPose(position, {}, size);
    return cube.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()), std::move(material));
  }

  /// What the screen shows now where this point lies.
  Color At(Vec3 point) const {
    // 128 pixels cover 8 units, 16 to a unit, so x = 1 falls on column 64 + 16 = 80 in the default
    // view. The point must lie on the screen.
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    return Graphics::CaptureScreen().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
  }

  static testing::AssertionResult Near(Color seen, Color wanted) {
    const Vec4 gap = glm::abs(seen.ToVec4() - wanted.ToVec4());
    // The limit of 0.015 is just under four steps of 255 and applies to alpha as well.
    if (glm::all(glm::lessThan(gap, Vec4(0.015f)))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("saw {:.3} {:.3} {:.3} {:.3}", seen.r, seen.g, seen.b, seen.a);
  }

  Camera& camera = Object::Create("Camera").Add<Camera>();
};

}  // namespace vorn
