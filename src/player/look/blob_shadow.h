#pragma once

#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

namespace vorn {

class Customizer;

/// Keeps its object on the ground below a body while the sun casts no shadows. It shrinks as the body rises. A body
/// that stands still keeps the ground that it found, so a standing crowd asks nothing of the physics; a miss is looked
/// for again each frame, since the ground may not have arrived yet. Nor does a body that no camera sees, whose
/// animator leaves it unposed: its blob goes along with it and finds the ground again once it is seen.
class BlobShadow : public Component {
 public:
  Ref<Customizer> body;
  Ref<Renderer> blob;
  /// The body's own, found at the first frame.
  Ref<Animator> animator;

 private:
  void OnLateFrame() override;

  /// Where the body stood, how it faced and how tall it was when the ground was last found under it.
  std::optional<Vec3> groundedAt;
  Quat groundedFacing{};
  float groundedScale = 0;
};

}  // namespace vorn
