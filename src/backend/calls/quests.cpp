#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"
#include "platform/device/device.h"
#include "platform/http/url.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

/// The name is escaped, so no user id leads out of the folder.
std::string QuestFile(std::string_view folder, std::string_view name) { return Address(folder, "/{}.json", name); }

ApiCall ReadPackaged(std::string url) {
  return url.starts_with("file://") ? ApiCall{HttpRequest::LocalFile(std::move(url))} : ApiCall::Get(std::move(url));
}

ApiCall TodaysPlan() { return ApiCall::Get(ServerManager::apiHostv2, "/my-account/daily-reward-plan/today").AsUser(); }

}  // namespace

std::string ServerManager::DefaultPackagedFolder() { return "file://" + AssetPath("packaged").string(); }

void ServerManager::DownloadDailyQuestList(Text path, Reply<VornDailyQuest> callback) {
  Send(ApiCall::Get(streamingAssetsPath + std::string(path)).NoCache(), reply::Record(callback, reply::kAnyCase));
}

void ServerManager::GetUserDailyQuest(Reply<UserDailyQuest> callback) {
  Send(TodaysPlan(), [=](const HttpResponse& response) {
    if (reply::Succeeded(response)) callback({});
  });
}

void ServerManager::GetAllQuest(Reply<std::vector<std::optional<VornQuest>>> quests) {
  Send(ReadPackaged(QuestFile(packagedFolder, "Quests")), [=](const HttpResponse& response) {
    if (!reply::Succeeded(response)) return;
    std::vector<std::optional<VornQuest>> list;
    for (const Text line : Split(response.Text(), '\n'))
      list.push_back(reply::ReadOptional<VornQuest>(line, reply::kAnyCase));
    quests(list);
  });
}

Path ServerManager::QuestFolder() {
  return buildSettings.questFolder.empty() ? Device::DataFolder() / "quests" : Path(buildSettings.questFolder);
}

Path ServerManager::QuestFilePath(Text userId) {
  const std::string url = QuestFile("file://" + QuestFolder().string(), userId);
  return url.substr(std::string_view("file://").size());
}

void ServerManager::GetUserQuestList(Text userId, Reply<UserQuestInfo> questList) {
  Send(ApiCall{HttpRequest::LocalFile("file://" + QuestFilePath(userId).string())},
       reply::Record(questList, reply::kAnyCase));
}

void ServerManager::GetUserQuestListLoginedUser(Reply<UserQuestInfo> questList) {
  GetUserQuestList(loginedUserInfo.id, std::move(questList));
}

void ServerManager::CreateUserQuestList(const UserQuestInfo& info, Done succeed) {
  // A form in name only: the whole text is its one piece.
  Send(ApiCall{{HttpMethod::Post, QuestFile(packagedFolder, loginedUserInfo.id)}}.Form({}).RawBody(
           PercentEncode(DumpJson(info))),
       reply::LoggingStatus(reply::Outcome(succeed)));
}

void ServerManager::ReviseLoginUserQuestListConditon(const UserQuestInfo& info, Done succeed) {
  Send(ApiCall{{HttpMethod::Put, QuestFile(packagedFolder, loginedUserInfo.id)}}.RawBody(DumpJson(info)),
       reply::LoggingStatus(reply::Outcome(succeed)));
}

void ServerManager::GetRewardPlan(Reply<VornDailyPlan> plan) { Send(TodaysPlan(), reply::Record(plan)); }

void ServerManager::GetRewardState(Reply<claimedAts> state) {
  Send(ApiCall::Get(apiHostv2, "/my-account/daily-reward-plan/achieved").AsUser(), reply::Record(state));
}

void ServerManager::GetReward(Done claimed) {
  Send(ApiCall::Post(apiHostv2, "/my-account/daily-reward-plan/claim").AsUser(), reply::Outcome(claimed));
}

void ServerManager::PostRewardPlan(const PostDailyPlan& plan, Done checks) {
  // The service is sent each reward under both spellings of its keys.
  Json::Array rewards;
  for (const Reward& reward : plan.rewards)
    rewards.push_back(ToJson(reward).Set("Type", reward.type).Set("Value", reward.value));
  Send(ApiCall::Post(internalHost, "/leviticus/daily-reward-plan")
           .AsAdmin()
           .JsonBody(ToJson(plan).Set("rewards", rewards).Dump()),
       reply::Outcome(checks));
}

}  // namespace vorn
