/*
 * Takes pictures of avatars and models by building a small studio far below the world, rendering
 * it once with its own camera, and destroying it. Both functions work the same way: place the
 * subject, move the tree to the preview layer, aim an orthographic camera, render. The studio
 * lives only inside the BuildNow call, so nothing of it is left when the picture is returned.
 */
#include "scenes/avatar/avatar_studio.h"

#include "content/avatars/motions.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"
#include "scenes/avatar/avatar_look.h"

namespace vorn {

Image PhotographAvatars(std::span<const Sitting> sittings, Framing framing, int pixels) {
  /// Far from whatever else is on the layer.
  constexpr Vec3 kStudio{0, -200, 0};
  constexpr float kDistance = 4, kTilt = 6, kFacingCamera = 180;
  const int count = static_cast<int>(sittings.size());
  // A picture may be asked for while a scene is being built: the studio's renderers must be live all the same.
  Image picture;
  BuildNow([&] {
    Object& studio = Object::Create("Studio");
    studio.SetPosition(kStudio);
    // Centres the row on the studio's origin, one picture width apart: three sitters stand at
    // places -1, 0 and 1, two at -0.5 and 0.5.
    for (float place = 0.5f - static_cast<float>(count) / 2; const Sitting& sitting : sittings) {
      Object& sitter = studio.AddChild("Sitter", kRight * framing.height * place++);
      DressAvatar(sitter, static_cast<CharacterTypes>(sitting.look.charType)).SetAvatarDesc(sitting.look);
      // The camera looks along +z, the way an avatar faces, so 180 turns the sitter round to it;
      // the default turn of 12 gives 168.
      sitter.SetLocalEuler(kUp * (kFacingCamera - sitting.turn));
      Animator& animator = *sitter.Get<Animator>();
      animator.SetController(SoloController(sitting.state));
      animator.Play(sitting.state, sitting.phase);
      // Without this step the pose asked for would not be applied before the picture is taken.
      animator.Advance(0);
    }
    studio.SetLayerOfTree(Layers::Number("Preview"));

    const Quat view = Euler(kTilt, 0, 0);
    auto& camera = studio.AddChild("Camera", kUp * framing.middle - view * kForward * kDistance).Add<Camera>();
    // A disabled camera takes no part in the normal frames; it renders only when asked to below.
    camera.SetEnabled(false);
    camera.object.SetLocalRotation(view);
    camera.orthographic = true;
    // The size is half the visible height. As the image is as many squares wide as there are
    // sitters, each square shows one framing height.
    camera.orthographicSize = framing.height / 2;
    camera.farClip = 2 * kDistance;
    camera.cullingMask = Layers::Mask("Preview");
    camera.background = Camera::Background::Color;
    camera.useEnvironment = false;
    picture = camera.RenderToImage({pixels * count, pixels});
    studio.DestroyNow();
  });
  return picture;
}

Image PhotographModel(const MeshPtr& mesh, int pixels) {
  constexpr Vec3 kStudio{0, -300, 0};
  constexpr float kTurn = 35, kTilt = 20;
  Image picture;
  BuildNow([&] {
    Object& studio = Object::Create("Studio");
    studio.SetPosition(kStudio);
    if (mesh) studio.AddChild("Model").Add<MeshRenderer>(mesh).object.SetLocalEuler(kUp * kTurn);
    // Without a mesh the picture is still taken, of an empty studio with a box of size 1.
    const Bounds bounds = mesh ? mesh->LocalBounds() : Bounds::FromCenter({}, Vec3(1));
    // Half the box's diagonal: a size of 3 by 4 by 0 gives 2.5. The lower limit keeps the camera's
    // size and far plane above zero for a mesh without extent.
    const float reach = std::max(glm::length(bounds.Size()) / 2, 0.01f);
    studio.SetLayerOfTree(Layers::Number("Preview"));
    const Quat view = Euler(kTilt, 0, 0);
    auto& camera = studio.AddChild("Camera", bounds.Center() - view * kForward * (3 * reach)).Add<Camera>();
    camera.SetEnabled(false);
    camera.object.SetLocalRotation(view);
    camera.orthographic = true;
    camera.orthographicSize = reach;
    camera.farClip = 6 * reach;
    camera.cullingMask = Layers::Mask("Preview");
    camera.background = Camera::Background::Color;
    camera.useEnvironment = false;
    picture = camera.RenderToImage({pixels, pixels});
    studio.DestroyNow();
  });
  return picture;
}

}  // namespace vorn
