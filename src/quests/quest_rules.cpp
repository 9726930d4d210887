/*
 * Turns JSON elements and Korean condition keys into typed values, and builds the progress text of
 * a quest card. The functions keep no state, and input that cannot be read comes back as an empty
 * optional.
 */
#include "quests/quest_rules.h"

#include <fmt/format.h>

#include <limits>

namespace vorn::quests {

std::optional<QuestPair> ReadPair(const Json& element) {
  if (!element.IsObject()) return std::nullopt;
  const Json* key = element.Find("Key", JsonKeys::IgnoreCase);
  const Json* value = element.Find("Value", JsonKeys::IgnoreCase);
  if (!key || !value || !key->IsText() || !value->IsInteger()) return std::nullopt;
  const int64_t number = value->AsInteger();
  // The range is tested on the 64-bit number before the cast, so 3000000000 gives nothing instead
  // of wrapping to a negative value.
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return QuestPair{key->AsText(), static_cast<int32_t>(number)};
}

std::optional<Count> CountOf(std::string_view key) {
  if (key == "좋아요 주기") return Count::LikesGiven;
  if (key == "좋아요 받기") return Count::LikesReceived;
  if (key == "토지 구매") return Count::LandRented;
  if (key == "건축물 제작") return Count::BuildingsMade;
  if (key == "건축물 배치") return Count::BuildingsPlaced;
  return std::nullopt;
}

std::string WithProgress(const std::string& shown, const std::string& description, const std::string& key, int count,
                         int target) {
  // The first report starts from the description on a new line; later ones are joined by commas,
  // as in "a:(1/3),b:(0/5)".
  if (shown.empty()) return description + fmt::format("\n{0}:({1}/{2})", key, count, target);
  return shown + fmt::format(",{0}:({1}/{2})", key, count, target);
}

}  // namespace vorn::quests
