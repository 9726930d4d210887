#pragma once

#include "platform/image/image.h"
#include "platform/render/assets.h"

namespace vorn {

/// A ring of small clouds overhead. They take their colour from the left half of CloudColors.
MeshPtr CloudLayerMesh();
/// Day on the left, night on the right.
Image CloudColors();

/// A warm light that fades from the middle to black. The two meshes below are mapped onto it.
Image GlowFalloff();
/// A flat pool of lamp light round the origin.
MeshPtr LightPoolMesh(float radius);
/// A lighthouse's two beams, along z.
MeshPtr BeaconBeamMesh();

}  // namespace vorn
