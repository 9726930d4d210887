#pragma once

#include <functional>

#include "platform/image/image.h"
#include "platform/scene/object.h"

namespace vorn {

class Camera;

/// Takes a picture of a set built apart from the scene, under the sun of a clear day with soft shadows, and takes the
/// set down again. The scene's own sky and fog are put aside meanwhile and come back after. `build` fills the studio
/// and places the camera's object, a child of the studio; the camera sees the studio alone.
Image ShootStudio(Vec2i size, float fieldOfView, const std::function<void(Object& studio, Camera& camera)>& build);

}  // namespace vorn
