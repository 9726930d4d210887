#pragma once

#include "platform/image/image.h"
#include "platform/render/assets.h"

namespace vorn {

/// A ring of small clouds overhead. They take their colour from the left half of CloudColors.
MeshPtr CloudLayerMesh();
/// Day on the left, night on the right.
Image CloudColors();

/// A warm light that fades to black from left to right.
Image BeamFalloff();
/// A lighthouse's two beams along z, mapped onto BeamFalloff.
MeshPtr BeaconBeamMesh();

}  // namespace vorn
