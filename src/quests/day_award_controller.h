#pragma once

#include <array>

#include "backend/records/quest.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// The daily attendance popup: the back end's plan, one slot a day with its reward and a mark on each day claimed,
/// and the claim for today. It stores nothing: the back end holds the plan and the claims. A successful claim raises
/// ServerManager::OnUserDailyReward.
class DayAwardController : public Component {
 public:
  static constexpr int kRewardSound = 5, kRefusedSound = 6, kTabSound = 11;
  static constexpr int kCoinPicture = 0, kClaimedPicture = 3;

  std::array<Ref<Button>, 2> menuTab;
  std::array<Ref<Label>, 2> menuTabText;
  std::array<Ref<Object>, 2> content, line;
  std::vector<Ref<Picture>> AwardImages;
  std::vector<Ref<Label>> Texts;
  std::vector<Ref<Picture>> AwardGet;
  /// Entry 0 is the coin, entry 3 the claimed mark.
  std::array<SpritePtr, 4> pictures;
  Ref<Button> GetAward;
  Ref<Label> claimedText;
  std::array<std::string, 2> claimedTextsKor = {"보상 받기", "수령 완료"};
  std::array<std::string, 2> claimedTextsEng = {"Get", "Claimed"};
  Color hightLightColor = Color::Hex(0xFDA58F);
  Color normalTextColor = Color::Hex(0x707070);

  const std::array<std::string, 2>& claimedTexts() const;

  void MakeFunctionbyCache();
  void RefrashChecking();
  void ChangeTab(int index);
  /// The claim button.
  void Claim();

  /// The three steps by what the back end answered, for the panel and its tests.
  void FillSlots(const VornDailyPlan& plan);
  void MarkClaims(const claimedAts& claims);
  void SetButton(const VornDailyPlan& plan);

 protected:
  void OnCreate() override;

 private:
  void SendClaim(const VornDailyPlan& plan);
  void Claimed(bool success);
};

}  // namespace vorn
