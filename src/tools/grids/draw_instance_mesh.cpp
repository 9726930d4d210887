/*
 * Lays out one matrix for each grid cell at start, then hands them to the instanced renderer every
 * frame. InitData fills `matrices` and writes them out as text; OnFrame copies one slice after
 * another into `frameBatch` and draws it. The mesh renderer is looked up only in OnStart, while
 * its mesh and the material are checked every frame.
 */
#include "tools/grids/draw_instance_mesh.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/instanced.h"

namespace vorn {
namespace {

// Writes the matrix row by row as it is read on paper, so a cell's position stands in the last
// column of the first three rows.
void AppendMatrix(std::string& text, const Mat4& matrix) {
  for (int row = 0; row < 4; ++row) {
    // glm keeps columns: element (row, column) is matrix[column][row].
    fmt::format_to(std::back_inserter(text), "{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", matrix[0][row], matrix[1][row],
                   matrix[2][row], matrix[3][row]);
  }
}

}  // namespace

// Zero padding makes the names sort by time. Two starts within the same second share a name.
Path DrawInstanceMesh::FileFor(const Calendar::Date& date) {
  return Device::DesktopFolder() / fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}.txt", date.year, date.month, date.day,
                                               date.hour, date.minute, date.second);
}

void DrawInstanceMesh::OnStart() {
  if (prefab) mMeshFilter = prefab->GetInChildren<MeshRenderer>();
  InitData();
}

void DrawInstanceMesh::InitData() {
  // Widened before multiplying, because the product of two ints may not fit in an int.
  const int64_t cells = int64_t{std::max(width, 0)} * std::max(depth, 0);
  matrices.assign(static_cast<size_t>(cells), Mat4(1));
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < depth; ++j) {
      // z runs fastest: with a depth of 4, cell (2, 3) is entry 2 * 4 + 3 = 11.
      Mat4& matrix = matrices[static_cast<size_t>(int64_t{i} * depth + j)];
      matrix = Compose({spacing * static_cast<float>(i), 0, spacing * static_cast<float>(j)}, {}, Vec3(1));
      AppendMatrix(sb, matrix);
      sb += '\n';
    }
  }
  const Path file = FileFor(Calendar::Local());
  if (!WriteFileInFolder(file, AsBytes(sb))) return Log::Error("DrawInstanceMesh: cannot write {}", file.string());
  // The clock is read again after the write, so the logged time can be later than the one in the
  // file name.
  const Calendar::Date saved = Calendar::Local();
  Log::Info("{:04}_{:02}_{:02}__{:02}_{:02}_{:02} has been saved.", saved.year, saved.month, saved.day, saved.hour,
            saved.minute, saved.second);
}

std::vector<Mat4> DrawInstanceMesh::GetBatchedMatrices(int offset, int batchCount) const {
  std::vector<Mat4> batch;
  CopyBatch(offset, batchCount, batch);
  return batch;
}

void DrawInstanceMesh::CopyBatch(int offset, int batchCount, std::vector<Mat4>& batch) const {
  // As numbers, which copy as one block; a matrix copies number by number.
  batch.resize(static_cast<size_t>(std::max(batchCount, 0)));
  // An empty array has no front element to point at, so the copy below must not be reached.
  if (batch.empty()) return;
  // Sixteen floats a matrix. The caller must keep `offset` + `batchCount` within `matrices`;
  // nothing here checks it.
  std::copy_n(glm::value_ptr(matrices[static_cast<size_t>(offset)]), 16 * static_cast<size_t>(batchCount),
              glm::value_ptr(batch.front()));
}

void DrawInstanceMesh::OnFrame() {
  if (matrices.empty()) return;
  if (!mMeshFilter) return TellMissing(prefab ? "a mesh on the template" : "the template");
  const MeshPtr& mesh = mMeshFilter->GetMesh();
  if (!mesh) return TellMissing("the template's mesh");
  if (!meshMaterial) return TellMissing("the material");
  const auto total = static_cast<int64_t>(matrices.size());
  // Rounded up so that a partial batch is drawn as well: 2500 cells make 3 batches, of 1023, 1023
  // and 454.
  const auto batches = static_cast<int64_t>(std::ceil(static_cast<float>(total) / BATCH_MAX_FLOAT));
  for (int64_t k = 0; k < batches; ++k) {
    const int64_t offset = int64_t{BATCH_MAX} * k;
    // Single precision may count a batch too many for a vast grid; there is nothing past the last.
    if (offset >= total) break;
    const int count = static_cast<int>(std::min<int64_t>(BATCH_MAX, total - offset));
    CopyBatch(static_cast<int>(offset), count, frameBatch);
    Instanced::Draw(mesh, 0, meshMaterial, frameBatch);
  }
}

void DrawInstanceMesh::TellMissing(std::string_view what) {
  // Called every frame while something is missing, so what has been reported is remembered.
  if (std::ranges::find(told, what) != told.end()) return;
  told.emplace_back(what);
  Log::Error("DrawInstanceMesh on {}: {} is missing", object.name, what);
}

}  // namespace vorn
