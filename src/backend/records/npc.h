#pragma once

#include "backend/records/avatar.h"

namespace vorn {

/// One of the city's own people. A file may hold lists of any length.
struct NPCInfomation {
  static constexpr int kUsualLineCount = 5;

  std::string zoneId;   ///< The zone's `name`, not its id.
  int32_t costume = 0;  ///< A CharacterTypes number.
  float posx = 0, posy = 0, posz = 0;
  std::string name;
  int32_t type = 0;
  std::vector<int32_t> Parts = std::vector<int32_t>(kPartCount);  ///< The piece of each slot.
  /// Least x, most x, least z, most z. Null is an NPC that never moves; a missing key keeps the four zeros.
  std::optional<std::vector<float>> moveArea = std::vector<float>{0, 0, 0, 0};
  std::vector<std::string> dialogue = std::vector<std::string>(kUsualLineCount);
  std::vector<std::string> dialogue_en = std::vector<std::string>(kUsualLineCount);
  JSON_FIELDS(zoneId, costume, posx, posy, posz, name, type, Parts, moveArea, dialogue, dialogue_en)
};

struct NPCInfomations {
  std::vector<NPCInfomation> infomations;
  JSON_FIELDS(infomations)
};

}  // namespace vorn
