#pragma once

#include "platform/render/renderer.h"

namespace vorn {

class Customizer;

/// Keeps its object on the ground below a body while the sun casts no shadows. It shrinks as the body rises.
class BlobShadow : public Component {
 public:
  Ref<Customizer> body;
  Ref<Renderer> blob;

 private:
  void OnLateFrame() override;
};

}  // namespace vorn
