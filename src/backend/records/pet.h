#pragma once

#include "backend/records/date_time.h"
#include "platform/json/record.h"

namespace vorn {

enum class PetType : int32_t { None, Dog, Cat };

struct VornAIPetData {
  std::string _id;
  std::string userId;
  std::string productId;
  std::string name;
  int32_t status = 0;   ///< Affection, 0 to 100.
  bool active = false;  ///< Summoned.
  DateTime lastStatusUpdatedAt;
  JSON_FIELDS(_id, userId, productId, name, status, active, lastStatusUpdatedAt)

  /// By the two product ids of the build settings.
  vorn::PetType PetType() const;
  /// The name of its template under "Pet/"; empty for an unknown kind.
  std::string Path() const;
};

struct VornPetData {
  std::vector<VornAIPetData> result;
  JSON_FIELDS(result)
};

struct VornPetDataSingle {
  std::optional<VornAIPetData> result;
  JSON_FIELDS(result)
};

}  // namespace vorn
