#include "backend/records/voxel_object.h"

#include "backend/api_call.h"
#include "core/build_settings.h"

namespace vorn {

namespace {

std::string FileUrl(const std::string& id, std::string_view file) {
  return Address(buildSettings.apiHostv2, "/voxel-object-datum/{}/{}", id, file);
}

}  // namespace

VornVoxelObjectData VornVoxelObjectData::Approved(std::string id, std::string ownerId, std::string name) {
  return {._id = std::move(id), .ownerId = std::move(ownerId), .name = std::move(name), .approved = true};
}

std::string VornVoxelObjectData::OriginaldDataUrl() const { return FileUrl(_id, "original-data"); }
std::string VornVoxelObjectData::OptimizedDataUrl() const { return FileUrl(_id, "optimized-data"); }
std::string VornVoxelObjectData::ThumbnailUrl() const { return FileUrl(_id, "thumbnail"); }

}  // namespace vorn
