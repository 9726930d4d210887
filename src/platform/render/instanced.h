#pragma once

#include <span>

#include "platform/math/shapes.h"
#include "platform/render/assets.h"

namespace vorn {

/// Copies of one sub-mesh in one material, drawn from a list of matrices that the caller hands over each frame.
///
/// What it promises:
/// - `Draw` queues sub-mesh `subMesh` of `mesh` with `material` at each of `matrices` (object to world), copied at the
///   call, for the next frame that draws: every camera that shows the default layer draws them, and so does each of its
///   shadow passes. After that frame they are forgotten, so a caller that wants them to stay calls again every frame.
///   A picture taken between frames (a screenshot, Camera::Render) shows the copies of the frame just drawn.
/// - One call is one GPU draw call in each pass that draws it, however many matrices it holds, and two when some but
/// not
///   all of its matrices mirror (a negative determinant): the mirrored copies are drawn apart with the other face
///   culled, so that they show their fronts as a mirrored renderer does. A pass leaves a draw out only when the bounds
///   round all its copies lie outside the pass's view.
/// - At most `kMaxMatrices` matrices a call: past that, the first `kMaxMatrices` are drawn and an error is logged once
///   for the program's run. A null mesh or material, a sub-mesh past the mesh's last, or no matrices queue nothing.
/// - The copies are opaque or blended as the material says, lit and shadowed like any renderer of that material; the
///   matrices reach the vertex shader in a float texture, looked up by instance number, as posed vertices' are.
/// - Graphics::LastFrame counts the calls and their triangles; a headless frame counts them and makes no GL call.
struct Instanced {
  static constexpr size_t kMaxMatrices = 1023;

  static void Draw(const MeshPtr& mesh, size_t subMesh, const MaterialPtr& material, std::span<const Mat4> matrices);
  /// Calls waiting for the next frame: for tests.
  static size_t Queued();
};

}  // namespace vorn
