#include "core/pooling_object.h"

#include "platform/render/renderer.h"

namespace vorn {

void MeshRendererObject::OnCreate() { renderers = object.GetAllInChildren<Renderer>(); }

void MeshRendererObject::EnableRenderers(bool value) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(value);
  }
}

}  // namespace vorn
