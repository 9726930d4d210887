#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"

namespace vorn {

/// Draws the mesh of a template object once at every cell of a flat grid of `width` x `depth` cells, `spacing` apart
/// along x and z, every frame, in instanced calls of at most 1023 copies each. On start it writes the cells' matrices
/// into a text file named after the local time in the desktop folder, four tab-separated rows of fixed-point numbers a
/// cell with an empty line after each, and logs "TIME has been saved.".
///
/// A negative `width` or `depth` counts as 0. The grid is the one built at start: later changes of the settings are
/// not drawn. A missing template, mesh or material is logged once, and nothing is drawn while it is missing.
class DrawInstanceMesh : public Component {
 public:
  static constexpr float BATCH_MAX_FLOAT = 1023.0f;
  static constexpr int BATCH_MAX = 1023;

  /// The template whose first mesh, on itself or below, is drawn.
  Ref<Object> prefab;
  MaterialPtr meshMaterial;
  int width = 0;
  int depth = 0;
  float spacing = 0;

  /// Builds the matrices, writes the file and logs the saved line.
  void InitData();
  /// A new array of the `batchCount` matrices from `offset` on.
  std::vector<Mat4> GetBatchedMatrices(int offset, int batchCount) const;

  const std::vector<Mat4>& Matrices() const { return matrices; }
  /// Where the file of a start at this local time goes.
  static Path FileFor(const Calendar::Date& date);

 private:
  void OnStart() override;
  void OnFrame() override;
  /// Once for each thing that is missing.
  void TellMissing(std::string_view what);
  /// Makes `batch` exactly the `batchCount` matrices from `offset` on; the frames reuse one array's memory.
  void CopyBatch(int offset, int batchCount, std::vector<Mat4>& batch) const;

  Ref<MeshRenderer> mMeshFilter;
  std::vector<Mat4> matrices;
  std::string sb;
  std::vector<std::string> told;
  std::vector<Mat4> frameBatch;
};

}  // namespace vorn
