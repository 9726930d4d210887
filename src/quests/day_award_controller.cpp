/*
 * Shows the daily reward plan, marks the days already claimed and lets the user claim today's
 * reward. Creation fills the slots and connects the buttons, then RefrashChecking asks the server
 * for the claims and for the state of the button. A claim passes through Claim, SendClaim and
 * Claimed, each step waiting for the server's answer to the one before, and ends by refreshing the
 * marks and the button.
 */
#include "quests/day_award_controller.h"

#include "backend/server_manager.h"
#include "economy/vorn_inventory.h"
#include "ui/hud/hud_calls.h"

namespace vorn {
void DayAwardController::OnCreate() {
  MakeFunctionbyCache();
  RefrashChecking();
  AddCommand("Claim", &DayAwardController::Claim);
  AddCommand("ChangeTab", &DayAwardController::ChangeTab);
}

const std::array<std::string, 2>& DayAwardController::claimedTexts() const {
  return Language::IsEnglish() ? claimedTextsEng : claimedTextsKor;
}

void DayAwardController::MakeFunctionbyCache() {
  ServerManager::Inst()->GetRewardPlan({*this, &DayAwardController::FillSlots});
  if (GetAward) GetAward->onClick.Connect(*this, &DayAwardController::Claim);
  for (int i = 0; i < std::ssize(menuTab); ++i) {
    if (menuTab[i]) menuTab[i]->onClick.Connect(*this, &DayAwardController::ChangeTab, i);
  }
}

void DayAwardController::RefrashChecking() {
  ServerManager& server = *ServerManager::Inst();
  server.GetRewardState({*this, &DayAwardController::MarkClaims});
  server.GetRewardPlan({*this, &DayAwardController::SetButton});
}

void DayAwardController::FillSlots(const VornDailyPlan& plan) {
  // The longer of the two widget lists sets the limit: with 7 rewards, 5 pictures and 7 texts, all
  // 7 slots are visited and the last two get only their text. Hence the separate bounds tests in
  // the loop.
  const size_t slots = std::min(plan.rewards.size(), std::max(AwardImages.size(), Texts.size()));
  for (size_t i = 0; i < slots; ++i) {
    const Reward& reward = plan.rewards[i];
    // Rewards of other types leave the slot's picture as it is.
    if (reward.type == "vornCoin" && i < AwardImages.size() && AwardImages[i]) {
      AwardImages[i]->sprite = pictures[kCoinPicture];
    }
    if (i < Texts.size() && Texts[i]) Texts[i]->text = std::to_string(reward.value);
  }
}

void DayAwardController::MarkClaims(const claimedAts& claims) {
  // All marks are hidden first, so that none from an earlier answer remains. Then the number of
  // claims decides: three claims mark the first three slots, whatever their dates.
  for (const Ref<Picture>& mark : AwardGet) {
    if (mark) mark->object.SetActive(false);
  }
  for (size_t i = 0; i < std::min(claims.data.size(), AwardGet.size()); ++i) {
    if (!AwardGet[i]) continue;
    AwardGet[i]->sprite = pictures[kClaimedPicture];
    AwardGet[i]->object.SetActive(true);
  }
}

void DayAwardController::SetButton(const VornDailyPlan& plan) {
  if (GetAward) GetAward->interactable = !plan.hasClaimedToday;
  if (claimedText) claimedText->text = claimedTexts()[plan.hasClaimedToday ? 1 : 0];
}

void DayAwardController::Claim() {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory || !inventory->itemDataLoaded || !inventory->initialized) {
    hud::Alert(Localized{.ko = "보상목록을 불러오는 중입니다.\n잠시 후에 다시 시도해주십시오",
                         .en = "Loading reward list.\nPlease try again later"}
                   .Get());
    hud::PlayEffect(kRefusedSound);
    return;
  }
  // The plan is fetched anew because the one behind the button may be out of date, for instance
  // after a claim made elsewhere.
  ServerManager::Inst()->GetRewardPlan({*this, &DayAwardController::SendClaim});
}

void DayAwardController::SendClaim(const VornDailyPlan& plan) {
  if (plan.hasClaimedToday) {
    hud::RefreshBalances();
    hud::Alert(Localized{.ko = "일일보상이 이미 지급되었습니다.", .en = "Daily reward has already been paid."}.Get());
    return;
  }
  ServerManager::Inst()->GetReward({*this, &DayAwardController::Claimed});
}

void DayAwardController::Claimed(bool success) {
  hud::RefreshBalances();
  if (success) {
    hud::Alert(Localized{.ko = "일일보상이 지급되었습니다.", .en = "Daily reward has been paid."}.Get());
  }
  // Runs after a failure too, so the button follows the server's state and not the outcome assumed
  // here.
  RefrashChecking();
  if (!success) return;
  ServerManager::Inst()->OnUserDailyReward();
  hud::PlayEffect(kRewardSound);
}

void DayAwardController::ChangeTab(int index) {
  // The loop runs over menuTab, so the text, content and line lists must be at least as long. An
  // index outside the range, such as -1, switches every tab off and selects none.
  for (int i = 0; i < std::ssize(menuTab); ++i) {
    if (i == index) continue;
    if (menuTabText[i]) menuTabText[i]->color = normalTextColor;
    if (content[i]) content[i]->SetActive(false);
    if (line[i]) line[i]->SetActive(false);
  }
  if (index >= 0 && index < std::ssize(menuTab)) {
    if (menuTabText[index]) menuTabText[index]->color = hightLightColor;
    if (content[index]) content[index]->SetActive(true);
    if (line[index]) line[index]->SetActive(true);
  }
  hud::PlayEffect(kTabSound);
}

}  // namespace vorn
