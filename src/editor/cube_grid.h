#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace vorn {

/// The guide grid: the inside faces of the editing box, whose texture repeats every 1 / `uvscale` voxels. Only the
/// far faces show, since each faces into the box. The vertex colours hold the second texture set that the grid look
/// (Shading::Grid) frames each face with. Sits on an object with a MeshRenderer.
class CubeGrid : public Component {
 public:
  void Create(int w, int h, int d, float uvscale);
  /// The mesh alone, for tests and for Create.
  static MeshData Build(int w, int h, int d, float uvscale);

 private:
  void OnStart() override;
  bool built = false;
};

}  // namespace vorn
