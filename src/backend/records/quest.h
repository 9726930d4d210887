#pragma once

#include <span>
#include "core/language.h"
#include "platform/json/record.h"

namespace vorn {

/// One mission of a zone's list.
struct VornDailyQuestFormat {
  std::string type;  ///< "A", "B" or "C".
  std::string titleKr;
  std::string titleEn;
  std::string descriptionKr;
  std::string descriptionEn;
  int32_t questType = 0;  ///< The action that counts, within its type.
  std::string target;
  std::string reward;    ///< "gift", or anything else for a potion.
  int32_t endPoint = 1;  ///< How many actions complete it.
  JSON_FIELDS(type, titleKr, titleEn, descriptionKr, descriptionEn, questType, target, reward, endPoint)

  const std::string& GetTitle() const { return Language::IsEnglish() ? titleEn : titleKr; }
  const std::string& GetDescription() const { return Language::IsEnglish() ? descriptionEn : descriptionKr; }
};

/// A zone's missions. The first of each list is never drawn.
struct VornDailyQuest {
  std::vector<VornDailyQuestFormat> typeA;
  std::vector<VornDailyQuestFormat> typeB;
  std::vector<VornDailyQuestFormat> typeC;
  JSON_FIELDS(typeA, typeB, typeC)
};

/// A drawn mission and its progress. Its texts stay in the language it was made in.
struct VornDailyQuestFormatClient {
  VornDailyQuestFormatClient(const VornDailyQuestFormat& format, bool complete);

  std::string type;
  std::string title;
  std::string description;
  int32_t questType;
  std::string target;
  std::string reward;
  int32_t progress = 0;
  int32_t endPoint;
  bool isCompleted;
};

struct UserDailyQuestFormat {
  std::string type;
  int32_t index = 0;  ///< In the zone's list of that type.
  bool isCompleted = false;
  JSON_FIELDS(type, index, isCompleted)
};

/// The missions drawn for today, one of each type.
struct UserDailyQuest {
  std::vector<UserDailyQuestFormat> data;
  int32_t clearCount = 0;
  int32_t mainReward = 0;
  JSON_FIELDS(data, clearCount, mainReward)
};

/// A quest of the quest board.
struct VornQuest {
  /// These three go back to the file as they were read, null included.
  std::optional<std::string> _id;
  std::optional<std::string> name;
  bool repeatable = false;
  /// Each of these holds a text under "Key" and a number under "Value", in any letter case.
  std::vector<Json> conditions;
  std::vector<Json> rewards;
  std::optional<std::string> description;
  bool succeed = false;
  JSON_FIELDS(_id, name, repeatable, conditions, rewards, description, succeed)
};

struct UserQuestInfo {
  std::optional<std::string> _id;
  std::optional<std::string> userId;
  std::vector<VornQuest> succeedList;  ///< Done, and not to be done again.
  std::vector<VornQuest> unresolvedList;
  JSON_FIELDS(_id, userId, succeedList, unresolvedList)

  /// Sorts the quests into the two lists, for the signed-in user.
  static UserQuestInfo Split(std::span<const VornQuest> quests);
};

/// One day's reward for coming by.
struct Reward {
  std::string type;  ///< "vornCoin" for coins.
  int32_t value = 0;
  JSON_FIELDS(type, value)
};

struct VornDailyPlan {
  std::string _id;
  std::string startedAt;
  std::string endedAt;
  bool hasClaimedToday = false;
  std::vector<Reward> rewards;  ///< In day order.
  JSON_FIELDS(_id, startedAt, endedAt, hasClaimedToday, rewards)
};

struct PostDailyPlan {
  std::optional<std::string> startedAt;
  std::vector<Reward> rewards;
  JSON_FIELDS(startedAt, rewards)
};

/// One text for each day of the current plan that the user has claimed.
struct claimedAts {
  std::vector<std::string> data;
  JSON_FIELDS(data)
};

}  // namespace vorn
