#pragma once

#include <memory>

#include "backend/records/quest.h"
#include "backend/records/user.h"
#include "core/singleton.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/toggle.h"
#include "quests/quest_rules.h"

namespace vorn {

class QuestViewer;

/// The foldable quest board of the city's HUD: one card per quest of the player's quest file, which lives in the quest
/// folder under the user's id. A player without a file gets one made from the packaged catalogue. The first unfold
/// fills the board; a claim pays the quest's coins through the back end and saves the file.
class QuestManager : public Manager<QuestManager> {
 public:
  using QuestPtr = std::shared_ptr<VornQuest>;
  static constexpr float kFoldSpeed = 700, kFoldedHeight = 80;

  std::vector<QuestPtr> AllQuests, SucceedQuests, UnresolvedQuests;
  UserQuestInfo qinfo;
  /// The card; it carries a QuestViewer.
  Template Content;
  Ref<Object> RootContent;
  std::vector<Ref<Object>> QuestViewerList;
  Ref<UiRect> mainFrame, subFrame;
  Ref<Toggle> foldButton;
  float mainFrameHeight = 466.6f;
  float SubFrameHeight = 398.7f;

  /// Fills the board once per scene.
  void MakeQuestList();
  void RegisterQuestList();
  void SucceedQuest(const QuestPtr& quest) { SucceedQuests.push_back(quest); }
  void UnresolvedQuest(const QuestPtr& quest) { UnresolvedQuests.push_back(quest); }
  void RemoveSucceedQuest(const QuestPtr& quest) { std::erase(SucceedQuests, quest); }
  void RemoveUnresolvedQuest(const QuestPtr& quest) { std::erase(UnresolvedQuests, quest); }
  /// Writes the quest file; false, with the file as it was, when it cannot be written.
  bool UploadQuestInfo();
  const UserQuestInfo& getQuestinfo() const { return qinfo; }
  const std::vector<QuestPtr>& AllQuestsList() const { return AllQuests; }
  const std::vector<QuestPtr>& SucceedQuestsList() const { return SucceedQuests; }
  const std::vector<QuestPtr>& UnresolvedQuestsList() const { return UnresolvedQuests; }
  /// True unfolds; a movement under way gives way to the new one, from the heights it reached.
  void foldPanel(bool check);
  /// Developer aids: each condition's and reward's key and value to the log.
  void refreshQuestCondition(const VornQuest& quest);
  bool Filled() const { return filled; }
  bool Moving() const { return folding.Running(); }

 protected:
  void OnCreate() override;

 private:
  void Fill(const UserQuestInfo& info);
  void WriteFirstFile(const std::vector<std::optional<VornQuest>>& catalogue);
  Routine Fold(bool open);
  void SetHeights(float main, float sub);

  RoutineHandle folding;
  bool filled = false;
  bool filling = false;
};

/// One quest card: its title, its description with the progress of each condition as the back end reports it, a
/// reward icon per reward, and the claim.
class QuestViewer : public Component {
 public:
  static constexpr float kFlickerStep = 0.05f;

  Ref<Label> questName;
  Ref<Label> questDescription;
  Ref<Button> succeed;
  Template RewardImage;
  Ref<Object> RewardImageRoot;
  Ref<UiGroup> canvasGroup;
  std::vector<std::optional<quests::QuestPair>> conditions, rewards;
  /// One per condition with a counted key, in order: empty until its count has come.
  std::vector<std::optional<bool>> conditionCheck;
  float runtime = 0;
  float flikerSpeed = 2;

  void SetQuestInfomation(const QuestManager::QuestPtr& quest);
  void UpdateInfomation(const VornQuest& quest);
  void Flicker(bool check);
  void Claim();
  const QuestManager::QuestPtr& Quest() const { return quest; }

 protected:
  void OnCreate() override;

 private:
  void Ask(quests::Count count, size_t check, int32_t target, const std::string& key);
  void Report(size_t check, const std::string& key, int count, int target);
  void Paid(const UserTransaction& transaction);
  Routine FlickerRoutine();

  QuestManager::QuestPtr quest;
  RoutineHandle flickering;
};

/// One reward icon on a card.
class RewardViewer : public Component {
 public:
  Ref<Picture> rewardImage;
  Ref<Label> rewardValue;

  void SetImage(const quests::QuestPair& reward);
};

}  // namespace vorn
