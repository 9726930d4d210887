/*
 * Turns stored mission states, progress and events into what the mission rows show, keeping no
 * state of its own. Resolve picks the entry for a kind and tells the caller what to store; StateOf
 * then gives the row state from which ButtonLabel chooses its text.
 */
#include "quests/mission_rules.h"

#include <fmt/format.h>

#include "core/language.h"

namespace vorn::missions {

// 5 March 2024 gives 20240000 + 300 + 5 = 20240305, so a later date is a larger number.
int DateNumber(const Calendar::Date& date) { return date.year * 10000 + date.month * 100 + date.day; }

const std::vector<VornDailyQuestFormat>& KindList(const VornDailyQuest& file, std::string_view kind) {
  // Static, so the reference returned for an unknown kind stays valid after the call.
  static const std::vector<VornDailyQuestFormat> none;
  if (kind == "A") return file.typeA;
  if (kind == "B") return file.typeB;
  if (kind == "C") return file.typeC;
  return none;
}

bool IsUsable(const VornDailyQuest& file) {
  return file.typeA.size() >= 2 && file.typeB.size() >= 2 && file.typeC.size() >= 2;
}

UserDailyQuestFormat Resolve(std::string_view kind, int stored, int count, RandomSource& random,
                             std::optional<int>& redraw) {
  // Cleared first, so a value left from an earlier kind is not stored for this one.
  redraw.reset();
  UserDailyQuestFormat entry{.type = std::string(kind)};
  if (stored == kCompletedToday) {
    entry.isCompleted = true;
    return entry;
  }
  // With five records, 1 to 4 are kept and 5 is drawn again.
  if (stored >= 1 && stored < count) {
    entry.index = stored;
    return entry;
  }
  // Not drawn yet, a list that has shrunk, or a damaged setting: entry 0 is never drawn.
  entry.index = count >= 2 ? random.Range(1, count) : 0;
  redraw = entry.index;
  return entry;
}

bool Matches(const VornDailyQuestFormatClient& mission, std::string_view type, int questType, std::string_view target) {
  return mission.type == type && mission.questType == questType && (target.empty() || target == mission.target);
}

RowState StateOf(const VornDailyQuestFormatClient& mission) {
  if (mission.isCompleted) return RowState::Completed;
  // Reaching the end exactly is enough: 5 of 5 is Ready.
  return mission.progress >= mission.endPoint ? RowState::Ready : RowState::InProgress;
}

std::string RowText(const VornDailyQuestFormatClient& mission) {
  std::string text = "[" + mission.title + "] " + mission.description + " ";
  if (mission.endPoint > 0) text += fmt::format("({} / {})", mission.progress, mission.endPoint);
  return text;
}

std::string QuestMasterText(int shown) {
  return Language::IsEnglish() ? fmt::format("[Quest Master] Complete 100 quests.({} / 100)", shown)
                               : fmt::format("[퀘스트 마스터] 퀠마린 퀘스트 100개 완료 ({} / 100)", shown);
}

std::string ButtonLabel(RowState state) {
  if (state == RowState::InProgress) return Localized{.ko = "진행중", .en = "In progress"}.Get();
  return Localized{.ko = "완료", .en = "Finish"}.Get();
}

}  // namespace vorn::missions
