#include "backend/records/quest.h"

#include "backend/server_manager.h"

namespace vorn {

VornDailyQuestFormatClient::VornDailyQuestFormatClient(const VornDailyQuestFormat& format, bool complete)
    : type(format.type),
      title(format.GetTitle()),
      description(format.GetDescription()),
      questType(format.questType),
      target(format.target),
      reward(format.reward),
      endPoint(format.endPoint),
      isCompleted(complete) {}

UserQuestInfo UserQuestInfo::Split(std::span<const VornQuest> quests) {
  UserQuestInfo info{.userId = ServerManager::Inst()->loginedUserInfo.id};
  for (const VornQuest& quest : quests) {
    (quest.succeed && !quest.repeatable ? info.succeedList : info.unresolvedList).push_back(quest);
  }
  return info;
}

}  // namespace vorn
