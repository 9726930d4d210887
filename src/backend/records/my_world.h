#pragma once

#include "backend/records/user.h"
#include "core/xyz.h"

namespace vorn {

enum class MyWorldType : int32_t { Outdoor, Indoor };

enum class MyWorldThemeType : int32_t { ATYPE, BTYPE, CTYPE, DTYPE };
enum class OutdoorThemeType : int32_t { ATYPE, BTYPE, CTYPE };
enum class IndoorThemeType : int32_t { DTYPE = 3 };
inline constexpr int kOutdoorThemeCount = 3;
inline constexpr int kIndoorThemeCount = 1;
inline constexpr int kMyWorldThemeCount = kOutdoorThemeCount + kIndoorThemeCount;
/// Every theme lays out this many tiles, and the server keeps a placement record for each.
inline constexpr int kMyWorldSlotsPerType = 6;

/// Between a world's type and its text. Whatever is not exactly indoor is outdoor.
struct MyWorldUtility {
  static MyWorldType GetMyWorldType(std::string_view text) {
    return text == "indoor" ? MyWorldType::Indoor : MyWorldType::Outdoor;
  }
  static std::string GetMyWorldType(MyWorldType type) { return type == MyWorldType::Indoor ? "indoor" : "outdoor"; }
};

/// A world's owner.
struct UserData {
  std::string _id;
  std::string username;
  std::string email;
  std::optional<UserProfilePicture> UserProfilePic;
  JSON_FIELDS(_id, username, email, UserProfilePic)
};

/// One tile slot of one world type. The back end makes them all; the game only fills and empties them.
struct MyWorldVoxel {
  std::string type;
  std::string _id;
  std::string myWorldId;
  std::optional<std::string> voxelObjectDatumId;  ///< Missing while the slot is empty.
  int32_t positionIndex = 0;
  std::optional<XYZ> position;
  std::optional<XYZW> rotation;
  std::optional<XYZ> scale;
  DateTime created_at;
  DateTime updated_at;
  Json voxelObject;
  bool isBuild = false;  ///< Set by the game once the building stands in the scene.
  JSON_FIELDS(type, _id, myWorldId, voxelObjectDatumId, positionIndex, position, rotation, scale, created_at,
              updated_at, voxelObject, isBuild)
};

/// What to put into a slot.
struct MyWorldVoxelObject {
  std::optional<std::string> voxelObjectDatumId;
  std::optional<XYZ> position;
  std::optional<XYZW> rotation;
  std::optional<XYZ> scale;
  JSON_FIELDS(voxelObjectDatumId, position, rotation, scale)
};

struct MyWorldData {
  std::string type;  ///< See MyWorldUtility.
  std::string _id;
  std::string status;  ///< "public" or "private".
  std::string userId;
  int32_t themeIndex = 0;  ///< Among the themes of its type.
  std::string title;
  int32_t visits = 0;
  std::string thumbnail;  ///< An address; empty while there is no picture.
  DateTime created_at;
  DateTime updated_at;
  int32_t likes = 0;
  int32_t likeCount = 0;  ///< The one to show.
  bool userLiked = false;
  std::optional<UserData> user;
  std::vector<MyWorldVoxel> myWorldVoxel;  ///< Of both types.
  JSON_FIELDS(type, _id, status, userId, themeIndex, title, visits, thumbnail, created_at, updated_at, likes, likeCount,
              userLiked, user, myWorldVoxel)

  /// The slots of one type, in order. They point into `myWorldVoxel`.
  std::vector<MyWorldVoxel*> GetVoxelList(MyWorldType worldType) {
    std::vector<MyWorldVoxel*> slots;
    for (MyWorldVoxel& slot : myWorldVoxel) {
      if (slot.type == MyWorldUtility::GetMyWorldType(worldType)) slots.push_back(&slot);
    }
    return slots;
  }
};

/// One page of the list of all worlds. Pages count from 1.
struct MyWorldAllData {
  int32_t total = 0;
  int32_t page = 0;
  int32_t perPage = 0;
  int32_t lastPage = 0;
  std::vector<MyWorldData> data;
  JSON_FIELDS(total, page, perPage, lastPage, data)
};

struct MyWorldDataResponse {
  std::optional<MyWorldData> result;
  JSON_FIELDS(result)
};

struct MyWorldAllDataResponse {
  std::optional<MyWorldAllData> result;
  JSON_FIELDS(result)
};

}  // namespace vorn
