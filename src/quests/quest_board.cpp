/*
 * Fills the quest panel from the user's quest file, counts progress on the cards and handles their
 * claims. Unfolding the panel calls MakeQuestList, which first writes a file from the catalogue if
 * there is none; Fill then makes the records and their cards. Manager and cards share the same
 * quest pointers, so the flag that Claim sets on a card is what UploadQuestInfo writes out.
 * Progress comes later, through Ask and Report, and Claim judges by the answers received so far.
 */
#include "quests/quest_board.h"

#include <fmt/format.h>

#include <filesystem>

#include "backend/item_utility.h"
#include "backend/server_manager.h"
#include "core/yielder.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "ui/hud/hud_calls.h"

namespace vorn {
namespace {

using quests::Count;
using quests::QuestPair;

}  // namespace

void QuestManager::OnCreate() {
  if (foldButton) foldButton->onValueChanged.Connect(*this, &QuestManager::foldPanel);
  AddCommand("MakeQuestList", &QuestManager::MakeQuestList);
  AddCommand("refreshQuestCondition", [this](int index) {
    if (index >= 0 && index < std::ssize(AllQuests)) refreshQuestCondition(*AllQuests[index]);
  });
  AddCommand("Flicker", [this](int index, bool on) {
    if (index < 0 || index >= std::ssize(QuestViewerList) || !QuestViewerList[index]) return;
    if (const auto card = QuestViewerList[index]->Get<QuestViewer>()) card->Flicker(on);
  });
}

void QuestManager::MakeQuestList() {
  // One flag covers the time until the answer, the other the time after it. Without them,
  // unfolding the panel again during the download would add the quests and cards twice.
  if (filled || filling) return;
  filling = true;
  ServerManager& server = *ServerManager::Inst();
  const Path file = ServerManager::QuestFilePath(server.loginedUserInfo.id);
  std::error_code ignored;
  // With the error code a file system error does not throw; it reads as a missing file and takes
  // the first-file path.
  if (!std::filesystem::exists(file, ignored)) {
    server.GetAllQuest({*this, &QuestManager::WriteFirstFile});
    return;
  }
  server.GetUserQuestListLoginedUser({*this, &QuestManager::Fill});
}

void QuestManager::WriteFirstFile(const std::vector<std::optional<VornQuest>>& catalogue) {
  std::vector<VornQuest> quests;
  // Catalogue entries without a value are skipped, so the file holds real quests only.
  for (const auto& quest : catalogue) {
    if (quest) quests.push_back(*quest);
  }
  const UserQuestInfo first = UserQuestInfo::Split(quests);
  if (!WriteFile(ServerManager::QuestFilePath(ServerManager::Inst()->loginedUserInfo.id), AsBytes(DumpJson(first)))) {
    Log::Warning("The first quest file cannot be written");
  }
  ServerManager::Inst()->GetUserQuestListLoginedUser({*this, &QuestManager::Fill});
}

void QuestManager::Fill(const UserQuestInfo& info) {
  filled = true;
  // Completed quests go in first, so their cards are made before the unresolved ones. The records
  // are copied because the answer is only lent to this call, while cards and lists keep theirs.
  for (const VornQuest& quest : info.succeedList) AllQuests.push_back(std::make_shared<VornQuest>(quest));
  for (const VornQuest& quest : info.unresolvedList) AllQuests.push_back(std::make_shared<VornQuest>(quest));
  for (const QuestPtr& quest : AllQuests) {
    const Ref<Object> card = Instantiate(Content, {.parent = RootContent});
    // A quest whose card cannot be made stays in AllQuests, so an index into QuestViewerList need
    // not point to the same quest there.
    if (!card) continue;
    const auto viewer = card->Get<QuestViewer>();
    if (!viewer || !quest) continue;
    viewer->SetQuestInfomation(quest);
    QuestViewerList.emplace_back(card);
  }
  RegisterQuestList();
}

// Appends without looking for duplicates, so it must run once for a filled AllQuests.
void QuestManager::RegisterQuestList() {
  for (const QuestPtr& quest : AllQuests) (quest->succeed ? SucceedQuests : UnresolvedQuests).push_back(quest);
}

bool QuestManager::UploadQuestInfo() {
  std::vector<VornQuest> quests;
  quests.reserve(AllQuests.size());
  // The file is built from AllQuests, not from the succeeded and unresolved lists, so a change
  // must be on the quest itself to be saved.
  for (const QuestPtr& quest : AllQuests) quests.push_back(*quest);
  qinfo = UserQuestInfo::Split(quests);
  // Cleared before the dump, so that no record id is written.
  qinfo._id.reset();
  const bool written =
      WriteFile(ServerManager::QuestFilePath(ServerManager::Inst()->loginedUserInfo.id), AsBytes(DumpJson(qinfo)));
  if (!written) Log::Warning("The quest file cannot be written; it keeps what it held");
  return written;
}

void QuestManager::refreshQuestCondition(const VornQuest& quest) {
  for (const std::vector<Json>* list : {&quest.conditions, &quest.rewards}) {
    for (const Json& element : *list) {
      const auto pair = quests::ReadPair(element);
      // An element that does not read as a pair is logged as its raw JSON, with an empty line in
      // place of the value.
      Log::Info("{}", pair ? pair->key : element.Dump());
      Log::Info("{}", pair ? std::to_string(pair->value) : std::string());
    }
  }
}

void QuestManager::foldPanel(bool check) {
  if (check && !filled) MakeQuestList();
  // The running fold is handed to Restart, so that quick toggling does not leave two routines
  // pulling the frame in opposite directions. The new one goes on from the current height.
  folding = Restart(folding, Fold(check));
}

void QuestManager::SetHeights(float main, float sub) {
  if (mainFrame) mainFrame->SetSize({mainFrame->Size().x, main});
  if (subFrame) subFrame->SetSize({subFrame->Size().x, sub});
}

Routine QuestManager::Fold(bool open) {
  if (!mainFrame) co_return;
  // The loop ends only once the height has passed its goal, and the lines after it set the exact
  // size. With steps of 20 towards 300, the frame goes from 290 to 310 and is then set to 300.
  while (open ? mainFrame->Size().y <= mainFrameHeight : mainFrame->Size().y >= kFoldedHeight) {
    const float change = kFoldSpeed * Time::Delta() * (open ? 1.0f : -1.0f);
    SetHeights(mainFrame->Size().y + change, subFrame ? subFrame->Size().y + change : 0);
    co_await NextFrame();
  }
  if (open) {
    SetHeights(mainFrameHeight, SubFrameHeight);
  } else {
    SetHeights(kFoldedHeight, 0);
  }
}

void QuestViewer::OnCreate() {
  if (succeed) succeed->onClick.Connect(*this, &QuestViewer::Claim);
}

void QuestViewer::SetQuestInfomation(const QuestManager::QuestPtr& shown) {
  quest = shown;
  if (questName) questName->text = quest->name.value_or("");
  Log::Info("Quest card set up: {}", quest->name.value_or(""));
  conditions.clear();
  rewards.clear();
  for (const Json& element : quest->conditions) conditions.push_back(quests::ReadPair(element));
  for (const Json& element : quest->rewards) rewards.push_back(quests::ReadPair(element));
  conditionCheck.clear();
  for (const auto& condition : conditions) {
    // Conditions that cannot be read or have no count get no check, so the indexes of the two
    // lists can differ: if the second of three has no count, the third uses check 1.
    if (!condition) continue;
    const auto count = quests::CountOf(condition->key);
    if (!count) continue;
    // The empty entry is added before asking, so the answer finds its place whenever it comes.
    // Until then it counts as not met.
    conditionCheck.emplace_back();
    Ask(*count, conditionCheck.size() - 1, condition->value, condition->key);
  }
  for (const auto& reward : rewards) {
    if (!reward || !RewardImage) continue;
    const Ref<Object> icon = Instantiate(RewardImage, {.parent = RewardImageRoot});
    if (!icon) continue;
    // Position and rotation are reset under the new parent, while the template's own scale is
    // kept.
    icon->SetLocalPose({}, Quat(), icon->LocalScale());
    if (const auto viewer = icon->Get<RewardViewer>()) viewer->SetImage(*reward);
  }
  // The first is the card's claim button, the second the quest's flag: a finished quest offers no
  // claim.
  if (succeed && quest->succeed) succeed->object.SetActive(false);
}

void QuestViewer::UpdateInfomation(const VornQuest& shown) {
  if (questDescription) questDescription->text = shown.description.value_or("");
}

void QuestViewer::Ask(Count count, size_t check, int32_t target, const std::string& key) {
  ServerManager& server = *ServerManager::Inst();
  const std::string& id = server.loginedUserInfo.id;
  // The values are captured by copy because the answers come after this method has returned. An
  // answer without a value makes no report, which leaves the check empty and the claim refused.
  const auto report = [this, check, target, key](int counted) { Report(check, key, counted, target); };
  switch (count) {
    case Count::LikesGiven:
      server.GetVoxelObjectsLikesByUserId({*this, [report](const std::optional<LikeCount>& likes) {
                                             if (likes) report(likes->count);
                                           }});
      break;
    case Count::LikesReceived:
      server.DownloadVoxelObjectsDataIdByUserId(
          id, {*this, [this, report](const std::optional<std::vector<std::string>>& ids) {
                 if (!ids) return;
                 // With no buildings no like count would ever be asked for, so zero is reported
                 // here.
                 if (ids->empty()) return report(0);
                 struct Tally {
                   size_t answers = 0;
                   int total = 0;
                 };
                 // The building answers share one tally, which must outlive this callback. For
                 // three buildings with 2, 0 and 5 likes, the first two answers only add up and
                 // the third reports 7, in whatever order they come.
                 const auto tally = std::make_shared<Tally>();
                 const size_t expected = ids->size();
                 for (const std::string& building : *ids) {
                   ServerManager::Inst()->VoxelObjectLikeCountData(
                       building, {*this, [tally, expected, report](const LikeCount& likes) {
                                    tally->total += likes.count;
                                    if (++tally->answers == expected) report(tally->total);
                                  }});
                 }
               }});
      break;
    case Count::LandRented:
      server.DownloadBlockRentalshipByUserId(
          id, {*this, [report](const std::optional<std::vector<VornBlockRentalship>>& rentals) {
                 if (rentals) report(static_cast<int>(rentals->size()));
               }});
      break;
    case Count::BuildingsMade:
      server.DownloadVoxelObjectsDataIdByUserId(id,
                                                {*this, [report](const std::optional<std::vector<std::string>>& ids) {
                                                   if (ids) report(static_cast<int>(ids->size()));
                                                 }});
      break;
    case Count::BuildingsPlaced:
      server.DownloadVoxelPublishingDataByUserId(
          id, {*this, [report](const std::optional<std::vector<VornVoxelPublishingData>>& placed) {
                 if (placed) report(static_cast<int>(placed->size()));
               }});
      break;
  }
}

void QuestViewer::Report(size_t check, const std::string& key, int count, int target) {
  Log::Info("Quest condition reported: {}: {}:({}/{})", quest->name.value_or(""), key, count, target);
  // The check is stored before the text is touched, so a card without a description label can
  // still be claimed. The bounds test covers a list that has been rebuilt since the question was
  // asked.
  if (check < conditionCheck.size()) conditionCheck[check] = count >= target;
  if (!questDescription) return;
  questDescription->text =
      quests::WithProgress(questDescription->text, quest->description.value_or(""), key, count, target);
}

void QuestViewer::Claim() {
  if (!quest || quest->succeed) return;
  const auto manager = QuestManager::Inst();
  // An unanswered check is not equal to true and so blocks the claim. With no checks the test
  // holds, so a quest without countable conditions can be claimed at once.
  const bool met = std::ranges::all_of(conditionCheck, [](const std::optional<bool>& check) { return check == true; });
  if (!met) {
    hud::Alert("퀘스트 완료 조건을 충족하지 못했습니다.");
    quest->succeed = false;
    // Looked up first, so that repeated failed claims do not list the quest twice.
    if (std::ranges::find(manager->UnresolvedQuests, quest) == manager->UnresolvedQuests.end())
      manager->UnresolvedQuest(quest);
    manager->RemoveSucceedQuest(quest);
    manager->UploadQuestInfo();
    return;
  }
  ServerManager& server = *ServerManager::Inst();
  const std::string title = questName ? questName->text : quest->name.value_or("");
  for (const auto& reward : rewards) {
    // Payment is asked for coin rewards only, one request for each, so Paid can run several times
    // for one quest.
    if (!reward || reward->key != quests::kCoinReward) continue;
    server.SendToMoneybyUserId(
        {.receiverId = server.loginedUserInfo.id, .vornCoin = reward->value, .customMessage = title + " 보상"},
        {*this, &QuestViewer::Paid});
  }
  if (std::ranges::find(manager->SucceedQuests, quest) == manager->SucceedQuests.end()) manager->SucceedQuest(quest);
  manager->RemoveUnresolvedQuest(quest);
  // Set before the upload so that the file records it, and without waiting for the payment. From
  // here on a further click ends at the first test of Claim, even while the button still shows.
  quest->succeed = true;
  manager->UploadQuestInfo();
}

// The amount announced is the one in the answered transaction, not the one on the card. The button
// is hidden here, after the payment.
void QuestViewer::Paid(const UserTransaction& transaction) {
  hud::RefreshBalances();
  hud::Alert(fmt::format("{0} 퀘스트가 완료되어 {1} Vc가 지급됩니다.", quest ? quest->name.value_or("") : "",
                         transaction.vornCoin));
  if (succeed && succeed->object.ActiveSelf()) succeed->object.SetActive(false);
}

void QuestViewer::Flicker(bool check) {
  if (check) {
    flickering = Restart(flickering, FlickerRoutine());
  } else {
    flickering.Stop();
  }
}

Routine QuestViewer::FlickerRoutine() {
  while (true) {
    runtime += flikerSpeed;
    // The absolute value keeps the alpha between 0 and 1: a sine of -0.6 gives 0.6.
    if (canvasGroup) canvasGroup->alpha = std::abs(std::sin(Time::Delta() * runtime));
    co_await Yielder::Get(kFlickerStep);
  }
}

void RewardViewer::SetImage(const QuestPair& reward) {
  if (rewardImage) {
    // The pair's value has two meanings: for a coin reward it is the amount, otherwise the number
    // by which the item's thumbnail is found. It is shown as text in both cases.
    rewardImage->sprite = reward.key == quests::kCoinReward ? Resources<Sprite>::Load("vornCoin")
                                                            : ItemUtility::LoadThumbnailSprite(reward.value);
  }
  if (rewardValue) rewardValue->text = std::to_string(reward.value);
}

}  // namespace vorn
