#pragma once

#include "server/store/database.h"

namespace vorn {

/// Files lie in the database under the id of the thing they belong to. They change in the same transaction as their
/// record, and no request ever names a path.
namespace file_kind {
constexpr std::string_view kDocument = "original-data";
constexpr std::string_view kMesh = "optimized-data";
constexpr std::string_view kThumbnail = "thumbnail";
constexpr std::string_view kGlb = "glb";
constexpr std::string_view kProfilePicture = "profile-pic";
constexpr std::string_view kWorldThumbnail = "world-thumbnail";
constexpr std::string_view kBlocks = "blocks";
constexpr std::string_view kStatics = "statics";
constexpr std::string_view kPoolCache = "cache";
}  // namespace file_kind

void PutFile(Database& db, std::string_view ownerId, std::string_view kind, ByteSpan content);
bool HasFile(Database& db, std::string_view ownerId, std::string_view kind);
/// Refuses when there is none.
std::string GetFile(Database& db, std::string_view ownerId, std::string_view kind);

}  // namespace vorn
