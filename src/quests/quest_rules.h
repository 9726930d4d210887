#pragma once

#include <optional>
#include <string>

#include "platform/json/json.h"

// The quest board's reading of conditions and rewards, without a scene.
namespace vorn::quests {

/// A condition or a reward: a text under "Key" and a 32-bit number under "Value", in any letter case.
struct QuestPair {
  std::string key;
  int32_t value = 0;
};

/// Nothing for an element that is not such a pair.
std::optional<QuestPair> ReadPair(const Json& element);

/// The counts that the back end keeps about a player, by their keys.
enum class Count { LikesGiven, LikesReceived, LandRented, BuildingsMade, BuildingsPlaced };
/// Nothing for any other key: such a condition is neither asked about nor tested.
std::optional<Count> CountOf(std::string_view key);

inline constexpr const char* kCoinReward = "vornCoin";

/// The card's text once one more condition has reported.
std::string WithProgress(const std::string& shown, const std::string& description, const std::string& key, int count,
                         int target);

}  // namespace vorn::quests
