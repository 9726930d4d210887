#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/records/quest.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"

// The arithmetic of the daily missions, without a scene, for the manager, the tests and the fuzzers.
namespace vorn::missions {

/// A stored state: a drawn entry from 1 up, or one of these.
inline constexpr int kNotDrawn = -1;
inline constexpr int kCompletedToday = -2;
/// What the date key reads as before the first reset.
inline constexpr int kFirstDate = 20000101;
inline constexpr int kQuestMasterGoal = 100;

/// The date as the number that its "yyyyMMdd" reads as.
int DateNumber(const Calendar::Date& date);

/// A file in which every kind has an entry 0 and one to draw. Anything less counts as a failed download.
bool IsUsable(const VornDailyQuest& file);
const std::vector<VornDailyQuestFormat>& KindList(const VornDailyQuest& file, std::string_view kind);

/// The entry that a kind shows for its stored state in a list of `count` records. `redraw` is set to the new state
/// to store when the state had to be drawn: not drawn yet, beyond the list, or damaged (0 or below -2).
UserDailyQuestFormat Resolve(std::string_view kind, int stored, int count, RandomSource& random,
                             std::optional<int>& redraw);

/// Whether an event counts for a mission. An empty event target is a wildcard; texts compare exactly.
bool Matches(const VornDailyQuestFormatClient& mission, std::string_view type, int questType, std::string_view target);

enum class RowState { Completed, Ready, InProgress };
RowState StateOf(const VornDailyQuestFormatClient& mission);
/// "[title] description (progress / end)", the count left out when nothing is counted.
std::string RowText(const VornDailyQuestFormatClient& mission);
/// The quest-master row's text for that number of stamps.
std::string QuestMasterText(int shown);
/// The button's label for a row in that state, in the current language.
std::string ButtonLabel(RowState state);

}  // namespace vorn::missions
